// casino: the client.
#include <random>

#include "app/app.h"
#include "platform/backend/net/curl_http.h"
#include "platform/backend/net/icmp_pinger.h"
#include "platform/backend/net/socket_network.h"
#include "platform/backend/system/command_line.h"
#include "platform/backend/system/folders.h"
#include "platform/backend/system/process.h"
#include "platform/backend/system/sdl_audio.h"
#include "platform/backend/system/sdl_window.h"
#include "platform/backend/system/secret_store.h"
#include "platform/backend/system/video_module.h"
#include "platform/device/preference_store.h"

namespace casino {
namespace {

struct Launch {
    Settings settings;
    bool windowed = false;
    bool verbose = false;
    std::string fontFolder = kDefaultFontFolder;
    std::uint64_t seed = 0;
};

// Locals are destroyed in reverse order, so the engine goes before the window, network, house and
// stores handed to it; it has to stay declared after them.
void play(const Launch& launch) {
    const std::uint64_t seed = launch.seed != 0 ? launch.seed : std::random_device()();
    CairoPainter painter(launch.fontFolder);
    SdlWindow window("Casino", launch.windowed, painter);
    SdlAudio audio;
    SocketNetwork sockets(launch.settings.trustedCertificates, kClientSendBounds);
    house::House house(seed);
    CurlHttp http;
    PreferenceStore preferences(configFolder() / "preferences.json");
    SecretStore credentials;
    VideoModule video;
    IcmpPinger pinger;

    const bool practice = launch.settings.server.empty();
    if (practice) openTables(house);
    // The house itself serves as the network when no server is named. The cast gives both arms the
    // type Network&; two unrelated classes would leave the conditional without a common type.
    Network& network = practice ? static_cast<Network&>(house) : sockets;
    // One seed makes both the house and the engine repeatable. The complement keeps their seeds
    // apart: 7 for the house gives the engine 0xFFFFFFFFFFFFFFF8.
    Engine engine({window, painter, audio, network, http, preferences, credentials, window, video, pinger}, ~seed);
    installApp(engine, launch.settings);
    window.run(engine, [&](double seconds) {
        engine.runFrame(seconds);
        // The house takes the engine's running clock, not the length of the frame, and comes after
        // the frame so that it sees what the frame has just sent. With a remote server it still
        // runs, but has no tables.
        house.update(engine.clock().realTime);
    });
}

int run(int argc, const char* const* argv) {
    // Before a password is typed or a ticket arrives: no core file, and no other program, is to hold them.
    if (!makeUndumpable()) logError("The process cannot be kept out of core dumps");
    Launch launch;
    // Set before the options are declared and parsed, so that bundle-cache and module-folder
    // replace these folders instead of being overwritten by them.
    launch.settings.web = {
        .installedModules = libraryFolder(), .bundleCache = cacheFolder() / "bundles", .dataFolder = dataFolder()};
    CommandLine options("casino", "An online-casino client.");
    options.addSettingsFile(configFolder() / "settings.ini");
    options.add("windowed", launch.windowed, "Stay in a window instead of filling the screen");
    options.add("verbose", launch.verbose, "Log debug lines too");
    options.add("font-folder", launch.fontFolder, "Where the Inter fonts are");
    options.add("seed", launch.seed, "Makes the practice server's draws repeatable; 0 is a new one each time");
    launch.settings.declare(options);
    if (const auto status = options.parse(argc, argv)) return *status;

    // The level depends on a parsed option, so it cannot be set any earlier.
    setLogLevel(launch.verbose ? LogLevel::Debug : LogLevel::Error);
    play(launch);
    return 0;
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino", [&] { return casino::run(argc, argv); });
}
