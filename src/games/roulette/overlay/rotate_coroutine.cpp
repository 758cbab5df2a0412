#include "games/roulette/overlay/rotate_coroutine.h"

namespace casino::roulette {
namespace {

constexpr double kStoppingDurationStart = 4;
constexpr double kStoppingDurationMid = 2;
constexpr double kWindowFrom = 80;
constexpr double kWindowTo = 101;
constexpr double kNear = 37.9;  ///< degrees from the number at which the ball begins to creep

// The third phase never falls below this, or some numbers would never come round.
constexpr double kApproachFloor = 7;
constexpr double kCreepFrom = 4.5;
constexpr double kCreepTo = 1.5;

}  // namespace

void RotateCoroutine::DropTheBall(int numberToStop) {
    stopAllRoutines();
    startRoutine(SpiralTheBall());
    startRoutine(Rotate(numberToStop));
}

TimedRoutine RotateCoroutine::SpiralTheBall() {
    co_await waitSeconds(0.75);
    wheel_.spiralInwards();
    rolling.emit();
}

TimedRoutine RotateCoroutine::Rotate(int numberToStop) {
    Pace pace;
    for (double elapsed = 0; elapsed <= kStoppingDurationStart + kStoppingDurationMid;) {
        const double dt = co_await nextFrame();
        turn(pace, dt);
        if (elapsed <= kStoppingDurationStart) {
            pace.slow(20 * dt, dt);
        } else {
            pace.slow(5 * dt, 0.75 * dt);
        }
        elapsed += dt;
    }

    double toGo = wheel_.degreesTo(numberToStop);
    if (toGo < kWindowFrom) toGo += 360;
    while (toGo >= kWindowTo) {
        const double dt = co_await nextFrame();
        toGo -= turn(pace, dt, toGo - kWindowFrom);
        if (pace.speed > kApproachFloor) pace.slow(5 * dt, 0.75 * dt);
    }

    const double braking = toGo >= 86 ? 7 : 3;
    while (toGo > 0) {
        const double dt = co_await nextFrame();
        toGo -= turn(pace, dt, toGo);
        if (toGo > kNear && pace.speed > kCreepFrom) pace.slow(braking * dt, braking * dt);
        if (toGo <= kNear && pace.speed <= kCreepFrom && pace.speed >= kCreepTo) pace.slow(1.75 * dt, 1.75 * dt);
        pace = {.speed = std::max(pace.speed, 1.0), .angle = std::max(pace.angle, 1.0)};
    }
    wheel_.ShowHighLight(numberToStop);
    stopped.emit();
}

/// Returns the degrees that ball and wheel moved against each other.
double RotateCoroutine::turn(const Pace& pace, double frameTime, double atMost) {
    const double both = std::min(2 * pace.angle * std::clamp(pace.speed * frameTime, 0.0, 1.0), atMost);
    wheel_.innerWheel().rotation += both / 2;
    wheel_.ballCircle().rotation -= both / 2;
    return both;
}

}  // namespace casino::roulette
