/*
 * Poses the dealer from two clocks: the time spent in the current move and a looping breath.
 * play() only switches the move and restarts its clock; onUpdate() advances both clocks and calls
 * pose(), which sets the hand between the move's two ends and solves the arm back from it. Until
 * the first onUpdate() both arm pieces lie on the shoulder and hand() has not been worked out.
 */
#include "games/cards/blackjack/scene/dealer_figure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/cards/blackjack/art/dealer_art.h"
#include "platform/widgets/image.h"

namespace casino::cards::blackjack {
namespace {

constexpr Vec2 kNeck{400, 86};
constexpr Vec2 kHead{400, 75};
/// The dealing arm's shoulder, on the dealer's left, the shoe's side.
constexpr Vec2 kShoulder{442, 104};
constexpr double kBreathSeconds = 2.4;

double degreesOf(Vec2 v) {
    return std::atan2(v.y, v.x) * 180 / std::numbers::pi;
}

Vec2 turned(Vec2 v, double radians) {
    return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

// Eases in and out, with no speed at either end: 0.25 gives about 0.156, 0.5 gives 0.5.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

DealerFigure::DealerFigure(Node& node, Aim aim)
    : Component(node),
      aim_(std::move(aim)),
      body_(addImage(node, "body", Rect{kNeck.x - kDealerBodySize.x / 2, kNeck.y, kDealerBodySize.x, kDealerBodySize.y},
                     dealerBodySprite())
                .node()),
      head_(addImage(node, "head", Rect::around(kHead, kDealerHeadSize), dealerHeadSprite()).node()),
      upperArm_(
          addImage(node, "upperArm", Rect::around(kShoulder, {2 * kUpperArm, 2 * kUpperArm}), upperArmSprite()).node()),
      forearm_(
          addImage(node, "forearm", Rect::around(kShoulder, {2 * kForearm, 2 * kForearm}), forearmSprite()).node()) {}

void DealerFigure::play(DealerState state) {
    if (state == state_) return;
    state_ = state;
    inState_ = 0;
}

void DealerFigure::onUpdate(double frameTime) {
    inState_ += frameTime;
    breath_ = std::fmod(breath_ + frameTime, kBreathSeconds);
    pose();
}

void DealerFigure::pose() {
    const DealerMove& move = dealerMove(state_);
    // A move that stays in one place counts as finished at once, which also skips the division by
    // its length.
    const double t = move.from == move.to ? 1 : smooth(std::clamp(inState_ / move.seconds, 0.0, 1.0));
    const Vec2 from = aim_(move.from);
    const Vec2 target = from + (aim_(move.to) - from) * t;
    const double rise = 0.6 * std::sin(2 * std::numbers::pi * breath_ / kBreathSeconds);
    const Vec2 shoulder = kShoulder + Vec2{0, rise};

    // The arm reaches as far towards the target as it can, the elbow bent down and out.
    const Vec2 toTarget = target - shoulder;
    // The floor of 1 keeps a target on the shoulder from dividing by zero.
    const double length = std::max(toTarget.length(), 1.0);
    const Vec2 along = toTarget * (1 / length);
    // Stopping 0.5 short of the full length keeps a slight bend in the elbow, so a target out of
    // reach leaves the hand short of it.
    const double reach = std::clamp(length, kForearm - kUpperArm + 8, kUpperArm + kForearm - 0.5);
    // Law of cosines: the angle at the shoulder between the upper arm and the line to the hand.
    const double bend = std::acos(
        std::clamp((kUpperArm * kUpperArm + reach * reach - kForearm * kForearm) / (2 * kUpperArm * reach), -1.0, 1.0));
    const Vec2 elbowA = shoulder + turned(along, bend) * kUpperArm;
    const Vec2 elbowB = shoulder + turned(along, -bend) * kUpperArm;
    const auto lowAndOut = [](Vec2 p) { return p.y + 0.5 * p.x; };
    const Vec2 elbow = lowAndOut(elbowA) >= lowAndOut(elbowB) ? elbowA : elbowB;
    hand_ = shoulder + along * reach;

    upperArm_.setCenter(shoulder);
    upperArm_.rotation = degreesOf(elbow - shoulder);
    forearm_.setCenter(elbow);
    forearm_.rotation = degreesOf(hand_ - elbow);
    // The head turns a little after the hand; the body rises and falls with the breath.
    const double look = std::clamp((hand_.x - kHead.x) * 0.025, -3.0, 3.0);
    // The head's shift reaches its limit of 3 once the hand is 120 units to either side.
    head_.setCenter(kHead + Vec2{look, rise});
    body_.rect.y = kNeck.y + rise;
}

}  // namespace casino::cards::blackjack
