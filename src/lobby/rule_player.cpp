/*
 * Fetches a JSON configuration from the host in the web settings, looks up one scene's video
 * address in it and plays that video over the screen. Each response goes through
 * prepareVideoPlayer, which stores the address, closes the screen and emits `prepared`;
 * startRuleVideo can open the screen only after an address is stored. Visibility changes through
 * setShown and playback through setPlaying, so the flag, the video player and the pause mark stay
 * in step.
 */
#include "lobby/rule_player.h"

#include "lobby/lobby_art.h"
#include "platform/net/fetch.h"
#include "platform/net/url.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "session/web/web_settings.h"
#include "shared/table/game_room.h"
#include "shared/ui/controls.h"
#include "shared/ui/modal_window.h"

namespace casino {
namespace {

constexpr const char* kConfigurationFile = "ruleVideoConfigUrl.json";

}  // namespace

// The first record with an equal name wins, and the records after it are neither compared nor
// logged. A record without a videoUrl gives the same empty result as no record, so callers test
// only for emptiness.
std::string ruleVideoUrlOf(std::string_view configuration, std::string_view sceneName, LogLevel comparisons) {
    const auto root = parseJson(configuration);
    if (!root) throw ParamError("it is not JSON");
    const ParamArray& games = root->object().getArray("games");
    logDebug(std::to_string(games.size()));
    // The log prints only errors unless its level is changed, so comparisons logged as errors show
    // up by default and those logged as debug lines do not.
    const auto logComparison = comparisons == LogLevel::Error ? logError : logDebug;
    for (const ParamValue& game : games) {
        const std::string gameName = game.object().findString("gameName").value_or("");
        logComparison(std::string(sceneName) + " " + gameName);
        if (gameName == sceneName) return game.object().findString("videoUrl").value_or("");
    }
    return "";
}

GlobalRulePlayer::GlobalRulePlayer(Node& node)
    : Component(node),
      screen_(node.add("ruleVideo")),
      backdrop_(addBackdrop(screen_, "backdrop", kBlack)),
      loadingNote_(addLabel(screen_, "loadingNote", Rect::around(kStage.center(), {200, 30}), "Loading…",
                            {.size = 16, .weight = Weight::SemiBold, .color = theme::kMuted})
                       .node()),
      videoPlayer_(screen_.add("videoRenderScreen").attach<VideoPlayer>()),
      pausedMark_(addImage(screen_, "pausedMark", Rect::around(kStage.center(), {132, 132}), playMark()).node()) {
    // Starting hidden also keeps `shown` quiet when the first configuration arrives:
    // setShown(false) then finds nothing to change.
    screen_.hide();
    videoPlayer_.node().attach<Bleed>();
    listen(backdrop_.pointer().pressed, [this] { setPlaying(!isVideoPlaying_); });
    // In the screen's left corner: on the right, a tap too many would land on Exit.
    Node& controls = screen_.add("controls");
    controls.attach<Bleed>();
    listen(addIconButton(controls, "closeVideo", {34, 34}, Icon::Close).clicked, [this] { stopRuleVideo(); });
    listen(videoPlayer_.ended, [this] { stopRuleVideo(); });
    listen(videoPlayer_.failed, [this](const std::string& error) {
        logError("The rule video cannot be played: " + error);
        stopRuleVideo();
    });
}

GlobalRulePlayer* GlobalRulePlayer::instance(Engine& engine) {
    return engine.shared<Ref<GlobalRulePlayer>>().get();
}

void GlobalRulePlayer::onStart() {
    // Until this runs, instance() does not find this player.
    engine().shared<Ref<GlobalRulePlayer>>() = this;
    firstFetch_ = fetchConfiguration([this](const HttpResponse& configuration) {
        // The scene's name is read when the response arrives, not when the request is sent.
        prepareVideoPlayer(configuration, engine().activeScene(), LogLevel::Debug);
    });
}

void GlobalRulePlayer::playMenuRule(const std::string& sceneName) {
    firstFetch_.stop();  // Coming late, it would close this video.
    // The name is captured by value because the response may come after the caller's string is
    // gone.
    fetchConfiguration([this, sceneName](const HttpResponse& configuration) {
        if (prepareVideoPlayer(configuration, sceneName, LogLevel::Error)) startRuleVideo();
    });
}

RoutineHandle GlobalRulePlayer::fetchConfiguration(std::function<void(const HttpResponse&)> onResponse) {
    const auto& settings = engine().shared<WebSettings>();
    const HttpOptions get{.url = joinUrl(settings.ruleVideoUrl, kConfigurationFile),
                          .timeoutSeconds = settings.timeoutSeconds()};
    return startRoutine(fetch(engine().device().http, get, std::move(onResponse)));
}

// True means that the configuration was read, not that it names a video: a scene without a record
// gives true and an empty address. On failure the earlier address stays, the screen is left as it
// was and `prepared` is not emitted.
bool GlobalRulePlayer::prepareVideoPlayer(const HttpResponse& configuration, const std::string& sceneName,
                                          LogLevel comparisons) {
    if (!configuration.ok()) {
        logError(configuration.errorText());
        return false;
    }
    try {
        videoPlayer_.url = ruleVideoUrlOf(configuration.body, sceneName, comparisons);
    } catch (const ParamError& error) {
        logError(std::string("The rule-video configuration is unreadable: ") + error.what());
        return false;
    }
    if (hasVideo()) logDebug(videoPlayer_.url);
    // The address has changed, so a video still on the screen is closed before the listeners of
    // `prepared` run.
    setShown(false);
    prepared.emit();
    return true;
}

void GlobalRulePlayer::startRuleVideo() {
    if (!hasVideo()) return;
    videoPlayer_.stop();
    engine().input().select(nullptr);  // Space is for the video now.
    setShown(true);
}

void GlobalRulePlayer::stopRuleVideo() {
    setShown(false);
    logDebug("videoRenderScreen active: false");
}

// Playback is set before the early return, so it follows each call, while `shown` is emitted only
// on a real change. Two calls with true in a row call play() twice but emit `shown` once.
void GlobalRulePlayer::setShown(bool isShown) {
    setPlaying(isShown);
    if (screen_.isActive() == isShown) return;
    screen_.setActive(isShown);
    shown.emit(isShown);
}

void GlobalRulePlayer::setPlaying(bool playing) {
    isVideoPlaying_ = playing;
    playing ? videoPlayer_.play() : videoPlayer_.pause();
    pausedMark_.setActive(!playing);
}

void GlobalRulePlayer::onUpdate(double) {
    if (!screen_.isActive()) return;
    if (engine().input().keyDown(Key::Escape)) {
        // This clears isVideoPlaying_, so the line after the branches also turns the loading note
        // off.
        stopRuleVideo();
    } else if (engine().input().keyDown(Key::Space)) {
        setPlaying(!isVideoPlaying_);
    }
    // The note shows only while playback is wanted and no picture has come; when paused, the pause
    // mark stands in the same place instead.
    loadingNote_.setActive(isVideoPlaying_ && !videoPlayer_.picture());
}

bool offersRuleVideos(Engine& engine) {
    return !engine.shared<WebSettings>().ruleVideoUrl.empty();
}

void addRoomRulePlayer(Node& parent) {
    Engine& engine = parent.engine();
    if (!offersRuleVideos(engine)) return;
    auto& player = parent.add("rulePlayer").attach<GlobalRulePlayer>();
    // The room is looked up from the root, not under `parent`; without one the player still works,
    // but nobody is told when the video covers the screen.
    if (auto* room = engine.root().findComponent<GameRoom>()) {
        player.listen(player.shown, [room](bool isShown) { room->onRuleVideo(isShown); });
    }
    if (Node* slot = engine.findWithTag(kRuleVideoSlotTag)) {
        Button& button = addButton(*slot, "videoButton", slot->bounds(), "Watch video");
        button.node().hide();
        player.listen(button.clicked, [&player] { player.startRuleVideo(); });
        // The button follows each `prepared`, so a later configuration without a video for the
        // scene hides it again.
        player.listen(player.prepared, [&player, &button] { button.node().setActive(player.hasVideo()); });
    }
}

}  // namespace casino
