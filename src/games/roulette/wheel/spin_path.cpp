#include "games/roulette/wheel/spin_path.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace casino::roulette {
namespace {

constexpr double kTurnStep = 20;
constexpr double kDeceleration = 2;
constexpr double kSettleTurn = 150;

constexpr double kLiftTime = 0.2;    ///< from the pocket up to the rim
constexpr double kLastLap = 0.4;     ///< seconds between the release and the drop
constexpr double kSpiralTime = 1.1;  ///< from the drop to the first touch of the wheel

// The ball's speeds, in degrees a second.
constexpr double kLeastMeanRideSpeed = 400;
constexpr double kDropSpeed = 300;
constexpr double kTouchSpeed = 190;

/// A flight from one fret to the next touch.
struct Hop {
    double seconds;
    double degrees;  ///< on over the wheel; a negative hop is thrown back
    double height;
};

using Hops = std::array<Hop, 5>;

/// No two spins in a row should end alike: skipping on, kicked high and back, or rattling between near frets.
constexpr std::array kHopPatterns{
    Hops{{{0.44, 78, 1}, {0.34, 36, 0.62}, {0.26, 13, 0.36}, {0.19, -5, 0.18}, {0.15, 1.5, 0.06}}},
    Hops{{{0.32, 62, 0.7}, {0.46, 24, 1}, {0.3, -17, 0.45}, {0.2, -6, 0.2}, {0.15, 2, 0.06}}},
    Hops{{{0.4, 54, 0.9}, {0.28, 29, 0.45}, {0.27, -9, 0.4}, {0.21, 7, 0.22}, {0.16, -2, 0.07}}},
};

double square(double x) {
    return x * x;
}

/// Degrees run after `time`, slowing evenly from one speed to the other in `seconds`.
double slowing(double from, double to, double seconds, double time) {
    return (from + (to - from) * time / seconds / 2) * time;
}

struct Scatter {
    double degreesLeft = 0;
    double height = 0;
    int touches = 0;
};

/// `time` counts from the first touch.
Scatter scatterAt(const Hops& hops, double time) {
    Scatter scatter;
    for (const Hop& hop : hops) {
        const double share = std::clamp(time / hop.seconds, 0.0, 1.0);
        scatter.degreesLeft += hop.degrees * (1 - share);
        scatter.height += hop.height * 4 * share * (1 - share);
        scatter.touches += time >= 0;
        time -= hop.seconds;
    }
    return scatter;
}

}  // namespace

SpinPath::SpinPath(const WheelSettings& settings, double releaseDelay, WheelPose from, double pocketAngle, int variant)
    : settings_(settings),
      from_(from),
      pocketAngle_(pocketAngle),
      dropTime_(releaseDelay + kLastLap),
      pattern_(static_cast<std::size_t>(variant) % kHopPatterns.size()) {
    // The throw is just hard enough to bring the ball to the point from which the fall ends in the pocket.
    const double touchAngle = wheelAt(touchTime()) + pocketAngle_ + scatterAt(kHopPatterns[pattern_], 0).degreesLeft;
    const double dropAngle = touchAngle + slowing(kDropSpeed, kTouchSpeed, kSpiralTime, kSpiralTime);
    const double middling = kLeastMeanRideSpeed * dropTime_ + 180;
    rideDegrees_ = middling + std::remainder(from_.ball - middling - dropAngle, 360);
}

WheelPose SpinPath::at(double time) const {
    const double wheel = wheelAt(std::min(time, stopTime()));
    if (time < dropTime_) {
        const double thrownAt = 2 * rideDegrees_ / dropTime_ - kDropSpeed;
        return {.wheel = wheel,
                .ball = from_.ball - slowing(thrownAt, kDropSpeed, dropTime_, time),
                .depth = from_.depth * square(std::max(0.0, 1 - time / kLiftTime))};
    }
    if (time < touchTime()) {
        const double falling = time - dropTime_;
        return {.wheel = wheel,
                .ball = from_.ball - rideDegrees_ - slowing(kDropSpeed, kTouchSpeed, kSpiralTime, falling),
                .depth = std::pow(falling / kSpiralTime, 2.5)};
    }
    const Scatter scatter = scatterAt(kHopPatterns[pattern_], time - touchTime());
    return {.wheel = wheel,
            .ball = wheel + pocketAngle_ + scatter.degreesLeft,
            .depth = 1 - 0.6 * scatter.height,
            .height = scatter.height};
}

int SpinPath::bounces(double time) const {
    return scatterAt(kHopPatterns[pattern_], time - touchTime()).touches;
}

double SpinPath::touchTime() const {
    return dropTime_ + kSpiralTime;
}

double SpinPath::wheelAt(double time) const {
    const double spun = std::min(time, dropTime_);
    const double freeSpin = kTurnStep * (settings_.speed - kDeceleration * spun / 2) * spun;
    return from_.wheel + freeSpin + kSettleTurn * (1 - std::exp(-settings_.settleRate * (time - spun)));
}

}  // namespace casino::roulette
