#include "games/roulette/wheel/spin_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace casino::roulette {
namespace {

constexpr double kTurnStep = 20;
constexpr double kDeceleration = 2;
constexpr double kSettleTurn = 150;

constexpr double kLiftTime = 0.22;  ///< from the pocket up to the rim
constexpr double kLastLap = 0.4;    ///< seconds between the release and the drop
constexpr double kDropSpeed = 270;  ///< of the ball as it leaves the rim, in degrees a second
constexpr double kMeanRideSpeed = 400;
constexpr double kFallTime = 2.5;  ///< from the drop to rest in the pocket
constexpr double kFallEase = 2.4;

struct Hop {
    double from, to;  ///< shares of the fall
    double size;
};

/// The ball spirals in, is thrown back by the frets, and each hop is lower and shorter than the one before.
constexpr std::array kHops{Hop{0.36, 0.56, 1}, Hop{0.56, 0.71, 0.6}, Hop{0.71, 0.82, 0.33}, Hop{0.82, 0.9, 0.14}};

double square(double x) {
    return x * x;
}

double hopHeight(double share) {
    for (const Hop& hop : kHops) {
        if (share < hop.from || share >= hop.to) continue;
        return hop.size * (1 - square(2 * (share - hop.from) / (hop.to - hop.from) - 1));
    }
    return 0;
}

}  // namespace

SpinPath::SpinPath(const WheelSettings& settings, double releaseDelay, WheelPose from, double pocketAngle)
    : settings_(settings), from_(from), pocketAngle_(pocketAngle), dropTime_(releaseDelay + kLastLap) {
    // The throw is just hard enough to bring the ball to the point from which the fall ends in the pocket.
    const double dropAngle = wheelAt(dropTime_) + pocketAngle_ + lead(0);
    const double least = kMeanRideSpeed * dropTime_;
    rideDegrees_ = least + 180 + std::remainder(from_.ball - least - 180 - dropAngle, 360);
}

WheelPose SpinPath::at(double time) const {
    const double wheel = wheelAt(std::min(time, stopTime()));
    if (time < dropTime_) {
        const double depth = from_.depth * square(std::max(0.0, 1 - time / kLiftTime));
        return {.wheel = wheel, .ball = from_.ball - rideAt(time), .depth = depth};
    }
    const double share = fallShare(time);
    const double height = hopHeight(share);
    const double spiral = square(std::min(1.0, share / kHops.front().from));
    return {
        .wheel = wheel, .ball = wheel + pocketAngle_ + lead(share), .depth = spiral - 0.5 * height, .height = height};
}

int SpinPath::bounces(double time) const {
    const double share = fallShare(time);
    return static_cast<int>(std::ranges::count_if(kHops, [&](const Hop& hop) { return share >= hop.from; }));
}

double SpinPath::wheelAt(double time) const {
    const double spun = std::min(time, dropTime_);
    const double freeSpin = kTurnStep * (settings_.speed - kDeceleration * spun / 2) * spun;
    return from_.wheel + freeSpin + kSettleTurn * (1 - std::exp(-settings_.settleRate * (time - spun)));
}

/// Degrees run on the rim, slowing evenly to the speed of the drop.
double SpinPath::rideAt(double time) const {
    const double extra = rideDegrees_ - kDropSpeed * dropTime_;
    return kDropSpeed * time + extra * (1 - square(1 - time / dropTime_));
}

double SpinPath::fallShare(double time) const {
    return std::clamp((time - dropTime_) / kFallTime, 0.0, 1.0);
}

/// Degrees that the ball still has to run against the wheel. It starts at the speed the ride ended with, and
/// overshoots a little before the last hops bring it back.
double SpinPath::lead(double share) const {
    const double againstWheel = kDropSpeed + kSettleTurn * settings_.settleRate;
    const double run = againstWheel * kFallTime / kFallEase * std::pow(1 - share, kFallEase);
    const double rattle = std::clamp((share - kHops[1].to) / (1 - kHops[1].to), 0.0, 1.0);
    return run - 7 * square(std::sin(std::numbers::pi * rattle));
}

}  // namespace casino::roulette
