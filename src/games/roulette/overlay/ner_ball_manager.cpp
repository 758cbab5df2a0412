/*
 * Spins the flat wheel to a chosen number in two routines. The first follows a `NumberWheelSpin`
 * until it starts settling, having let the wheel run past the ball; the second eases the wheel
 * back the other way onto the number. A press of the pointer starts the first, which starts the
 * second, and the base circle turns from the press until the wheel rests.
 */
#include "games/roulette/overlay/ner_ball_manager.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "shared/number_wheel/number_wheel_spin.h"

namespace casino::roulette {
namespace {

constexpr double kDriftSpeed = 2;
constexpr double kDriftAngle = -60;
constexpr NumberWheelSpinSettings kUsualSpin;

/// The wheel runs past the ball by the usual window, since the ease comes back the other way.
NumberWheelSpinSettings overshooting(double freeSpinTime) {
    // Mirrors the usual window: one from 10 to 20 would become 339 to 349. The ends swap so that
    // the lower one still comes first.
    return {.freeSpinTime = freeSpinTime,
            .sense = TurningSense::Anticlockwise,
            .windowFrom = 359 - kUsualSpin.windowTo,
            .windowTo = 359 - kUsualSpin.windowFrom};
}

Numbers slotsFromBall(const FlatWheel& wheel) {
    Numbers slots = wheel.layout().pockets;
    // Puts the number under the ball first and keeps the cyclic order: 5, 8, 2 with 8 under the
    // ball becomes 8, 2, 5.
    std::ranges::rotate(slots, std::ranges::find(slots, wheel.numberUnderBall()));
    return slots;
}

}  // namespace

void NERBallManager::StartRotating() {
    startRoutine(CheckFinalRotation());
    baseCircle_.rotateBaseCircle = true;
}

void NERBallManager::onUpdate(double frameTime) {
    if (startRotating) drift(frameTime);
    if (engine().input().pointerDown()) StartRotating();
}

void NERBallManager::drift(double frameTime) {
    const Vec2 toCentre = wheel_.node().stageCenter() - startPos_;
    // Without a distance there is no direction, and the division below would be by zero.
    if (toCentre.length() < 1e-5) return;
    const Vec2 heading = Transform::rotation(node().rotation + kDriftAngle).direction(toCentre / toCentre.length());
    node().rect = node().rect.moved(heading * kDriftSpeed * frameTime);
}

TimedRoutine NERBallManager::CheckFinalRotation() {
    NumberWheelSpin spin(slotsFromBall(wheel_), overshooting(m_stopDuration_));
    bool free = true;
    bool inWindow = false;
    const Handle onApproach = spin.freeSpinEnded.connect([&] { free = false; });
    const Handle onWindow = spin.settling.connect([&] { inWindow = true; });

    spin.StartRotating();
    double shown = 0;
    while (!inWindow) {
        // The change is taken the short way round, so an angle going from 10 to 350 turns the
        // wheel by -20, not 340.
        wheel_.innerWheel().rotation += std::remainder(spin.angle() - shown, 360);
        shown = spin.angle();
        if (free) {
            co_await nextPhysicsStep();
            // Passed on at every step, so a number set during the free spin still counts.
            spin.setNumberToStop(NumberToStop);
            spin.fixedUpdate(kPhysicsStep);
        } else {
            spin.update(co_await nextFrame());
        }
    }
    startRoutine(ToBall());
}

TimedRoutine NERBallManager::ToBall() {
    while (wheel_.degreesBetween(NumberToStop) > kUsualSpin.stopAngle) {
        const double dt = co_await nextFrame();
        // Covers a share of the remaining angle each frame: at a share of 0.1, 10 degrees become
        // 9. The cap at 1 keeps a long frame from carrying the wheel past the ball. The turn is
        // forward whatever the side, which relies on the overshoot before it.
        wheel_.innerWheel().rotation += wheel_.degreesBetween(NumberToStop) * std::min(kUsualSpin.easeFactor * dt, 1.0);
    }
    baseCircle_.rotateBaseCircle = false;
    logDebug("Did It Stopped");
}

}  // namespace casino::roulette
