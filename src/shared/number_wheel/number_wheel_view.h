// The number wheel on the screen: its rotor, pointer, result highlight and lights.
#pragma once

#include "platform/device/audio.h"
#include "shared/effects/button_effects.h"
#include "shared/number_wheel/number_wheel_spin.h"
#include "shared/number_wheel/wheel_slots.h"

namespace casino {

/// It is built around the origin of its node.
class NumberWheelView : public Component {
public:
    NumberWheelView(Node& node, const WheelSlots& slots, const NumberWheelSpinSettings& settings);

    NumberWheelSpin spin;

    /// The still disc in the middle, for whatever a room shows there.
    Node& hub() const { return hub_; }
    /// The picture of the part that turns.
    Image& wheelImg() const { return *rotor_.component<Image>(); }
    BlinkEffect& cursor() const { return cursor_; }
    Node& highlightBG() const { return highlightBG_; }

    /// The lamps run through their colours until `stopResultAnimation`; a multiplier lights the hub's too.
    void PlayResultAnimation(bool withBonus);
    void stopResultAnimation();

private:
    void onPhysicsStep() override;
    void onUpdate(double frameTime) override;
    void flickPointer();
    TimedRoutine cycleLights();

    AudioSource ticks_;
    Node& rotor_;
    Node& highlightBG_;
    Node& lights_;
    Node& hub_;
    Node& bonusLights_;
    BlinkEffect& cursor_;
    double flickAngle_;
    double turnedInStep_ = 0;
    double steppedUntil_ = 0;
    RoutineHandle lightCycle_;
    ValueTween flick_;
};

}  // namespace casino
