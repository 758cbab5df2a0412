#include "games/roulette/overlay/rotate_coroutine.h"

#include <fmt/core.h>

#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace casino::roulette {
namespace {

constexpr double kStoppingDurationStart = 4;
constexpr double kStoppingDurationMid = 2;

// In whole degrees still to go: the last phase begins within the window, and brakes harder from its upper part.
constexpr double kWindowFrom = 80;
constexpr double kWindowTo = 100;
constexpr double kHardBrakingFrom = 86;
constexpr double kNear = 37.9;

constexpr double kApproachFloor = 7;  ///< of the third phase's speed, or some numbers would never come round
constexpr double kCreepFrom = 4.5;
constexpr double kCreepTo = 1.5;

/// A ball that is still fast near its pocket is braked at this many degrees a second squared, so that it never stops
/// with a jerk.
constexpr double kLanding = 60;

}  // namespace

void RotateCoroutine::Pace::slow(double bySpeed, double byAngle) {
    speed = std::max(1.0, speed - bySpeed);
    angleAxis = std::max(1.0, angleAxis - byAngle);
}

double RotateCoroutine::Pace::step(double frameTime) const {
    return 2 * angleAxis * std::min(speed * frameTime, 1.0);
}

void RotateCoroutine::DropTheBall() {
    stopAllRoutines();
    startedAt_ = engine().clock().realTime;
    wheel_.SpiralTheBall();
    startRoutine(Rotate({}));
}

TimedRoutine RotateCoroutine::Rotate(Pace pace) {
    for (double elapsed = 0; elapsed <= kStoppingDurationStart;) {
        const double dt = co_await nextFrame();
        turn(pace.step(dt));
        pace.slow(20 * dt, dt);
        elapsed += dt;
    }
    logPhase("Operation1");
    startRoutine(FinalRotation(pace));
}

TimedRoutine RotateCoroutine::FinalRotation(Pace pace) {
    for (double elapsed = 0; elapsed <= kStoppingDurationMid;) {
        const double dt = co_await nextFrame();
        turn(pace.step(dt));
        pace.slow(5 * dt, 0.75 * dt);
        elapsed += dt;
    }
    logPhase("Operation2");
    startRoutine(ToBall(pace));
}

TimedRoutine RotateCoroutine::ToBall(Pace pace) {
    const auto toGo = [this] { return std::trunc(wheel_.degreesTo(numberToStop)); };
    while (toGo() < kWindowFrom || toGo() > kWindowTo) {
        const double dt = co_await nextFrame();
        // A slow frame must not carry the ball over the window.
        turn(std::min(pace.step(dt), wrapDegrees(toGo() - kWindowFrom - 1)));
        if (pace.speed > kApproachFloor) pace.slow(5 * dt, 0.75 * dt);
    }
    logPhase("Operation 3");
    startRoutine(ToBallSlow(pace, toGo()));
}

TimedRoutine RotateCoroutine::ToBallSlow(Pace pace, double entryAngle) {
    const double braking = entryAngle >= kHardBrakingFrom ? 7 : 3;
    for (bool arrived = false; !arrived;) {
        const double dt = co_await nextFrame();
        const double toGo = wheel_.degreesTo(numberToStop);
        const double step = std::min(pace.step(dt), std::sqrt(2 * kLanding * toGo) * dt);
        arrived = step >= toGo;
        turn(std::min(step, toGo));
        if (toGo > kNear && pace.speed > kCreepFrom) pace.slow(braking * dt, braking * dt);
        if (toGo <= kNear && pace.speed <= kCreepFrom && pace.speed >= kCreepTo) pace.slow(1.75 * dt, 1.75 * dt);
    }
    logPhase("Operation4");
    ShowHighLightAndResult();
}

void RotateCoroutine::ShowHighLightAndResult() {
    wheel_.ShowHighLight(numberToStop);
    stopped.emit();
}

void RotateCoroutine::turn(double degrees) {
    wheel_.innerWheel().rotation += degrees / 2;
    wheel_.ballCircle().rotation -= degrees / 2;
}

void RotateCoroutine::logPhase(std::string_view name) const {
    logDebug(fmt::format("{} took: {:.0f}ms", name, 1000 * (engine().clock().realTime - startedAt_)));
}

}  // namespace casino::roulette
