// How a settled round shows its result: a bubble in which the combined result and its multiplier take turns, the
// blinking frame around the digits under the pointer, and the result label, which blinks green and white.
#pragma once

#include <string>

#include "platform/widgets/label.h"
#include "shared/effects/button_effects.h"

namespace casino::digit_wheels {

class MultiplierFlicker;

class DigitResultDisplay : public Component {
public:
    struct Parts {
        MultiplierFlicker& multiplier;  ///< taken away 0.75 s into the result animation
        Node& resultFrame;              ///< the wheel set's
        Label& resultLabel;
    };

    /// The bubble is built around the origin of `node`; it starts hidden.
    DigitResultDisplay(Node& node, const Parts& parts);

    /// After 0.75 s the multiplier picture goes, then `result` and `bonusText` take turns, 0.5 s each, until
    /// `StopAnimationCombineResult`.
    void AnimationCombineResult(std::string result, std::string bonusText);
    void StopAnimationCombineResult();
    bool isAnimating() const { return bubble_.isActive(); }
    /// The text the bubble shows now.
    const std::string& animationText() const;

    /// The result label shows `result` and blinks, 0.4 s green and 0.4 s white.
    void startBlinkLabel(const std::string& result);
    /// Ends the blink, white again; `clear` empties the label.
    void stopBlinkLabel(bool clear);

    /// The frame around the pointer's digits blinks, 0.3 s a look, until stopped; then it is hidden.
    void startBlinkResultFrame();
    void stopBlinkResultFrame();

private:
    TimedRoutine alternate(std::string result, std::string bonusText);
    TimedRoutine blinkLabel();

    Parts parts_;
    Node& bubble_;
    Label& text_;
    BlinkEffect& frameBlink_;
    RoutineHandle animation_;
    RoutineHandle labelBlink_;
};

}  // namespace casino::digit_wheels
