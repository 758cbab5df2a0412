#include "games/roulette/overlay/spiral_overlay.h"

#include "platform/core/numbers.h"
#include "platform/scene/node_tweens.h"

namespace casino::roulette {
namespace {

constexpr double kDesiredDuration = 4.5;
constexpr double kSlowDesiredDuration = 1;
constexpr double kSuperSlowWithin = 150;
constexpr double kStopWindow = 0.75;

}  // namespace

TimedRoutine Rotate::RotateBaseCircle(Node* scale) {
    co_await waitSeconds(1);
    shrinking_ = tweenScale(*scale, {0.6, 0.6}, {.seconds = 1.5});
}

void Rotate::onUpdate(double frameTime) {
    if (rotateBaseCircle) node().rotation += innerCircleSpeed * frameTime;
}

void scaleDownScript::update(double frameTime) {
    const auto ramp = [&](double from, double to, double duration, double endsAt, Phase next) {
        elapsedTime_ += frameTime;
        speed_ = std::lerp(from, to, std::min(elapsedTime_ / duration, 1.0));
        if (roundHalfToEven(elapsedTime_ / duration, 2) >= endsAt) enter(next);
    };
    if (phase_ == Phase::SlowingDown) ramp(800, 50, kDesiredDuration, 0.68, Phase::Measuring);
    if (phase_ == Phase::SuperSlowDown) ramp(rampFrom_, 35, kSlowDesiredDuration, 0.98, Phase::SlowPhaseMeasuring);
}

void scaleDownScript::enter(Phase phase) {
    phase_ = phase;
    elapsedTime_ = 0;
    rampFrom_ = speed_;
}

TestScript::TestScript(Node& node, FlatWheel& wheel)
    : Component(node), wheel_(wheel), baseCircle_(wheel.innerWheel().attach<Rotate>()) {}

void TestScript::DropTheBall() {
    after(0.75, [this] {
        wheel_.spiralInwards();
        spiralMotion_.SpiralBallInwards();
        rolling.emit();
    });
}

void TestScript::Reset() {
    stopAllRoutines();
    rest();
    wheel_.Reset();
}

void TestScript::onUpdate(double frameTime) {
    using Phase = scaleDownScript::Phase;
    if (spiralMotion_.phase() == Phase::Rest) return;
    spiralMotion_.update(frameTime);
    baseCircle_.innerCircleSpeed = spiralMotion_.speed();
    wheel_.ballCircle().rotation -= spiralMotion_.speed() * frameTime;

    const double toGo = wheel_.degreesTo(NumberToStop);
    const bool passed = toGo > std::exchange(toGo_, toGo);
    if (spiralMotion_.phase() == Phase::Measuring &&
        roundHalfToEven(std::min(toGo, 360 - toGo), 2) <= kSuperSlowWithin) {
        spiralMotion_.startSuperSlowDown();
    } else if (spiralMotion_.phase() == Phase::SlowPhaseMeasuring && (toGo <= kStopWindow || passed)) {
        wheel_.ballCircle().rotation -= toGo;
        rest();
        wheel_.ShowHighLight(NumberToStop);
        stopped.emit();
    }
}

void TestScript::rest() {
    spiralMotion_.Reset();
    baseCircle_.innerCircleSpeed = 0;
}

}  // namespace casino::roulette
