#include "bench/house_load/house_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace casino {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(10);

/// The first line that the program writes, within the limit.
std::string firstLine(int output) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = output, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return line;
        char byte = 0;
        if (read(output, &byte, 1) != 1 || byte == '\n') return line;
        line += byte;
    }
}

}  // namespace

HouseProcess::HouseProcess(const std::string& program, std::uint64_t seed) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the house");
    const std::string seedText = std::to_string(seed);
    std::vector<const char*> argv{program.c_str(), "--port", "0", "--seed", seedText.c_str(), nullptr};
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot start the house");
    if (pid_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execv(program.c_str(), const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
    const std::string line = firstLine(output_);
    const auto colon = line.rfind(':');
    if (line.starts_with("Listening on ") && colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    if (port_ <= 0) {
        stop();
        throw std::runtime_error(program + " did not say where it listens" + (line.empty() ? "" : ": " + line));
    }
}

HouseProcess::~HouseProcess() {
    stop();
}

void HouseProcess::stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (output_ >= 0) close(std::exchange(output_, -1));
}

double HouseProcess::cpuSeconds() const {
    // After the name in parentheses come the fields from the third on; user and system time are the 14th and 15th.
    std::ifstream file("/proc/" + std::to_string(pid_) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return 0;
    std::istringstream fields(stat.substr(nameEnd + 2));
    std::string field;
    for (int index = 3; index < 14 && fields >> field; ++index) {
    }
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::size_t HouseProcess::memoryBytes(const std::string& field) const {
    std::ifstream file("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field + ":")) return std::stoull(line.substr(field.size() + 1)) * 1024;
    }
    return 0;
}

}  // namespace casino
