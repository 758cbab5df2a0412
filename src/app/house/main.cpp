// casino-house: the practice server on its own.
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "app/app.h"
#include "platform/backend/net/socket_network.h"
#include "platform/backend/system/command_line.h"

namespace casino {
namespace {

/// The streams do not tell when bytes arrive, so the house looks this often: a request waits up to this long before it
/// is read, which is most of a quiet house's reply time, and a look at every table and connection costs far less.
constexpr auto kPollEvery = std::chrono::milliseconds(1);
/// Connections taken between two updates at most: a flood of them waits in the system's queue rather than hold off
/// the update that serves the players, and the guests, already in.
constexpr int kAcceptsAtOnce = 64;

int run(int argc, const char* const* argv) {
    int port = SessionSettings().serverPort;
    std::uint64_t seed = 0;
    int clockRate = 1;
    CommandLine options("casino-house", "The practice server, with play money, on loopback only.");
    options.add("port", port, 0, 65535, "0 takes a free one");
    options.add("seed", seed, "Makes the draws repeatable; 0 is a new one each time");
    options.add("clock-rate", clockRate, 1, 100,
                "Runs every clock of the house this many times as fast, for a probe of many rounds");
    if (const auto status = options.parse(argc, argv)) return *status;

    SocketNetwork sockets;
    const auto listener = sockets.listen(port);
    house::House house(seed != 0 ? seed : std::random_device()());
    openTables(house);
    std::cout << "Listening on 127.0.0.1:" << listener->port() << std::endl;

    for (const auto opened = std::chrono::steady_clock::now();;) {
        for (int accepted = 0; accepted < kAcceptsAtOnce; ++accepted) {
            auto stream = listener->accept();
            if (!stream) break;
            house.accept(std::move(stream));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - opened;
        house.update(elapsed.count() * clockRate);
        std::this_thread::sleep_for(kPollEvery);
    }
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino-house", [&] { return casino::run(argc, argv); });
}
