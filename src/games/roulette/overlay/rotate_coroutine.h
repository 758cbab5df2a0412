// Drives the flat wheel of the neighbours Timer table through four ever slower phases onto the server's number.
#pragma once

#include "games/roulette/overlay/flat_wheel.h"

namespace casino::roulette {

class RotateCoroutine : public Component {
public:
    RotateCoroutine(Node& node, FlatWheel& wheel) : Component(node), wheel_(wheel) {}

    /// First read six seconds after `DropTheBall`.
    int numberToStop = 0;

    /// A run that is still going ends without its report.
    void DropTheBall();
    /// Leaves a running phase alone.
    void Reset() { wheel_.Reset(); }

    Signal<> stopped;

private:
    /// Wheel and ball each turn by `angleAxis` degrees `speed` times a second.
    struct Pace {
        double speed = 100;
        double angleAxis = 15;

        void slow(double bySpeed, double byAngle);
        /// The degrees that ball and wheel move against each other in one frame.
        double step(double frameTime) const;
    };

    // Each phase starts the next.
    TimedRoutine Rotate(Pace pace);
    TimedRoutine FinalRotation(Pace pace);
    TimedRoutine ToBall(Pace pace);
    TimedRoutine ToBallSlow(Pace pace, double entryAngle);
    void ShowHighLightAndResult();

    void turn(double degrees);
    void logPhase(std::string_view name) const;

    FlatWheel& wheel_;
    double startedAt_ = 0;
};

}  // namespace casino::roulette
