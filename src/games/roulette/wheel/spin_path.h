// The motion of wheel and ball in one spin, as a function of the time since the launch. The path is scripted to end
// in the server's pocket, so it is the same at any frame rate.
#pragma once

#include <cstddef>

namespace casino::roulette {

struct WheelSettings {
    double speed = 25;  ///< at the launch, in turns of 20 degrees a second; it falls by 2 a second
    double firstReleaseDelay = 1;
    double releaseDelay = firstReleaseDelay;  ///< seconds that the ball rides the rim before it may drop
    double settleTime = 3;
    double settleRate = 1.5;  ///< the share of the remaining turn that the settle closes in a second
    double middleSpeed = 30;  ///< degrees a second
    bool launchStopsMiddle = true;
};

/// Angles are degrees clockwise from the top.
struct WheelPose {
    double wheel = 0;
    double ball = 0;
    double depth = 1;   ///< 0 on the rim, 1 in a pocket
    double height = 0;  ///< of a hop, 0 to 1
};

class SpinPath {
public:
    /// `pocketAngle` is where the target lies on the wheel. `variant` chooses how the ball hops.
    SpinPath(const WheelSettings& settings, double releaseDelay, WheelPose from, double pocketAngle, int variant = 0);

    WheelPose at(double time) const;

    /// The ball leaves the rim, and the wheel begins to settle.
    double dropTime() const { return dropTime_; }
    double stopTime() const { return dropTime_ + settings_.settleTime; }

    /// How often the ball has come down on the wheel by then.
    int bounces(double time) const;

private:
    double wheelAt(double time) const;
    double touchTime() const;

    WheelSettings settings_;
    WheelPose from_;
    double pocketAngle_;
    double dropTime_;
    std::size_t pattern_;
    double rideDegrees_ = 0;
};

}  // namespace casino::roulette
