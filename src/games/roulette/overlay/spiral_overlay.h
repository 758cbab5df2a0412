// A second driver for a flat wheel, which slows it by two timed ramps. No room uses it; a scene may wire it to a
// table in place of `RotateCoroutine`.
#pragma once

#include "games/roulette/overlay/flat_wheel.h"

namespace casino::roulette {

/// Turns its node clockwise.
class Rotate : public Component {
public:
    using Component::Component;

    bool rotateBaseCircle = false;
    double innerCircleSpeed = 0;  ///< degrees a second

    /// Shrinks `scale` after a second.
    void RotateBaseCircle(Node& scale);

private:
    void onUpdate(double frameTime) override;

    ValueTween shrinking_;
};

/// The speed of ball and circle over time: a fast ramp, a wait for the number to come near, and a slow ramp.
class scaleDownScript {
public:
    enum class Phase { Rest, SlowingDown, Measuring, SuperSlowDown, SlowPhaseMeasuring };

    void SpiralBallInwards() { enter(Phase::SlowingDown); }
    void startSuperSlowDown() { enter(Phase::SuperSlowDown); }
    void Reset() { *this = {}; }
    void update(double frameTime);

    Phase phase() const { return phase_; }
    double speed() const { return speed_; }

private:
    void enter(Phase phase);

    Phase phase_ = Phase::Rest;
    double elapsedTime_ = 0;
    double rampFrom_ = 0;
    double speed_ = 0;
};

class TestScript : public Component {
public:
    TestScript(Node& node, FlatWheel& wheel);

    int NumberToStop = 0;

    void DropTheBall() { wheel_.SpiralTheBall(); }
    /// Also ends a spin that is still running.
    void Reset();

    /// In degrees a second, of the ball and of the circle.
    double speed() const { return spiralMotion_.speed(); }

    /// For the table to show the number and settle the round.
    Signal<> stopped;

private:
    void onUpdate(double frameTime) override;
    void onDisable() override;
    void stop();
    void rest();

    FlatWheel& wheel_;
    Rotate& baseCircle_;
    scaleDownScript spiralMotion_;
    double toGo_ = 0;  ///< at the end of the last frame
};

}  // namespace casino::roulette
