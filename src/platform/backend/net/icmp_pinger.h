// ICMP echo over IPv4, each on a thread of its own.
#pragma once

#include "platform/net/pinger.h"

namespace casino {

class IcmpPinger final : public Pinger {
public:
    /// Whether the system lets this process ping at all.
    static bool isPermitted();

    std::future<bool> ping(const std::string& host, double timeoutSeconds) override;
};

}  // namespace casino
