// Drives the flat wheel of the neighbours Timer table through four ever slower phases onto the server's number.
#pragma once

#include "games/roulette/overlay/flat_wheel.h"

namespace casino::roulette {

class RotateCoroutine : public Component {
public:
    RotateCoroutine(Node& node, FlatWheel& wheel) : Component(node), wheel_(wheel) {}

    /// A run that is still going ends without its report.
    void DropTheBall(int numberToStop);
    void Reset() { wheel_.Reset(); }

    Signal<> rolling;  ///< the ball leaves the rim: time for its sound
    Signal<> stopped;

private:
    /// Wheel and ball each turn by `angle` degrees `speed` times a second.
    struct Pace {
        double speed = 100;
        double angle = 15;

        void slow(double bySpeed, double byAngle) {
            speed -= bySpeed;
            angle -= byAngle;
        }
    };

    TimedRoutine SpiralTheBall();
    TimedRoutine Rotate(int numberToStop);
    double turn(const Pace& pace, double frameTime, double atMost = 360);

    FlatWheel& wheel_;
};

}  // namespace casino::roulette
