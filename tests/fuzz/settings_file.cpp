// The settings file, "name = value" lines that the operator or the player writes, read with the client's own options.
// A file that is taken leaves every number in its range and every checked text in its shape.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/settings.h"
#include "fuzz/fuzz.h"
#include "platform/backend/system/command_line.h"
#include "platform/net/byte_stream.h"

namespace casino::fuzz {
namespace {

constexpr int kLargest = 1'000'000;

bool inRange(int value, int min, int max = kLargest) {
    return value >= min && value <= max;
}

void checkTaken(const Settings& settings) {
    const SessionSettings& session = settings.session;
    FUZZ_CHECK(inRange(session.localversion, 0) && inRange(session.uitype, 0) && inRange(session.htbt, 1));
    FUZZ_CHECK(inRange(session.amtimervalue, 1) && inRange(session.amtimervalueForDoubleChance, 1) &&
               inRange(session.m_zivraChanceTimerValue, 1));
    FUZZ_CHECK(inRange(settings.web.requestTimeout, 1) && inRange(settings.textSocket.port, 1, 65535));
    FUZZ_CHECK(settings.server.empty() || parseEndpoint(settings.server));
    FUZZ_CHECK(text_socket::Base64::isCharSet(settings.textSocket.charSet));
    FUZZ_CHECK(settings.web.moduleKey.empty() || settings.web.moduleKey.size() == 64);
}

/// The options of the client's main, which the file may hold too.
struct Options {
    struct Values {
        Settings settings;
        bool windowed = false;
        bool verbose = false;
        std::string fontFolder;
        std::uint64_t seed = 0;
    };

    explicit Options(const std::string& file) {
        commandLine.addSettingsFile(file);
        commandLine.add("windowed", values.windowed, "");
        commandLine.add("verbose", values.verbose, "");
        commandLine.add("font-folder", values.fontFolder, "");
        commandLine.add("seed", values.seed, "");
        values.settings.declare(commandLine);
    }

    Values values;
    CommandLine commandLine{"casino", "An online-casino client."};
};

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    // Made once: the options cost more than a file. Each parse starts from the defaults again.
    static const std::string file = fuzz::scratchFile("settings.ini").string();
    static fuzz::Options options(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    options.values = {};
    // What the parser says of a file goes to the terminal.
    std::ostringstream said;
    auto* const out = std::cout.rdbuf(said.rdbuf());
    auto* const err = std::cerr.rdbuf(said.rdbuf());
    const char* const argv[] = {"casino"};
    const auto status = options.commandLine.parse(1, argv);
    std::cout.rdbuf(out);
    std::cerr.rdbuf(err);
    if (!status) fuzz::checkTaken(options.values.settings);
    return 0;
}
