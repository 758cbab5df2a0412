/*
 * Binds the fields of Settings to named command-line options, with a range or a checking function
 * where a value has to keep a form. A checker returns an empty string to accept a value and
 * otherwise the text of the complaint. Settings::declare registers the options and hands over to
 * declareWeb and declareTextSocket for theirs; nothing is read until the caller parses. The
 * Settings object therefore has to outlive the parse, and its fields should hold their defaults
 * before it.
 */
#include "app/settings.h"

#include <algorithm>

#include "platform/backend/system/command_line.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/net/byte_stream.h"

namespace casino {
namespace {

// The common upper bound for versions, types and periods; in seconds it comes to about eleven and
// a half days.
constexpr int kLargest = 1'000'000;
constexpr int kLastPort = 65535;

// Empty passes because it is a choice of its own: installApp and play take it to mean the practice
// server.
std::string checkEndpoint(const std::string& value) {
    return value.empty() || parseEndpoint(value) ? "" : "expected HOST:PORT";
}

std::string checkWebAddress(const std::string& value) {
    return value.empty() || isWebAddress(value) ? "" : "expected an http:// or https:// address";
}

// Empty is refused here, unlike in the address checkers above, since it does not split into four
// parts.
std::string checkDottedAddress(const std::string& value) {
    const auto isByte = [](const std::string& text) {
        const auto number = parseInt(text);
        // Turning the number back into text refuses other spellings of a byte: "010" is not the
        // "10" that its value prints as, and "256" already fails the range.
        return number && *number >= 0 && *number <= 255 && std::to_string(*number) == text;
    };
    const auto parts = split(value, '.');
    return parts.size() == 4 && std::ranges::all_of(parts, isByte) ? "" : "expected an IPv4 address such as 192.0.2.1";
}

std::string checkAlphabet(const std::string& value) {
    return text_socket::Base64::isCharSet(value) ? "" : "expected 64 distinct ASCII characters, without = or line feed";
}

// The version and package addresses fill fields of the text socket's own settings, apart from the
// session fields of the same names that version-url and package-url fill.
void declareTextSocket(CommandLine& options, text_socket::TextSocketSettings& settings) {
    options.group("Text-socket transport (only for a scene that carries it)");
    options.add("text-address", settings.url, "The server's dotted IPv4 address", checkDottedAddress);
    options.add("text-port", settings.port, 1, kLastPort, "The server's port");
    options.add("text-alphabet", settings.charSet, "The 64 characters of the server's encoding", checkAlphabet);
    options.add("text-affiliate", settings.affiliate, "The affiliate code, sent at login");
    for (std::size_t i = 0; i < settings.probeUrls.size(); ++i) {
        // Flags count from 1 and the array from 0, so text-probe-url-1 fills probeUrls[0]. The
        // number of flags follows the array's size.
        options.add("text-probe-url-" + std::to_string(i + 1), settings.probeUrls[i],
                    "A public address whose answer shows that the device is online", checkWebAddress);
    }
    options.add("text-version-url", settings.xmlFileNamePath, "Its version file, lobbyDetails.xml", checkWebAddress);
    options.add("text-package-url", settings.appPackageUrl, "Its new app package", checkWebAddress);
}

std::string checkPublicKey(const std::string& value) {
    // An Ed25519 public key is 32 bytes, hence 64 digits in either case. This looks at the form
    // alone; empty passes and means that no module is installed.
    const bool isKey = value.size() == 64 && value.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    return value.empty() || isKey ? "" : "expected 64 hexadecimal digits";
}

}  // namespace

// Each group call stands before the options that belong under its heading, so an option moved past
// one changes its heading.
void Settings::declare(CommandLine& options) {
    options.group("Game server");
    options.add("server", server, "HOST:PORT (usually port 9933); without it, a practice server runs inside",
                checkEndpoint);
    options.add("no-tls", session.plainTcp, "Plain TCP even to a host that is not loopback");
    options.add("ca-file", trustedCertificates, "PEM certificates to trust in place of the system's");
    options.add("zone", session.gameZone, "The zone to log in to");
    options.add("client-version", session.localversion, 0, kLargest,
                "Sent at login, and compared with the version file");
    options.add("ui-type", session.uitype, 0, kLargest, "Sent at login");
    // The lower bound is 1, as for the periods below, so that a limit of zero seconds cannot be
    // set.
    options.add("heartbeat-limit", session.htbt, 1, kLargest, "Seconds without a heartbeat before returning to login");

    options.group("Rooms");
    options.add("american-period", session.amtimervalue, 1, kLargest, "Seconds of a special-American round");
    options.add("double-chance-period", session.amtimervalueForDoubleChance, 1, kLargest,
                "Seconds of a double-chance round");
    options.add("single-chance-period", session.m_zivraChanceTimerValue, 1, kLargest,
                "Seconds of a take-win single-chance or cricket round");
    declareWeb(options);
    declareTextSocket(options, textSocket);
}

// Opens three groups of its own, so an option that declare added after this call would land under
// Diagnostics unless it opened a new group first.
void Settings::declareWeb(CommandLine& options) {
    options.group("Web addresses (empty: unreachable)");
    options.add("version-url", session.xmlFileNamePath, "The version file, lobbyDetails.xml", checkWebAddress);
    options.add("package-url", session.appPackageUrl, "The new app package, casino.apk", checkWebAddress);
    options.add("rule-video-url", web.ruleVideoUrl, "The host of ruleVideoConfigUrl.json", checkWebAddress);
    options.add("game-launch-url", web.gameLaunchUrl, "The host that launches web games (port 8083 unless given)",
                checkWebAddress);
    options.add("bundle-url", web.bundleFolderUrl, "The folder of the content bundles", checkWebAddress);
    options.add("bundle-cache", web.bundleCache, "Where downloaded bundles are kept");
    options.add("web-timeout", web.requestTimeout, 1, kLargest,
                "Seconds that a launch, a configuration, a bundle or a module may take to download");

    options.group("Module update");
    options.add("module-url", web.moduleFolderUrl, "The folder of the program modules", checkWebAddress);
    options.add("module-key", web.moduleKey, "The publisher's Ed25519 key; without it nothing is installed",
                checkPublicKey);
    // The client fills this field and bundleCache with its own folders before it declares the
    // options, so leaving out the flag keeps those.
    options.add("module-folder", web.installedModules, "Where the modules are installed");
    options.add("main-module", web.mainModule, "The main module's file name");
    options.add("first-pass-module", web.firstPassModule, "The first-pass module's file name");

    options.group("Diagnostics");
    options.add("test-upload-url", web.testUploadUrl, "The launch host that takes the test form", checkWebAddress);
    options.add("test-session-id", web.testSessionId, "Sent with the test form");
    options.add("test-player-id", web.testPlayerId, "Sent with the test form");
    options.add("probe-urls", web.probeUrls, "Public addresses that tell whether the Internet can be reached");
    options.add("ping-host", web.pingHost, "A public host to ping for the same purpose");
}

}  // namespace casino
