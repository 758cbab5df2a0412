#include "games/roulette/wheel/roulette_wheel_rig.h"

#include "games/roulette/wheel/wheel_art.h"

namespace casino::roulette {
namespace {

/// Between these speeds, in degrees a second, the numbers smear instead of flickering.
constexpr double kSharpUpTo = 110;
constexpr double kBlurredFrom = 520;

}  // namespace

RouletteWheelRig::RouletteWheelRig(Node& node, const Layout& layout, const WheelSettings& settings,
                                   const WheelFinish& finish)
    : Component(node), layout_(layout), settings_(settings), radius_(node.rect.w / 2) {
    addCentred(node, "bowl", bowlSprite(finish, radius_));
    rotor_ = &addCentred(node, "innerWheel", rotorSprite(layout, finish, radius_));
    blur_ = &addCentred(node, "blur", rotorBlurSprite(finish.metal, radius_));
    addCentred(node, "sheen", rotorSheenSprite(radius_));
    ball_ = &addCentred(node, "ball", ballSprite(kBallRadius * radius_));
    middleWheel_ = &addCentred(node, "middleWheel", turretSprite(finish.metal, radius_));
    show(0);
}

void RouletteWheelRig::StartWheelRotation(int numberToStop) {
    pose_.wheel = wrapDegrees(pose_.wheel);
    const double releaseDelay = hasSpun_ ? settings_.releaseDelay : settings_.firstReleaseDelay;
    path_.emplace(settings_, releaseDelay, pose_, layout_.angleOf(numberToStop));
    mRunningTime_ = 0;
    hasSpun_ = true;
    if (settings_.launchStopsMiddle) m_bkeepRotating_ = false;
}

std::optional<int> RouletteWheelRig::numberUnderBall() const {
    if (path_) return std::nullopt;
    return layout_.pocketAt(pose_.ball - pose_.wheel);
}

void RouletteWheelRig::onUpdate(double frameTime) {
    // The middle part turns on its own from the settle on.
    if (m_bkeepRotating_) middleTurn_ += settings_.middleSpeed * frameTime;
    if (path_) {
        advance(frameTime);
    } else {
        show(0);
    }
}

void RouletteWheelRig::advance(double frameTime) {
    const SpinPath path = *path_;
    const double before = mRunningTime_;
    mRunningTime_ += frameTime;
    pose_ = path.at(mRunningTime_);

    // Measured over a stretch, so that the blur fades where the wheel is braked.
    constexpr double kStretch = 0.3;
    show((pose_.wheel - path.at(std::max(0.0, mRunningTime_ - kStretch)).wheel) / kStretch);

    if (mRunningTime_ >= path.dropTime()) m_bkeepRotating_ = true;
    if (before < path.dropTime() && mRunningTime_ >= path.dropTime()) dropped.emit();
    if (path.bounces(mRunningTime_) > path.bounces(before)) bounced.emit(path.bounces(mRunningTime_));
    if (mRunningTime_ < path.stopTime()) return;
    path_.reset();
    stopped.emit();
}

void RouletteWheelRig::show(double wheelSpeed) {
    rotor_->rotation = pose_.wheel;
    middleWheel_->rotation = pose_.wheel + middleTurn_;
    blur_->tint.a = 0.8 * std::clamp((wheelSpeed - kSharpUpTo) / (kBlurredFrom - kSharpUpTo), 0.0, 1.0);
    blur_->setActive(blur_->tint.a > 0);
    ball_->setCenter(node().bounds().center() +
                     polar(std::lerp(kRimTrack, kPocketRing, pose_.depth) * radius_, pose_.ball));
    ball_->setScale(1 + 0.3 * pose_.height);
}

}  // namespace casino::roulette
