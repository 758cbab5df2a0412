// The operator's web hosts: `engine.shared<WebSettings>()`. An empty address is a host that cannot be reached.
#pragma once

#include <string>
#include <vector>

namespace casino {

inline constexpr int kGameLaunchPort = 8083;

struct WebSettings {
    int requestTimeout = 30;  ///< Seconds that a download may take. The probes and the version file wait less.
    double timeoutSeconds() const { return requestTimeout; }

    std::string gameLaunchUrl;  ///< On `kGameLaunchPort`, unless it names a port.

    std::string testUploadUrl;
    std::string testSessionId;
    std::string testPlayerId = "PLAYER1";

    std::string moduleFolderUrl;
    std::string moduleKey;         ///< The publisher's Ed25519 key, in hexadecimal. Without it nothing is installed.
    std::string installedModules;  ///< A folder.
    std::string mainModule = "main.so";
    std::string firstPassModule = "firstpass.so";

    std::vector<std::string> probeUrls;
    std::string pingHost;

    std::string ruleVideoUrl;  ///< Without it no screen offers a rule video.

    std::string bundleFolderUrl;
    std::string bundleCache;  ///< A folder. Without it every bundle is downloaded each time.
    std::string dataFolder;
};

}  // namespace casino
