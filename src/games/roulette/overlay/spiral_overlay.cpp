/*
 * Slows a flat wheel onto a number by two timed ramps, each followed by a stretch at constant
 * speed that lasts until the angle is right. The wheel's rolling signal starts a spin. From then
 * on a frame first advances the speed, then moves the ball circle against the inner wheel, and
 * last measures the angle to choose the next phase. At rest a frame does nothing.
 */
#include "games/roulette/overlay/spiral_overlay.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/node_tweens.h"

namespace casino::roulette {
namespace {

constexpr double kDesiredDuration = 4.5;
constexpr double kSlowDesiredDuration = 1;
constexpr double kSuperSlowWithin = 150;
constexpr double kStopWindow = 0.75;

}  // namespace

void Rotate::RotateBaseCircle(Node& scale) {
    // The node may be gone when the second is over, hence the reference that is tested first.
    after(1, [this, target = Ref<Node>(&scale)] {
        if (target) shrinking_ = tweenScale(*target, {0.6, 0.6}, {.seconds = 1.5});
    });
}

void Rotate::onUpdate(double frameTime) {
    if (rotateBaseCircle) node().rotation += innerCircleSpeed * frameTime;
}

void scaleDownScript::update(double frameTime) {
    const auto ramp = [&](double from, double to, double duration, double endsAt, Phase next) {
        elapsedTime_ += frameTime;
        speed_ = std::lerp(from, to, std::min(elapsedTime_ / duration, 1.0));
        // A ramp is cut off before its final speed. The first one rounds to 0.68 after about 3.04
        // of its 4.5 seconds, at a speed near 294 and not 50, and that speed holds while
        // measuring.
        if (roundHalfToEven(elapsedTime_ / duration, 2) >= endsAt) enter(next);
    };
    if (phase_ == Phase::SlowingDown) ramp(800, 50, kDesiredDuration, 0.68, Phase::Measuring);
    if (phase_ == Phase::SuperSlowDown) ramp(rampFrom_, 35, kSlowDesiredDuration, 0.98, Phase::SlowPhaseMeasuring);
}

void scaleDownScript::enter(Phase phase) {
    phase_ = phase;
    elapsedTime_ = 0;
    // The slow ramp sets out from the speed reached here, so the wheel does not jump.
    rampFrom_ = speed_;
}

TestScript::TestScript(Node& node, FlatWheel& wheel)
    : Component(node), wheel_(wheel), baseCircle_(wheel.innerWheel().attach<Rotate>()) {
    listen(wheel.rolling, [this] {
        baseCircle_.rotateBaseCircle = true;
        spiralMotion_.SpiralBallInwards();
    });
}

void TestScript::Reset() {
    rest();
    wheel_.Reset();
}

void TestScript::onUpdate(double frameTime) {
    using Phase = scaleDownScript::Phase;
    if (spiralMotion_.phase() == Phase::Rest) return;
    spiralMotion_.update(frameTime);
    baseCircle_.innerCircleSpeed = speed();
    wheel_.ballCircle().rotation -= speed() * frameTime;

    const double angle = roundHalfToEven(wheel_.degreesBetween(NumberToStop), 2);
    // A frame that carries the ball over the narrow stop window must not cost another lap, or every lap.
    const double before = std::exchange(toGo_, wheel_.degreesTo(NumberToStop));
    // The way to go shrinks until the ball passes the number, then leaps up, say from 3 to 358.
    const bool passed = toGo_ > before;
    if (spiralMotion_.phase() == Phase::Measuring && angle <= kSuperSlowWithin) {
        spiralMotion_.startSuperSlowDown();
    } else if (spiralMotion_.phase() == Phase::SlowPhaseMeasuring && (angle <= kStopWindow || passed)) {
        stop();
    }
}

void TestScript::onDisable() {
    logDebug("who disabled me");
}

void TestScript::stop() {
    // The remainder lies between -180 and 180, so an overshoot is turned back: 359 to go becomes
    // -1, not almost another lap.
    wheel_.ballCircle().rotation -= std::remainder(toGo_, 360);
    rest();
    wheel_.ShowHighLight(NumberToStop);
    stopped.emit();
}

void TestScript::rest() {
    spiralMotion_.Reset();
    baseCircle_.rotateBaseCircle = false;
    // Needed because a resting frame no longer writes the speed.
    baseCircle_.innerCircleSpeed = 0;
}

}  // namespace casino::roulette
