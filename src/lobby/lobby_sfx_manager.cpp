/*
 * Plays the lobby's music and runs a small sliding panel whose button mutes the app. Each change
 * of the mute goes through setMuted, which updates the shared flag, tells its listeners, redraws
 * the panel and starts or stops the music. The choice is read from the preferences at the start
 * and written back only when the button is clicked.
 */
#include "lobby/lobby_sfx_manager.h"

#include "platform/device/preference_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "session/network_manager.h"
#include "shared/sound/sounds.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr const char* kMutedPreference = "isMuted";
// Both are the panel's centre. At a height of 68 it spans -18 to 50 when closed and 62 to 130 when
// open.
constexpr double kClosedY = 16;
constexpr double kOpenY = 96;

}  // namespace

LobbySfxManager::LobbySfxManager(Node& node, double x)
    : Component(node),
      panel_(addCard(node, "soundPanel", Rect::around({x, kClosedY}, {164, 68}))),
      button_(addIconButton(panel_, "muteButton", {34, 34}, Icon::SoundOn)),
      state_(addLabel(panel_, "soundState", {68, 12, 88, 44}, "",
                      {.size = 15, .color = theme::kIvory, .align = Align::Left})),
      maineMenuAudioSource_(engine().device().audio) {
    panel_.hide();
    listen(button_.clicked, [this] { TurnAudioOnOrOff(); });
}

void LobbySfxManager::onStart() {
    setMuted(engine().device().preferences.getInt(kMutedPreference) == 1);
}

void LobbySfxManager::OpenAndClosedPanel() {
    isOpened_ = !isOpened_;
    // Shown for both directions, since a closing panel must stay visible until its slide ends.
    panel_.show();
    slide_ =
        tweenCenter(panel_, {panel_.center().x, isOpened_ ? kOpenY : kClosedY},
                    {.seconds = 0.2, .ease = Ease::OutSine, .onComplete = [this] { panel_.setActive(isOpened_); }});
}

void LobbySfxManager::TurnAudioOnOrOff() {
    const bool muted = !engine().shared<SystemAudio>().isMutedForAll;
    setMuted(muted);
    engine().device().preferences.set(kMutedPreference, muted ? 1 : 0);
}

void LobbySfxManager::setMuted(bool muted) {
    auto& audio = engine().shared<SystemAudio>();
    // Set first, because holdMusic below reads this flag to decide whether to play.
    audio.isMutedForAll = muted;
    audio.sysAudioBrodcaster.emit(muted);
    button_.node().component<Image>()->sprite =
        iconButtonSprite(muted ? Icon::SoundOff : Icon::SoundOn, ButtonLook::Plain);
    state_.setText(muted ? "Sound off" : "Sound on");
    holdMusic(false);
}

void LobbySfxManager::holdMusic(bool held) {
    // Either reason is enough for silence, so the end of a hold does not bring the music back
    // while the app is muted.
    const bool silent = held || engine().shared<SystemAudio>().isMutedForAll;
    silent ? maineMenuAudioSource_.stop() : maineMenuAudioSource_.play(soundClip(Sound::Music), true);
}

}  // namespace casino
