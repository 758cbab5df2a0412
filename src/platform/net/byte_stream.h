// A connection that is polled from the main thread and never blocks it.
#pragma once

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

    virtual ~ByteStream() = default;
    virtual void send(std::string_view bytes) = 0;
    virtual Arrivals poll() = 0;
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

/// The two ends of an in-memory connection, for one thread.
std::pair<std::unique_ptr<ByteStream>, std::unique_ptr<ByteStream>> makePipe();

}  // namespace casino
