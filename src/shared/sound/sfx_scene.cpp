/*
 * Builds a sound button and a small panel whose On and Off buttons set the device's listener
 * volume. The button and the backdrop both flip the panel; a choice sets the volume first and then
 * closes it. `isOpened_` is the state that the tweens and the panel's visibility follow.
 */
#include "shared/sound/sfx_scene.h"

#include "platform/device/audio.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/layout.h"
#include "session/network_manager.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr Vec2 kButtonCenter{770, 28};
constexpr Vec2 kPanelStartPos{706, 98};
constexpr Vec2 kPanelEndPos = kButtonCenter;
constexpr double kMoveSeconds = 0.5;

/// A room starts with the lobby's sound setting; what is chosen here lasts for this visit.
class SfXManager : public Component {
public:
    explicit SfXManager(Node& root)
        : Component(root),
          panelBg_(addBackdrop(root, "panelBg", kTransparent)),
          panel_(addCard(root, "panel", Rect::around(kPanelStartPos, {172, 68}))),
          button_(addIconButton(root, "soundButton", kButtonCenter, Icon::SoundOn, ButtonLook::Bare)) {
        // Active only while the panel is open, so that a press beside the panel closes it.
        panelBg_.hide();
        // The button stands in the top bar's right group, and its panel opens under it.
        button_.node().attach<KeepToSide>(ScreenSide::Right);
        panel_.attach<KeepToSide>(ScreenSide::Right);
        panel_.hide();
        // The first opening grows from this scale.
        panel_.setScale(0);
        listen(button_.clicked, [this] { OpenAndClosedPanel(); });
        listen(panelBg_.pointer().pressed, [this] { OpenAndClosedPanel(); });
        listen(addButton(panel_, "audioOn", {12, 12, 70, 44}, "On").clicked, [this] { KeepAudioOn(); });
        listen(addButton(panel_, "audioOff", {90, 12, 70, 44}, "Off").clicked, [this] { KeepAudioOff(); });
    }

private:
    void onStart() override { setMuted(NetworkManager::of(engine()).isMuted); }
    // The lobby mutes by stopping its music, so it must not inherit a silenced listener.
    void onDestroy() override { engine().device().audio.setListenerVolume(1); }

    void OpenAndClosedPanel() {
        isOpened_ = !isOpened_;
        panelBg_.setActive(isOpened_);
        if (isOpened_) {
            // A slide still running from the last choice would carry the reopened panel off to the
            // button, so it ends before the panel is put back.
            slide_.kill();
            panel_.setCenter(kPanelStartPos);
            panel_.show();
        }
        // Reads the flag when the tween completes, not when it starts: a panel reopened within the
        // half second stays active even if the closing tween still finishes.
        const auto hideIfClosed = [this] { panel_.setActive(isOpened_); };
        panelScale_ = tweenScale(panel_, isOpened_ ? Vec2{1, 1} : Vec2{},
                                 {.seconds = kMoveSeconds, .ease = Ease::OutExpo, .onComplete = hideIfClosed});
        // The button stands at half size for as long as the panel is open.
        buttonScale_ = tweenScale(button_.node(), isOpened_ ? Vec2{0.5, 0.5} : Vec2{1, 1},
                                  {.seconds = kMoveSeconds, .ease = Ease::OutExpo});
    }

    void KeepAudioOn() {
        setMuted(false);
        ClosePanel();
    }

    void KeepAudioOff() {
        setMuted(true);
        ClosePanel();
    }

    // Only a choice slides the panel into the button while it shrinks; closing by the button or
    // the backdrop shrinks it in place.
    void ClosePanel() {
        if (isOpened_) OpenAndClosedPanel();
        slide_ = tweenCenter(panel_, kPanelEndPos, {.seconds = kMoveSeconds});
    }

    // Volume and icon change together here, so the button keeps showing what the listener does.
    void setMuted(bool muted) {
        engine().device().audio.setListenerVolume(muted ? 0 : 1);
        button_.node().component<Image>()->sprite =
            iconButtonSprite(muted ? Icon::SoundOff : Icon::SoundOn, ButtonLook::Bare);
    }

    Node& panelBg_;
    Node& panel_;
    Button& button_;
    bool isOpened_ = false;
    ValueTween panelScale_;
    ValueTween buttonScale_;
    // Kept so that the next opening can stop it.
    ValueTween slide_;
};

}  // namespace

void buildSfxScene(Node& root) {
    root.attach<SfXManager>();
}

}  // namespace casino
