/*
 * Shows a magnified part of the wheel panel, aimed at a point on the ring of numbers. Switching on
 * aims it at the top; each update then eases it toward the angle last set, until a delayed stop
 * hides it.
 */
#include "games/roulette/wheel/close_cam.h"

#include "games/roulette/wheel/wheel_art.h"
#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

constexpr double kZoom = 2;
constexpr double kTurnRate = 10;
constexpr double kFrame = 3;

}  // namespace

CloseCam::CloseCam(Node& node, Node& wheelPanel)
    : Component(node),
      wheelPanel_(wheelPanel),
      view_(node.add("view", node.bounds().inset(kFrame)).attach<Magnifier>(wheelPanel, kZoom)) {
    addArt(node, "frame", node.bounds(), [bounds = node.bounds()](Canvas& canvas) {
        canvas.stroke(Path::roundRect(bounds.inset(kFrame + 1), 6), theme::kInk, 2 * kFrame);
        canvas.stroke(Path::roundRect(bounds.inset(1.5), 8), theme::kGold, 1.5);
    });
    node.hide();
}

void CloseCam::switchOn() {
    // An earlier stop may still be waiting, and would hide the view that opens now.
    switchingOff_.stop();
    angle_ = targetAngle_ = 0;
    look();
    node().show();
}

void CloseCam::stopCloseCam(double seconds) {
    switchingOff_ = after(seconds, [this] { node().hide(); });
}

void CloseCam::onUpdate(double frameTime) {
    // Takes the short way round: from 350 to 10 it is +20, not -340. The cap lands a frame of 0.1
    // s or more on the target instead of past it.
    angle_ += std::remainder(targetAngle_ - angle_, 360) * std::min(1.0, kTurnRate * frameTime);
    look();
}

void CloseCam::look() {
    const double radius = (kPocketRing + kNumberRing) / 2 * wheelPanel_.rect.w / 2;
    view_.focus = wheelPanel_.toParent().apply(wheelPanel_.bounds().center() + polar(radius, angle_));
    // The number that it looks at stands upright.
    view_.rotation = -angle_;
}

}  // namespace casino::roulette
