// The wheel on the screen: its rotor, pointer, result highlight and lights.
#pragma once

#include <span>

#include "games/number_wheels/art/game_art.h"
#include "platform/device/audio.h"
#include "platform/widgets/image.h"
#include "shared/effects/blink_effect.h"
#include "shared/number_wheel_spin.h"

namespace casino::number_wheels {

/// From this aspect on, the wheel is that much larger than on the narrowest screen.
struct WheelFit {
    double aspect;
    double scale;
};

class WheelView : public Component {
public:
    /// `fits` runs from the widest aspect down.
    WheelView(Node& node, const GameArt& art, const NumberWheelSpinSettings& settings, std::span<const WheelFit> fits);

    NumberWheelSpin& spin() { return spin_; }
    const NumberWheelSpin& spin() const { return spin_; }

    /// The still disc in the middle, for whatever a room shows there.
    Node& hub() const { return *hub_; }
    BlinkEffect& cursor() const { return *cursor_; }

    void showHighlight(bool shown) { highlightBG_->setActive(shown); }

    /// The lamps run through their colours until `stopResultAnimation`; a multiplier lights the hub's too.
    void PlayResultAnimation(bool withBonus);
    void stopResultAnimation();

private:
    void onPhysicsStep() override;
    void onUpdate(double frameTime) override;
    void SetWheelPosition();
    void flickPointer();
    TimedRoutine cycleLights();

    NumberWheelSpin spin_;
    std::span<const WheelFit> fits_;
    Vec2 home_;
    double aspect_ = 0;
    double aheadOfStep_ = 0;
    AudioSource ticks_;
    Node* rotor_;
    Node* highlightBG_;
    Node* lights_;
    Node* hub_;
    Node* bonusLights_;
    Node* pointer_;
    BlinkEffect* cursor_;
    RoutineHandle lightCycle_;
    ValueTween flick_;
};

}  // namespace casino::number_wheels
