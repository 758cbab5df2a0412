/*
 * Plays one scripted spin at a time on a stack of sprites. A launch builds the path from the
 * present pose; each update of a spin samples it for now and for a moment earlier, and the
 * distance between the two decides how much blur and trail show. Signals go out as the running
 * time passes the drop, the touches and the stop, after which the path is discarded and the last
 * pose stays.
 */
#include "games/roulette/wheel/roulette_wheel_rig.h"

#include "games/roulette/wheel/wheel_art.h"

namespace casino::roulette {
namespace {

/// Speeds are measured over this many seconds, so that the blur fades where the wheel is braked.
constexpr double kStretch = 0.3;

/// How much of a smear shows between two speeds, in degrees a second.
double smear(double degrees, double sharpUpTo, double fullFrom) {
    // 94.5 degrees in the stretch are 315 a second; between 110 and 520 that gives 0.5. Motion the
    // other way is negative and clamps to 0.
    return std::clamp((degrees / kStretch - sharpUpTo) / (fullFrom - sharpUpTo), 0.0, 1.0);
}

void fade(Node& node, double opacity) {
    node.tint.a = opacity;
    node.setActive(opacity > 0);
}

}  // namespace

RouletteWheelRig::RouletteWheelRig(Node& node, const Layout& layout, const WheelSettings& settings,
                                   const WheelFinish& finish)
    : Component(node), layout_(layout), settings_(settings), radius_(node.rect.w / 2) {
    addCentred(node, "bowl", bowlSprite(finish, radius_));
    rotor_ = &addCentred(node, "innerWheel", rotorSprite(layout, finish, radius_));
    blur_ = &addCentred(node, "blur", rotorBlurSprite(finish.metal, radius_));
    addCentred(node, "sheen", rotorSheenSprite(radius_));
    trail_ = &addCentred(node, "trail", ballTrailSprite(radius_));
    ball_ = &addCentred(node, "ball", ballSprite(kBallRadius * radius_));
    middleWheel_ = &addCentred(node, "middleWheel", turretSprite(finish.metal, radius_));
    show(pose_);
}

void RouletteWheelRig::StartWheelRotation(int numberToStop) {
    pose_.wheel = wrapDegrees(pose_.wheel);
    const double releaseDelay = spins_ > 0 ? settings_.releaseDelay : settings_.firstReleaseDelay;
    // The count chooses the delay above before it is raised here, so the first spin has variant 0
    // and the next one another hop pattern.
    path_.emplace(settings_, releaseDelay, pose_, layout_.angleOf(numberToStop), spins_++);
    mRunningTime_ = 0;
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
        advance(*path_, frameTime);
    } else {
        show(pose_);
    }
}

void RouletteWheelRig::advance(SpinPath path, double frameTime) {
    const double before = mRunningTime_;
    mRunningTime_ += frameTime;
    pose_ = path.at(mRunningTime_);
    show(path.at(std::max(0.0, mRunningTime_ - kStretch)));

    if (mRunningTime_ >= path.dropTime()) m_bkeepRotating_ = true;
    // Compares both ends of the frame, so a long frame cannot skip the drop and a later one cannot
    // repeat it.
    if (before < path.dropTime() && mRunningTime_ >= path.dropTime()) dropped.emit();
    if (path.bounces(mRunningTime_) > path.bounces(before)) bounced.emit(path.bounces(mRunningTime_));
    if (mRunningTime_ < path.stopTime()) return;
    // The reset comes first, so that a listener can read the number under the ball, and a spin
    // that it launches is not wiped.
    path_.reset();
    stopped.emit();
}

void RouletteWheelRig::show(const WheelPose& earlier) {
    rotor_->rotation = pose_.wheel;
    middleWheel_->rotation = pose_.wheel + middleTurn_;
    fade(*blur_, 0.8 * smear(pose_.wheel - earlier.wheel, 110, 520));

    const Vec2 place =
        node().bounds().center() + polar(std::lerp(kRimTrack, kPocketRing, pose_.depth) * radius_, pose_.ball);
    ball_->setCenter(place);
    ball_->setScale(1 + 0.3 * pose_.height);
    trail_->setCenter(place);
    trail_->rotation = pose_.ball;
    // The ball runs against the wheel, so its angle falls and the earlier one is the larger. The
    // trail is gone by depth 0.5.
    fade(*trail_, smear(earlier.ball - pose_.ball, 200, 450) * std::max(0.0, 1 - 2 * pose_.depth));
}

}  // namespace casino::roulette
