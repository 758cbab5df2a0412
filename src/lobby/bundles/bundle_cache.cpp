/*
 * Looks for a bundle on the device first, and asks its host when no readable copy is there. The
 * cached file is named by a hash of address and version together, so another version means another
 * file. A failure ends in a log line, without a call of onLoaded.
 */
#include "lobby/bundles/bundle_cache.h"

#include "platform/core/crypto.h"
#include "platform/core/files.h"
#include "platform/net/fetch.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"
#include "session/web/web_settings.h"

namespace casino {
namespace {

namespace fs = std::filesystem;

/// Empty when there is no cache. Being a hash, the name cannot lead out of the folder.
fs::path cacheFile(Engine& engine, const std::string& url, int version) {
    const std::string& folder = engine.shared<WebSettings>().bundleCache;
    return folder.empty() ? fs::path() : fs::path(folder) / sha256Hex(url + "\n" + std::to_string(version));
}

std::shared_ptr<ContentBundle> readBundle(const fs::path& file) {
    return ContentBundle::parse(readFile(file).value_or(""));
}

}  // namespace

void loadBundle(Component& owner, const BundleRequest& request) {
    const bool local = request.url.starts_with(kFilePrefix);
    const fs::path file = local ? fs::path(request.url.substr(kFilePrefix.size()))
                                : cacheFile(owner.engine(), request.url, request.version);
    // This runs onLoaded before loadBundle returns, so a caller must set its own state first. A
    // damaged cache file falls through to the download, which replaces it.
    if (const auto bundle = readBundle(file)) return request.onLoaded(bundle);
    if (local) return logError(request.errorPrefix + "The file is missing or no content bundle");

    const auto onResponse = [request, file](const HttpResponse& response) {
        if (!response.ok()) return logError(request.errorPrefix + response.errorText());
        const auto bundle = ContentBundle::parse(response.body);
        if (!bundle) return logError(request.errorPrefix + "The download is no content bundle");
        // Written after the parse, so a bad download is not stored. If writing fails, the bundle
        // is still delivered.
        if (!file.empty() && !writeFileAtomically(file, response.body)) logError("Cannot write " + file.string());
        request.onLoaded(bundle);
    };
    const HttpOptions get{.url = request.url, .timeoutSeconds = owner.engine().shared<WebSettings>().timeoutSeconds()};
    owner.startRoutine(fetch(owner.engine().device().http, get, onResponse, request.onProgress));
}

// True means that a file is there, not that it parses. Without a cache folder the answer is false.
bool isBundleCached(Engine& engine, const std::string& url, int version) {
    std::error_code ignored;
    return fs::exists(cacheFile(engine, url, version), ignored);
}

std::string bundleFolderUrl(Engine& engine) {
    return joinUrl(engine.shared<WebSettings>().bundleFolderUrl, "");
}

}  // namespace casino
