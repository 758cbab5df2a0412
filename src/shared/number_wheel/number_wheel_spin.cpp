/*
 * Moves one angle through the phases FreeSpin, Approach, InWindow, Settle and Creep, and back to
 * Idle. fixedUpdate turns the wheel during the free spin and update in the phases after it, so the
 * owner must call both. The approach keeps the last speed until the target comes into the window,
 * and the settle then closes the rest by shares. Every change of the angle goes through turn,
 * which also reports the pegs.
 */
#include "shared/number_wheel/number_wheel_spin.h"

#include <algorithm>
#include <cmath>

#include "platform/core/geometry.h"

namespace casino {

NumberWheelSpin::NumberWheelSpin(std::span<const int> slotOrder, NumberWheelSpinSettings settings)
    : slotOrder_(slotOrder.begin(), slotOrder.end()), settings_(settings) {}

void NumberWheelSpin::StartRotating() {
    phase_ = Phase::FreeSpin;
    speed_ = settings_.startSpeed;
    elapsed_ = 0;
    awaitsTarget_ = false;
}

void NumberWheelSpin::StartRotatingUntilTarget() {
    StartRotating();
    awaitsTarget_ = true;
}

void NumberWheelSpin::setNumberToStop(int number) {
    const auto slot = std::ranges::find(slotOrder_, number);
    // awaitsTarget_ stays set here, so a spin that waits for its result goes on turning.
    if (slot == slotOrder_.end()) return;
    target_ = static_cast<std::size_t>(slot - slotOrder_.begin());
    awaitsTarget_ = false;
}

void NumberWheelSpin::fixedUpdate(double seconds) {
    if (phase_ == Phase::FreeSpin) Rotate(seconds);
}

void NumberWheelSpin::update(double seconds) {
    switch (phase_) {
        case Phase::Idle:
        case Phase::FreeSpin: break;
        case Phase::Approach: CheckFinalRotation(seconds); break;
        case Phase::InWindow:
            phase_ = Phase::Settle;
            // Measured once, after the approach's last turn; from here on ToBall counts it down.
            remaining_ = degreesToGo();
            settling.emit();
            [[fallthrough]];
        case Phase::Settle:
        case Phase::Creep: ToBall(seconds); break;
    }
}

void NumberWheelSpin::Rotate(double seconds) {
    if (elapsed_ > settings_.freeSpinTime && !awaitsTarget_) {
        phase_ = Phase::Approach;
        freeSpinEnded.emit();
        return;
    }
    turn(stepAngle(seconds));
    elapsed_ += seconds;
    speed_ = std::max(speed_ - settings_.deceleration * seconds, settings_.speedFloor);
}

void NumberWheelSpin::CheckFinalRotation(double seconds) {
    const double toGo = degreesToGo();
    const double step = stepAngle(seconds);
    const bool inside = toGo < settings_.windowTo + 1;
    // With the default window, 129.5 degrees to go is still outside, but a step of 20 would end at
    // 109.5, below 110, so the settle is due now.
    const bool jumpsOver = toGo - step < settings_.windowFrom;  // a slow frame must not cost another turn
    if (toGo >= settings_.windowFrom && (inside || jumpsOver)) phase_ = Phase::InWindow;
    turn(step);
}

void NumberWheelSpin::ToBall(double seconds) {
    if (phase_ == Phase::Settle && remaining_ < settings_.nearAngle) {
        phase_ = Phase::Creep;
        near.emit();
    }
    if (phase_ == Phase::Creep && remaining_ <= settings_.stopAngle) {
        phase_ = Phase::Idle;
        stopped.emit();
        return;
    }
    // The cap keeps a long frame from turning past the target. Shares below 1 would not bring the
    // rest to zero, which is why stopAngle ends the spin.
    const double step = remaining_ * std::min(settings_.easeFactor * seconds, 1.0);
    remaining_ -= step;
    turn(step);
}

double NumberWheelSpin::stepAngle(double seconds) const {
    return settings_.turnStep * std::min(speed_ * seconds, 1.0);
}

double NumberWheelSpin::degreesToGo() const {
    // With 12 slots, angle 90 and target 2 the slot stands at 150 degrees: 210 to go clockwise,
    // 150 anticlockwise.
    const double targetAngle = angle_ + static_cast<double>(target_) * slotWidth();
    return wrapDegrees(-targetAngle * static_cast<int>(settings_.sense));
}

std::size_t NumberWheelSpin::slotAtPointer() const {
    // At angle 10 with 12 slots, 350 / 30 rounds to 12, which the remainder brings back to slot 0.
    return static_cast<std::size_t>(std::lround(wrapDegrees(-angle_) / slotWidth())) % slotOrder_.size();
}

double NumberWheelSpin::slotWidth() const {
    return 360.0 / static_cast<double>(slotOrder_.size());
}

void NumberWheelSpin::turn(double degrees) {
    const std::size_t before = slotAtPointer();
    angle_ = wrapDegrees(angle_ + degrees * static_cast<int>(settings_.sense));
    if (slotAtPointer() != before) pegPassed.emit();
}

}  // namespace casino
