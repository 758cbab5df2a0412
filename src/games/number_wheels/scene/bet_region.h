// One spot of the board: it turns the pointer and its keys into wishes, and shows its chip.
#pragma once

#include "games/number_wheels/room.h"
#include "shared/table/chip_stack.h"

namespace casino::number_wheels {

class NumberWheelBetRegion : public Component {
public:
    /// `node` has the spot's picture. The chip's middle is `chipPlace`; it shows the pictures of the room's
    /// `chipValues`.
    NumberWheelBetRegion(Node& node, SpotInput input, Vec2 chipPlace, std::span<const double> chipValues);

    /// With whether a touch was held, which asks for the bet to be taken off.
    Signal<bool> placed;
    Signal<> rightClicked;

    /// 0 shows no chip.
    void showStake(double amount);
    /// The look of a spot that a shortcut under the pointer would cover.
    void OnMouseHover(bool lit) { covered_.setActive(lit); }
    void blinkResult(const SpotBlink& blink);
    void stopBlinkResult();

private:
    TimedRoutine PlaceTheBetContinously(bool isTouch);
    TimedRoutine runBlink(SpotBlink blink);

    Node& covered_;
    Image& glow_;
    AmountChip& chip_;
    double shownStake_ = 0;
    RoutineHandle placeBetRoutine_;
    RoutineHandle blinking_;
};

}  // namespace casino::number_wheels
