/*
 * Answers each ping on a detached thread that looks the host up, sends one echo request and waits
 * for the reply. The deadline is fixed in `ping` before the thread starts, so lookup and waiting
 * share it. A failed lookup, socket or send gives false in the future, just as silence does.
 */
#include "platform/backend/net/icmp_pinger.h"

#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/backend/owned.h"

namespace casino {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

/// The unprivileged kind where the system offers it, else a raw one.
struct IcmpSocket {
    IcmpSocket() {
        if (raw) descriptor = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    }
    IcmpSocket(const IcmpSocket&) = delete;
    IcmpSocket& operator=(const IcmpSocket&) = delete;
    ~IcmpSocket() {
        if (descriptor >= 0) close(descriptor);
    }

    // Initialised in declaration order: `raw` reads `descriptor` and so must stay below it. The
    // constructor body runs after both and tries the raw kind.
    int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    bool raw = descriptor < 0;
};

bool awaitReply(const IcmpSocket& icmp, Deadline deadline) {
    while (true) {
        // Worked out afresh on each pass, so that other packets cannot extend the wait. Rounding
        // up keeps a last 0.3 ms as 1 instead of 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{.fd = icmp.descriptor, .events = POLLIN};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return false;
        std::array<unsigned char, 128> packet{};
        const ssize_t length = recv(icmp.descriptor, packet.data(), packet.size(), 0);
        // A raw socket delivers the IP header first, with its length in 32-bit words in the low
        // four bits: 0x45 gives 5 * 4 = 20.
        const int ipHeader = icmp.raw ? (packet[0] & 0x0F) * 4 : 0;
        if (length < 0) return false;
        if (length > ipHeader && packet[ipHeader] == ICMP_ECHOREPLY) return true;
    }
}

// The request never varies, so its checksum is a constant: the words 0x0800 and 0xF7FF add up to
// 0xFFFF.
bool echo(const std::string& host, Deadline deadline) {
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return false;
    const Owned<addrinfo, freeaddrinfo> address(found);

    // Type, code, checksum, identifier and sequence number. Being connected, the socket hears only this host.
    constexpr std::array<unsigned char, 8> kRequest{ICMP_ECHO, 0, 0xFF - ICMP_ECHO, 0xFF, 0, 0, 0, 0};
    const IcmpSocket icmp;
    return connect(icmp.descriptor, address->ai_addr, address->ai_addrlen) == 0 &&
           send(icmp.descriptor, kRequest.data(), kRequest.size(), 0) > 0 && awaitReply(icmp, deadline);
}

}  // namespace

bool IcmpPinger::isPermitted() {
    return IcmpSocket().descriptor >= 0;
}

std::future<bool> IcmpPinger::ping(const std::string& host, double timeoutSeconds) {
    const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    std::packaged_task<bool(const std::string&, Deadline)> task(echo);
    std::future<bool> answered = task.get_future();
    // Detached, since a name lookup cannot be interrupted. The thread shares nothing but the future.
    std::thread(std::move(task), host, std::chrono::steady_clock::now() + timeout).detach();
    return answered;
}

}  // namespace casino
