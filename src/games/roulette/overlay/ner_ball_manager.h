// A prototype that no room uses: any click spins a flat wheel, which then turns a number to a ball that stands still.
#pragma once

#include "games/roulette/overlay/spiral_overlay.h"

namespace casino::roulette {

/// Belongs on the wheel's circle of numbers.
class NERBallManager : public Component {
public:
    /// `baseCircle` is switched on while the wheel moves. `stopDuration` is the length of the free spin in seconds.
    NERBallManager(Node& node, FlatWheel& wheel, Rotate& baseCircle, double stopDuration)
        : Component(node), wheel_(wheel), baseCircle_(baseCircle), m_stopDuration_(stopDuration) {}

    /// Must be on the wheel. First read when the free spin ends.
    int NumberToStop = 0;
    /// Makes the node drift, at an angle to the line from where it started to the wheel's centre.
    bool startRotating = false;

    /// A spin that is still running goes on beside the new one.
    void StartRotating();

private:
    void onStart() override { startPos_ = node().stageCenter(); }
    void onUpdate(double frameTime) override;
    void drift(double frameTime);

    /// The free spin and the approach, both anticlockwise.
    TimedRoutine CheckFinalRotation();
    /// The ease, clockwise.
    TimedRoutine ToBall();

    FlatWheel& wheel_;
    Rotate& baseCircle_;
    double m_stopDuration_;
    Vec2 startPos_;
};

}  // namespace casino::roulette
