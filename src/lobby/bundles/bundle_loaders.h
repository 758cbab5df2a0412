// Components that show a bundle's content under their own node. No scene carries one yet.
#pragma once

#include "lobby/bundles/bundle_cache.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino {

/// One asset, from the version of its bundle that a version file names.
class VersionedBundleLoader : public Component {
public:
    VersionedBundleLoader(Node& node, std::string bundleUrl, std::string assetName, std::string versionFile);

    std::string BundleURL;
    std::string AssetName;  ///< Empty for the bundle's main asset.
    std::string xmlFileNamePath;
    bool loadingFlag = false;  ///< Nothing is being loaded any more.

protected:
    /// False when the version file cannot be read or does not name the asset.
    bool download();

private:
    virtual void onProgress(double /*share*/) {}
    virtual void onShown() = 0;
};

/// Loads at its start, and then hides the two signs of waiting.
class ContentBundleLoad : public VersionedBundleLoader {
public:
    ContentBundleLoad(Node& node, std::string bundleUrl, std::string assetName, Node& loading, Label& lable);

private:
    void onStart() override { download(); }
    void onShown() override;

    Node& loading_;
    Label& lable_;
};

/// Loads when it is told to, and shows the progress on the scene's nodes "greenBar" and "percent".
class DownloadChecker : public VersionedBundleLoader {
public:
    DownloadChecker(Node& node, std::string bundleUrl, std::string assetName);

    /// Finds and clears the progress display.
    void loadThis();
    void startDownload();

private:
    void onStart() override;
    void onProgress(double share) override;
    void onShown() override;
    void show(double fill, std::string_view text);

    Ref<Image> greenBar_;
    Ref<Label> lable_;
};

/// At its start, shows "FullScene" from version 1 of the bundle at `baseURL`.
class LoadBundlesScene : public Component {
public:
    using Component::Component;

    std::string baseURL = bundleFolderUrl(engine());

private:
    void onStart() override;
};

/// Downloads one template, for any number of objects; the `ContentBundleManager` unloads it after the last.
class LoadAssetFromBundle : public Component {
public:
    using Component::Component;

    std::string baseURL = bundleFolderUrl(engine());

    void QueueBundleDownload(std::string asset, std::string bundleName, int version);
    void DownloadAsset();
    /// Null before the download is done, and after the bundle has been unloaded.
    Node* InstantiateAsset();

    const std::string& AssetName() const { return assetName_; }
    const std::string& ContentBundleName() const { return bundleName_; }
    bool HasDownloadStarted() const { return downloadStarted_; }
    bool IsDownloadDone() const { return isDone_; }
    const ContentBundle::Asset& GetDownloadedAsset() const { return loadedAsset_; }

private:
    void takeAssetFrom(const std::shared_ptr<ContentBundle>& bundle);

    std::string assetName_;
    std::string bundleName_;
    int version_ = 0;
    std::shared_ptr<ContentBundle> thisContentBundle_;
    ContentBundle::Asset loadedAsset_;
    bool downloadStarted_ = false;
    bool isDone_ = false;
};

/// The pattern for a scene that takes bundles from the app's own data folder. It queues one, and starts nothing.
class MyNewScript : public Component {
public:
    using Component::Component;

    std::vector<LoadAssetFromBundle*> assetsToLoad;

private:
    void onStart() override;
};

}  // namespace casino
