// The motion of a wheel that stops on the server's result: a free spin, an approach, and an eased settle.
// It is one angle and knows no nodes; its owner steps it and turns a picture to `angle()`.
#pragma once

#include <span>
#include <vector>

#include "platform/core/signal.h"

namespace casino {

enum class TurningSense { Clockwise = 1, Anticlockwise = -1 };

struct NumberWheelSpinSettings {
    double startSpeed = 15;   ///< turn steps a second
    double freeSpinTime = 2;  ///< seconds
    double deceleration = 1;  ///< speed lost in each second of the free spin
    double speedFloor = 5;
    double turnStep = 20;  ///< degrees
    TurningSense sense = TurningSense::Clockwise;
    double windowFrom = 110;  ///< the settle begins with the target this many whole degrees before the pointer
    double windowTo = 128;
    double easeFactor = 1.5;  ///< the share of the remaining angle that the settle closes in a second
    double nearAngle = 0.75;
    double stopAngle = 0.05;
};

class NumberWheelSpin {
public:
    /// `slotOrder` lists the results clockwise, starting with the one under the pointer at angle 0.
    NumberWheelSpin(std::span<const int> slotOrder, NumberWheelSpinSettings settings);

    /// Starts from wherever the wheel stands. A spin that is still running ends without its remaining reports.
    void StartRotating();
    /// The same, for a result that is yet to come: the free spin lasts until `setNumberToStop` names it.
    void StartRotatingUntilTarget();

    /// May be set until the free spin ends. A number that is not on the wheel is ignored.
    void setNumberToStop(int number);
    int NumberToStop() const { return slotOrder_[target_]; }

    /// The free spin goes by physics steps, so that its length does not depend on the frame rate.
    void fixedUpdate(double seconds);
    void update(double seconds);

    /// Degrees clockwise, from 0 to 360.
    double angle() const { return angle_; }
    bool isTurning() const { return phase_ != Phase::Idle; }
    int numberAtPointer() const { return slotOrder_[slotAtPointer()]; }

    // Each of these comes once a spin, in this order.
    Signal<> freeSpinEnded;
    Signal<> settling;
    Signal<> near;
    Signal<> stopped;

    /// The peg between two slots went by the pointer.
    Signal<> pegPassed;

private:
    enum class Phase { Idle, FreeSpin, Approach, InWindow, Settle, Creep };

    void Rotate(double seconds);
    void CheckFinalRotation(double seconds);
    void ToBall(double seconds);

    double stepAngle(double seconds) const;
    double degreesToGo() const;
    std::size_t slotAtPointer() const;
    double slotWidth() const;
    void turn(double degrees);

    std::vector<int> slotOrder_;
    NumberWheelSpinSettings settings_;
    Phase phase_ = Phase::Idle;
    std::size_t target_ = 0;
    double angle_ = 0;
    double speed_ = 0;
    double elapsed_ = 0;
    double remaining_ = 0;  ///< degrees that the settle still has to close
    bool awaitsTarget_ = false;
};

}  // namespace casino
