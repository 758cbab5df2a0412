// The practice house as its own program serves it, started on a free loopback port for one run of the load.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace casino {

class HouseProcess {
public:
    /// Starts `program` (a `casino-house`) and waits until it says on which port it listens. Throws if it does not.
    HouseProcess(const std::string& program, std::uint64_t seed);
    ~HouseProcess();
    HouseProcess(const HouseProcess&) = delete;
    HouseProcess& operator=(const HouseProcess&) = delete;

    int port() const { return port_; }
    /// The processor time that the house has used so far, in seconds: user and system.
    double cpuSeconds() const;
    /// Its resident memory now (`VmRSS`) or at its most so far (`VmHWM`), in bytes.
    std::size_t memoryBytes(const std::string& field) const;

private:
    void stop();

    pid_t pid_ = -1;
    int output_ = -1;  ///< Its standard output, kept open so that it can go on writing.
    int port_ = 0;
};

}  // namespace casino
