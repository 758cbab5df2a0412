// TCP and TLS on Asio. One thread does the socket work and hands over through each stream's queue.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "platform/net/byte_stream.h"

namespace casino {

class Listener {
public:
    virtual ~Listener() = default;

    virtual int port() const = 0;
    /// A connection that has come in, or none.
    virtual std::unique_ptr<ByteStream> accept() = 0;
};

/// How much the streams of one network may hold sent and not yet taken by the system: each stream, and all of them
/// together, a closed stream that lingers to finish its sends among them. A send that would pass either is refused
/// (`ByteStream::send`), and its stream breaks.
struct SendBounds {
    std::size_t eachStream = std::numeric_limits<std::size_t>::max();
    std::size_t whole = std::numeric_limits<std::size_t>::max();
};

/// The client's: far above what a server that reads what it is sent ever leaves waiting, with room for the game
/// server, the text socket and a closed stream that lingers.
inline constexpr SendBounds kClientSendBounds{.eachStream = std::size_t{4} << 20, .whole = std::size_t{8} << 20};

/// Must outlive its streams and listeners.
class SocketNetwork final : public Network {
public:
    /// `trustedCertificates` is a PEM file to trust in place of the system's authorities.
    explicit SocketNetwork(std::string trustedCertificates = "", SendBounds bounds = {});
    ~SocketNetwork() override;

    std::unique_ptr<ByteStream> connect(const Endpoint& endpoint) override;
    /// What all its streams hold sent and not yet taken by the system.
    std::size_t unsent() const;

    /// Plain TCP on loopback only; port 0 takes a free one. Throws when the port cannot be had.
    std::unique_ptr<Listener> listen(int port);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace casino
