// TCP and TLS on Asio. One thread does the socket work and hands over through each stream's queue.
#pragma once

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

/// Must outlive its streams and listeners.
class SocketNetwork final : public Network {
public:
    /// `trustedCertificates` is a PEM file to trust in place of the system's authorities.
    explicit SocketNetwork(std::string trustedCertificates = "");
    ~SocketNetwork() override;

    std::unique_ptr<ByteStream> connect(const Endpoint& endpoint) override;

    /// Plain TCP on loopback only; port 0 takes a free one. Throws when the port cannot be had.
    std::unique_ptr<Listener> listen(int port);

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace casino
