/*
 * Runs the bundle loaders against a local web host that serves a version list and one JSON bundle,
 * and checks what reaches the scene, the network and the cache folder. The Bundles fixture keeps
 * the host and the cache while restart replaces the stage, which stands for a new run of the app.
 * Counting the host's requests then tells a cached bundle from a downloaded one. The UpdateDialog
 * fixture needs no host: it moves the step dialog on in virtual time and reads its images.
 */
#include <gmock/gmock.h>

#include "lobby/bundles/bundle_loaders.h"
#include "lobby/bundles/bundle_manager.h"
#include "lobby/bundles/update_dialog.h"
#include "platform/core/files.h"
#include "session/session_settings.h"
#include "session/web/web_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/web_host.h"

namespace casino {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Banner has a fractional height and a child, so that a test can see both survive the parsing.
// "mainAsset" names an asset other than the first.
constexpr const char* kBundle = R"({"mainAsset": "FullScene", "assets": {
    "Banner": {"rect": [10, 20, 300, 80.5], "fill": "#102030", "children": {"title": {"rect": [0, 0, 99, 20], "text": "Hi"}}},
    "FullScene": {"rect": [0, 0, 800, 636]}, "MY_ASSET_NAME": {"rect": [0, 0, 1, 1]}}})";

struct Bundles : testing::Test {
    Bundles() {
        host.serve("/b", kBundle);
        setVersion(1);
        restart();
    }

    // Changes the version of "BANNER" alone. The second entry differs from it in case and stays at
    // 9, so a new download after a change shows that the loader took the first match, whatever its
    // case.
    void setVersion(int version) {
        host.serve("/lobbyDetails.xml", R"(<v><game name="BANNER" version=")" + std::to_string(version) +
                                            R"("/><game name="Banner" version="9"/><game name="" version="1"/></v>)");
    }
    // The settings live in the engine and go with the old stage, so they are set again here. A
    // test that wants other settings must change them after this call.
    void restart() {
        stage = std::make_unique<TestStage>();
        stage->engine.shared<SessionSettings>().xmlFileNamePath = host.url("/lobbyDetails.xml");
        stage->engine.shared<WebSettings>() = {.bundleFolderUrl = host.url(), .bundleCache = cache.path()};
    }
    ContentBundleLoad& load(const std::string& asset) { return load(asset, host.url("/b")); }
    ContentBundleLoad& load(const std::string& asset, const std::string& bundleUrl) {
        return scene().attach<ContentBundleLoad>(bundleUrl, asset, scene().add("Loading"),
                                                 addLabel(scene(), "lable", {}, "", {}));
    }
    /// How often a fresh run of the app downloads the bundle to show its banner.
    long downloadsForBanner() {
        restart();
        load("Banner");
        EXPECT_TRUE(awaitNode("Banner"));
        // Reading the requests also empties the host's list. Otherwise a run served from the cache
        // would count the download of the run before it and give 1, not 0.
        return std::ranges::count(host.requests(), "/b");
    }
    bool awaitNode(const char* name) {
        return stage->await([&] { return scene().find(name) != nullptr; });
    }
    Node& scene() const { return *stage->scene; }

    // The stage is declared last, so it is destroyed before the host and the cache folder that its
    // loaders use.
    TempFolder cache;
    WebHost host;
    std::unique_ptr<TestStage> stage;
};

TEST_F(Bundles, AreDownloadedOncePerVersionAcrossRestarts) {
    EXPECT_EQ(downloadsForBanner(), 1);
    EXPECT_EQ(scene().find("Banner")->rect, (Rect{10, 20, 300, 80.5}));
    EXPECT_EQ(scene().find("Banner")->component<Fill>()->color, rgb(0x102030));
    EXPECT_EQ(scene().find("title")->component<Label>()->text(), "Hi");
    EXPECT_FALSE(scene().find("Loading")->isShown());

    EXPECT_EQ(downloadsForBanner(), 0);
    // The cache holds a single file at this point, so the first entry is the bundle. Its damaged
    // content must lead to a new download rather than to an error.
    writeFileAtomically(*fs::directory_iterator(cache.path()), "damaged");
    EXPECT_EQ(downloadsForBanner(), 1);
    // The address stays the same, so the version alone must make the cached file stale.
    setVersion(2);
    EXPECT_EQ(downloadsForBanner(), 1);

    load("");
    EXPECT_TRUE(awaitNode("FullScene")) << "the main asset";
}

// The first two rows fail in delivery. The others arrive whole but cannot be used, such as a rect
// of three numbers or one with a width of 1e300.
TEST_F(Bundles, ABadDownloadShowsNothingAndLeavesNoFile) {
    using enum WebHost::Delivery;
    for (const auto& [content, delivery] : {std::pair{kBundle, BreaksOff},
                                            {kBundle, AsErrorPage},
                                            {"<html>", Whole},
                                            {R"({"assets": {"Banner": {"rect": [0, 0, 1]}}})", Whole},
                                            {R"({"assets": {"Banner": {"rect": [0, 0, 1e300, 1]}}})", Whole},
                                            {R"({"assets": {"Banner": {"rect": [0, 0, 1, 1], "fill": ""}}})", Whole}}) {
        // A new capture for each row, or the error logged by the row before would end the wait at
        // once.
        LogCapture log;
        restart();
        host.serve("/b", content, delivery);
        load("Banner");
        EXPECT_TRUE(stage->await([&] { return log.contains("Web download had an error:"); })) << content;
        EXPECT_TRUE(scene().find("Loading")->isShown() && !scene().find("Banner"));
        // A bad bundle left here would be found again by the next run.
        EXPECT_TRUE(fs::is_empty(cache.path()));
    }

    LogCapture log;
    const SilentHost silent;
    restart();
    // Comes after restart, which replaces these settings. The version list still comes from the
    // working host, so it is the bundle's download that times out.
    stage->engine.shared<WebSettings>().requestTimeout = 1;
    load("Banner", silent.url("/b"));
    stage->wait(60);
    EXPECT_TRUE(stage->await([&] { return log.contains("Web download had an error:Timeout"); }));
    EXPECT_TRUE(scene().find("Loading")->isShown() && !scene().find("Banner"));
    EXPECT_TRUE(fs::is_empty(cache.path()));
}

TEST_F(Bundles, TheCheckerShowsAMissingVersionOrItsProgress) {
    // The bar and the label are added before the checker, which is given neither and has to find
    // them in the scene.
    const Image& bar = addImage(scene(), "greenBar", {}, nullptr);
    const Label& percent = addLabel(scene(), "percent", {}, "?", {});
    auto& checker = scene().attach<DownloadChecker>(host.url("/b"), "Unlisted");
    stage->frame();
    checker.loadThis();
    EXPECT_EQ(percent.text(), "");
    checker.startDownload();
    // Read without waiting: the answer must stand when startDownload returns.
    EXPECT_EQ(percent.text(), "Game Version not found at Server");
    EXPECT_THAT(host.requests(), ElementsAre("/lobbyDetails.xml"));

    // This name is in a good list, so the rows below can fail through the list alone: cut-off XML,
    // a version that is no number, an error page and a broken delivery.
    checker.AssetName = "Banner";
    using enum WebHost::Delivery;
    for (const auto& [xml, delivery] : {std::pair{R"(<v><game name="Banner" version="1")", Whole},
                                        {R"(<v><game name="Banner" version="one"/></v>)", Whole},
                                        {R"(<v><game name="Banner" version="1"/></v>)", AsErrorPage},
                                        {R"(<v><game name="Banner" version="1"/></v>)", BreaksOff}}) {
        host.serve("/lobbyDetails.xml", xml, delivery);
        checker.loadThis();
        checker.startDownload();
        EXPECT_EQ(percent.text(), "Game Version not found at Server") << xml;
    }
    // No row may go on to the bundle itself without a version.
    EXPECT_THAT(host.requests(), testing::Each("/lobbyDetails.xml"));

    setVersion(1);
    // Called without loadThis after the last bad list, so startDownload has to fetch the list
    // again by itself.
    checker.startDownload();
    ASSERT_TRUE(awaitNode("Banner"));
    EXPECT_EQ(percent.text(), "100 %");
    EXPECT_EQ(bar.fillAmount, 1);
}

TEST_F(Bundles, StayLoadedWhileOneOfTheirObjectsLives) {
    auto& first = scene().attach<LoadAssetFromBundle>();
    first.QueueBundleDownload("Banner", "b", 1);
    // An asset that is queued but not downloaded gives null, not an error.
    EXPECT_EQ(first.InstantiateAsset(), nullptr);
    first.DownloadAsset();
    ASSERT_TRUE(stage->await([&] { return first.IsDownloadDone(); }));
    Node* banner = first.InstantiateAsset();

    auto& second = scene().attach<LoadAssetFromBundle>();
    // Asks for the same bundle under another version. The loaded one serves it, so there is no
    // wait here and the host sees one request in all.
    second.QueueBundleDownload("FullScene", "b", 2);
    second.DownloadAsset();
    Node* full = second.InstantiateAsset();
    ASSERT_TRUE(banner && full);
    EXPECT_THAT(host.requests(), ElementsAre("/b"));

    auto& manager = ContentBundleManager::Instance(stage->engine);
    banner->destroy();
    // Longer than the 5 seconds after which an unused bundle is dropped. It stays, because the
    // object from the second loader still lives.
    stage->wait(5.1);
    EXPECT_NE(manager.GetContentBundle("b"), nullptr);
    full->destroy();
    stage->wait(5);
    EXPECT_EQ(manager.GetContentBundle("b"), nullptr);
    // The loader does not keep the bundle alive, so after the unloading it gives null until
    // DownloadAsset is called again.
    EXPECT_EQ(first.InstantiateAsset(), nullptr);

    first.DownloadAsset();
    ASSERT_NE(first.InstantiateAsset(), nullptr);
    manager.DestroyAllBundles();
    // Destroying the bundles also takes their objects out of the scene, even those still in use.
    EXPECT_FALSE(scene().find("Banner") || manager.GetContentBundle("b"));
}

TEST_F(Bundles, AWholeSceneComesFromTheHostAndThePatternsAssetFromTheDataFolder) {
    // The address is completed after attach, so the component must not read it before its first
    // frame.
    scene().attach<LoadBundlesScene>().baseURL += "b";
    EXPECT_TRUE(awaitNode("FullScene"));

    const TempFolder data;
    // The path is put together from the data folder, the stored "cws_exportFolder" and the
    // bundle's name with ".bundle" added.
    writeFileAtomically(data.path() / "export/MY_BUNDLE_NAME.bundle", kBundle);
    stage->engine.shared<WebSettings>().dataFolder = data.path();
    stage->device.preferences.set("cws_exportFolder", "/export/");
    auto& pattern = scene().attach<MyNewScript>();
    // The list of assets is filled during this frame, so both the folder and the preference have
    // to be set before it.
    stage->frame();
    LoadAssetFromBundle& asset = *pattern.assetsToLoad.at(0);
    EXPECT_FALSE(asset.HasDownloadStarted());
    asset.DownloadAsset();
    EXPECT_NE(asset.InstantiateAsset(), nullptr);
}

struct UpdateDialog : testing::Test {
    bool shows(const char* name) const { return stage.scene->find(name)->isShown(); }
    const Image& image(const char* name) const { return *stage.scene->find(name)->component<Image>(); }

    TestStage stage;
    // Must follow stage, whose scene it is attached to.
    ToggleUpdateDialogBox& dialog = stage.scene->attach<ToggleUpdateDialogBox>();
};

TEST_F(UpdateDialog, AStepWhoseButtonIsHiddenLoadsFirstAndIsVerifiedNext) {
    dialog.verificationButton(1).node().hide();
    dialog.ToggleStepAndProgressImage(2);
    EXPECT_TRUE(shows("verifiedImg1") && shows("loadingImg2") && !shows("verifiedImg2"));
    EXPECT_NE(image("step1").sprite, image("step2").sprite);
    stage.wait(0.5);
    dialog.ToggleStepAndProgressImage(2);
    EXPECT_TRUE(!shows("loadingImg2") && shows("verifiedImg2"));
    // This is 1.05 seconds after the first call but 0.55 after the second, so a bar started again
    // by the second call would not be full yet.
    stage.wait(0.55);
    EXPECT_EQ(image("progressLine2").fillAmount, 1) << "the bar did not start again";
}

// Resetting step 2 leaves its verified mark in place. Resetting step 3 removes the mark and
// empties the second bar, while the first step stays verified with a full bar.
TEST_F(UpdateDialog, OnlyStepThreeUndoesTheSecondVerification) {
    dialog.ToggleStepAndProgressImage(2);
    stage.wait(0.5);
    dialog.ResetToDefaultState(2, true);
    EXPECT_TRUE(shows("verifiedImg2"));

    dialog.ResetToDefaultState(3, true);
    // Gives the bars time to settle, so that the values read below are final.
    stage.wait(1);
    EXPECT_TRUE(shows("verifiedImg1") && !shows("verifiedImg2"));
    EXPECT_EQ(image("progressLine1").fillAmount, 1);
    EXPECT_EQ(image("progressLine2").fillAmount, 0);
    EXPECT_EQ(image("step1").sprite, image("step2").sprite);
}

}  // namespace
}  // namespace casino
