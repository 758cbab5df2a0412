// Asks a host for an echo.
#pragma once

#include <future>
#include <string>

namespace casino {

class Pinger {
public:
    virtual ~Pinger() = default;

    /// True once the host has answered in time, false on any error. Dropping the future does not wait for it.
    virtual std::future<bool> ping(const std::string& host, double timeoutSeconds) = 0;
};

}  // namespace casino
