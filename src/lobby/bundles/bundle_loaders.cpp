/*
 * Loads bundles and hangs their assets under the component's own node. The versioned loaders and
 * LoadBundlesScene do so as soon as the bundle arrives, while LoadAssetFromBundle splits the work
 * into queueing, downloading and instantiating, so that one template can serve several objects.
 * Assets are weak pointers, so something must hold the bundle until the nodes are made.
 */
#include "lobby/bundles/bundle_loaders.h"

#include <fmt/core.h>

#include "lobby/bundles/bundle_manager.h"
#include "platform/core/numbers.h"
#include "platform/device/preference_store.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"
#include "session/session_settings.h"
#include "session/version_file.h"
#include "session/web/web_settings.h"

namespace casino {
namespace {

constexpr const char* kDownloadError = "Web download had an error:";
constexpr int kVersionsToReport = 5;

// The lock keeps the template alive while nodes are made from it. Null means that the asset was
// unknown or its bundle is gone.
Node* instantiate(const ContentBundle::Asset& asset, Node& parent) {
    const auto loaded = asset.lock();
    return loaded ? &loaded->instantiate(parent) : nullptr;
}

template <class T>
T* componentOn(Engine& engine, std::string_view nodeName) {
    const Node* node = engine.root().find(nodeName);
    return node ? node->component<T>() : nullptr;
}

}  // namespace

VersionedBundleLoader::VersionedBundleLoader(Node& node, std::string bundleUrl, std::string assetName,
                                             std::string versionFile)
    : Component(node),
      BundleURL(std::move(bundleUrl)),
      AssetName(std::move(assetName)),
      xmlFileNamePath(std::move(versionFile)) {}

// True means that a version was found and loading has begun, not that the asset is shown; later
// failures are just logged.
bool VersionedBundleLoader::download() {
    const auto version = readVersion(engine().device().http, xmlFileNamePath, "game", AssetName);
    if (!version) return false;
    logDebug(fmt::format("{} has version {}", AssetName, *version));
    // Cleared before loadBundle, as a cached bundle runs show within that call; clearing it
    // afterwards would undo the true set there.
    loadingFlag = false;
    const auto show = [this](const std::shared_ptr<ContentBundle>& bundle) {
        // The loader does not keep the bundle, so the nodes have to be made within this callback.
        if (!instantiate(bundle->LoadAsset(AssetName), node())) return;
        loadingFlag = true;
        onShown();
    };
    loadBundle(*this, {BundleURL, *version, kDownloadError, show, [this](double share) { onProgress(share); }});
    return true;
}

ContentBundleLoad::ContentBundleLoad(Node& node, std::string bundleUrl, std::string assetName, Node& loading,
                                     Label& lable)
    : VersionedBundleLoader(node, std::move(bundleUrl), std::move(assetName),
                            node.engine().shared<SessionSettings>().xmlFileNamePath),
      loading_(loading),
      lable_(lable) {}

void ContentBundleLoad::onShown() {
    loading_.hide();
    lable_.node().hide();
}

DownloadChecker::DownloadChecker(Node& node, std::string bundleUrl, std::string assetName)
    : VersionedBundleLoader(node, std::move(bundleUrl), std::move(assetName),
                            joinUrl(bundleFolderUrl(node.engine()), "lobbyDetails.xml")) {}

void DownloadChecker::onStart() {
    logDebug("Hi");
    loadingFlag = true;
}

void DownloadChecker::loadThis() {
    logDebug("In LoadThis with " + BundleURL);
    greenBar_ = componentOn<Image>(engine(), "greenBar");
    lable_ = componentOn<Label>(engine(), "percent");
    show(0, "");
}

void DownloadChecker::startDownload() {
    for (int version = 1; version <= kVersionsToReport; ++version) {
        logDebug(fmt::format("Version {} is cached: {}", version, isBundleCached(engine(), BundleURL, version)));
    }
    if (!download()) show(0, "Game Version not found at Server");
}

// A share of 0.45678 is shown as 45.68 %.
void DownloadChecker::onProgress(double share) {
    show(share, formatPlain(roundHalfToEven(share * 100, 2)) + " %");
}

// A bundle from the cache reports no progress, so the bar is filled here.
void DownloadChecker::onShown() {
    onProgress(1);
}

// Both references are empty until loadThis has found the nodes, and the progress is then not
// shown.
void DownloadChecker::show(double fill, std::string_view text) {
    if (greenBar_) greenBar_->fillAmount = fill;
    if (lable_) lable_->setText(text);
}

void LoadBundlesScene::onStart() {
    const auto show = [this](const std::shared_ptr<ContentBundle>& bundle) {
        logDebug("Finish");
        instantiate(bundle->LoadAsset("FullScene"), node());
    };
    loadBundle(*this, {baseURL, 1, kDownloadError, show, [](double share) { logDebug(formatPlain(share)); }});
}

void LoadAssetFromBundle::QueueBundleDownload(std::string asset, std::string bundleName, int version) {
    assetName_ = std::move(asset);
    bundleName_ = std::move(bundleName);
    version_ = version;
    // What was loaded for an earlier call is not this asset.
    stopAllRoutines();
    downloadStarted_ = isDone_ = false;
}

void LoadAssetFromBundle::DownloadAsset() {
    // A bundle that the manager holds is found by name alone, and the asset is then ready on
    // return.
    if (const auto* container = ContentBundleManager::Instance(engine()).GetContentBundle(bundleName_)) {
        return takeAssetFrom(container->thisContentBundle);
    }
    // Reset before loadBundle, which may call takeAssetFrom at once and set isDone_ to true.
    loadedAsset_.reset();
    downloadStarted_ = true;
    isDone_ = false;
    logDebug(baseURL + bundleName_);
    loadBundle(*this, {baseURL + bundleName_, version_, "ContentBundle - Web download:",
                       [this](const std::shared_ptr<ContentBundle>& bundle) { takeAssetFrom(bundle); }});
}

// Holding the bundle matters: loadedAsset_ is weak and could otherwise expire before the first
// object is made.
void LoadAssetFromBundle::takeAssetFrom(const std::shared_ptr<ContentBundle>& bundle) {
    thisContentBundle_ = bundle;
    loadedAsset_ = bundle->LoadAsset(assetName_);
    isDone_ = true;
}

Node* LoadAssetFromBundle::InstantiateAsset() {
    Node* object = isDone_ ? instantiate(loadedAsset_, node()) : nullptr;
    if (object) {
        // The manager shares this very bundle and unloads it once its registered objects are gone.
        // loadedAsset_ then expires although isDone_ stays true, so a further object needs another
        // DownloadAsset.
        ContentBundleManager::Instance(engine()).AddBundle(bundleName_, thisContentBundle_, *object);
    } else {
        logError("Asset is not downloaded!");
    }
    return object;
}

void MyNewScript::onStart() {
    auto& asset = node().attach<LoadAssetFromBundle>();
    asset.QueueBundleDownload("MY_ASSET_NAME", "MY_BUNDLE_NAME.bundle", 1);
    // baseURL can be set after queueing, because DownloadAsset is what reads it.
    asset.baseURL = std::string(kFilePrefix) + engine().shared<WebSettings>().dataFolder +
                    engine().device().preferences.getString("cws_exportFolder");
    assetsToLoad.push_back(&asset);
}

}  // namespace casino
