// Gets a bundle by address and version: from the cache, or else from its host and then into the cache.
#pragma once

#include "lobby/bundles/content_bundle.h"
#include "platform/scene/component.h"

namespace casino {

/// Before a path, it makes the address of a bundle on this device.
inline constexpr std::string_view kFilePrefix = "file://";

struct BundleRequest {
    std::string url;
    int version = 0;
    std::string errorPrefix;  ///< A failure is logged after this.
    std::function<void(const std::shared_ptr<ContentBundle>&)> onLoaded;
    std::function<void(double)> onProgress;
};

/// A bundle that is on the device loads at once; a download is a routine of `owner`.
void loadBundle(Component& owner, const BundleRequest& request);

bool isBundleCached(Engine& engine, const std::string& url, int version);

/// The bundle host's folder, ending in "/".
std::string bundleFolderUrl(Engine& engine);

}  // namespace casino
