// casino-drive: the app without a window, worked by commands on standard input.
#include <iostream>

#include "drive/commands.h"
#include "platform/backend/system/command_line.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino {
namespace {

// Stores both sides before judging them, so a refused text still leaves its numbers in `options`.
// A side that does not read becomes 0 and fails the lower bound. "800" alone gives the same part
// as front and back, so only the count of parts refuses it.
bool readSize(const std::string& text, DriverOptions& options) {
    const auto sides = split(text, 'x');
    options.width = parseInt(sides.front()).value_or(0);
    options.height = parseInt(sides.back()).value_or(0);
    return sides.size() == 2 && std::min(options.width, options.height) >= 1 &&
           std::max(options.width, options.height) <= 8192;
}

int run(int argc, const char* const* argv) {
    DriverOptions options;
    std::string size = "800x636";
    bool verbose = false;
    bool forgetSent = false;
    CommandLine flags("casino-drive", "Runs the client without a window and reads one command a line.");
    // The check also does the storing: `size` itself is not read again here.
    flags.add("size", size, "WxH in pixels",
              [&](const std::string& text) { return readSize(text, options) ? "" : "expected WxH"; });
    flags.add("fps", options.fps, 1, 1000, "Frames in a second of virtual time");
    flags.add("seed", options.seed, "Of the house's draws");
    flags.add("server", options.server, "house, silent or HOST:PORT");
    flags.add("verbose", verbose, "Write the app's log to standard error");
    flags.add("forget-sent", forgetSent, "Keep no record of what the client sends, for `sent`: for a long run");
    options.settings.declareWeb(flags);
    if (const auto status = flags.parse(argc, argv)) return *status;
    // Copied only now, since `forgetSent` has its final value once the flags are parsed.
    options.recordSent = !forgetSent;

    // Set before the driver exists, because its constructor already runs the app up to the login
    // screen.
    setLogLevel(verbose ? LogLevel::Debug : LogLevel::Off);
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Flushed after each answer, so a program at the other end of a pipe can read it before
        // writing its next command.
        if (const auto answer = runCommand(driver, line)) std::cout << *answer << std::endl;
    }
    return 0;
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino-drive", [&] { return casino::run(argc, argv); });
}
