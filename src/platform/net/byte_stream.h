// A connection that is polled from the main thread and never blocks it.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace casino {

struct Endpoint {
    std::string host;
    int port = 0;
    bool tls = false;  ///< The certificate and the host name are verified.
};

/// Reads "HOST:PORT".
std::optional<Endpoint> parseEndpoint(std::string_view text);
bool isLoopback(std::string_view host);

/// Destroying the stream closes it, after what was sent has gone out.
class ByteStream {
public:
    enum class State { Connecting, Open, Failed, Closed };

    struct Arrivals {
        std::string bytes;  ///< Since the last poll; all of them came before `state` was reached.
        State state = State::Connecting;
    };
    static constexpr std::size_t kAllBytes = std::numeric_limits<std::size_t>::max();

    virtual ~ByteStream() = default;
    /// False when the stream takes none of them because what waits unsent would pass its bound: the stream is then
    /// broken, as if its peer had gone, and takes nothing more.
    virtual bool send(std::string_view bytes) = 0;
    /// What has arrived, up to `most` bytes; the rest waits where it is, and the stream reads no further ahead of its
    /// reader than a little, so that a peer who sends faster than it is read is held back by the connection itself.
    /// The state is Open while bytes are left, whatever the connection has come to after them.
    virtual Arrivals poll(std::size_t most) = 0;
    Arrivals pollAll() { return poll(kAllBytes); }
    /// What has been sent and is still on its way: not yet taken by the other end, or by the system.
    virtual std::size_t unsent() const { return 0; }
    /// Why the stream failed or broke; empty while it is up and after an orderly close.
    virtual std::string errorText() const { return {}; }
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<ByteStream> connect(const Endpoint& endpoint) = 0;
};

/// Takes up to `most` bytes off the front of `bytes`.
std::string takeFront(std::string& bytes, std::size_t most);

/// The two ends of an in-memory connection, for one thread.
std::pair<std::unique_ptr<ByteStream>, std::unique_ptr<ByteStream>> makePipe();

}  // namespace casino
