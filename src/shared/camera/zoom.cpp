/*
 * Moves cameras by touch, with two fingers to zoom and one to pan. `ZoomLatest` and `ZoomOld` read
 * the touches on each update; a smaller orthographic size is a closer view, and panning works only
 * while they count as zoomed. Both remember where the camera stood at the start and go back there
 * when the zoom ends. `PinchZoomNew` moves its camera within fixed limits that depend on the
 * room's traits.
 */
#include "shared/camera/zoom.h"

#include <fmt/core.h>

#include "platform/scene/engine.h"
#include "platform/widgets/label.h"
#include "session/room_traits.h"

namespace casino {
namespace {

constexpr double kDeepestSize = 0.5;
constexpr double kFullSize = 1;
constexpr double kOrthoZoomSpeed = 0.05;

/// The marks of the room that the scene shows.
RoomTraits sceneTraits(Engine& engine) {
    return engine.shared<RoomTraitsByName>().of(engine.activeScene());
}

/// By how many pixels two fingers have come closer since the last frame.
double closing(const std::vector<Touch>& touches) {
    // Needs two touches. Taking each delta from its position gives the earlier distance: fingers
    // now 100 apart that each moved 5 inwards were 110 apart, so the result is 10. Spreading gives
    // a negative value.
    const Vec2 apart = touches[0].position - touches[1].position;
    return (apart - touches[0].delta + touches[1].delta).length() - apart.length();
}

Vec2 clamped(Vec2 offset, Vec2 limits) {
    // `std::clamp` needs its lower bound first, so the limits' signs are dropped.
    return {std::clamp(offset.x, -std::abs(limits.x), std::abs(limits.x)),
            std::clamp(offset.y, -std::abs(limits.y), std::abs(limits.y))};
}

/// The first finger's movement, at the speed of the older controls.
Vec2 slowDrag(Engine& engine) {
    const auto touches = engine.input().touches();
    return touches.empty() ? Vec2{} : touches[0].delta * 0.5 * engine.clock().frameTime;
}

}  // namespace

// The node must already have a camera, and its position at this moment is the one that a reset
// returns to.
ZoomLatest::ZoomLatest(Node& node)
    : Component(node),
      cam_(*node.component<Camera>()),
      initialCamPosition_(cam_.position()),
      currentCamSize_(cam_.orthographicSize()) {}

void ZoomLatest::ResetZoom() {
    zoomed_ = false;
    currentCamSize_ = kFullSize;
    cam_.setOrthographicSize(kFullSize);
    cam_.setPosition(initialCamPosition_);
}

void ZoomLatest::onUpdate(double frameTime) {
    // Touches are left alone until the wheel has stopped.
    if (!iswheelstopped) return;
    const auto touches = engine().input().touches();
    if (touches.size() == 2) pinch(closing(touches));
    if (touches.size() == 1 && zoomed_) pan(touches[0].delta, frameTime);
}

void ZoomLatest::pinch(double closedBy) {
    // Each pixel counts for 0.05, so spreading by 10 goes all the way from 1 to 0.5.
    currentCamSize_ = std::clamp(currentCamSize_ + closedBy * kOrthoZoomSpeed, kDeepestSize, kFullSize);
    cam_.setOrthographicSize(currentCamSize_);
    zoomed_ = currentCamSize_ < kFullSize - 0.1;
    if (zoomed_) return;
    currentCamSize_ = kFullSize;
    cam_.setPosition(initialCamPosition_);
}

Vec2 ZoomLatest::panLimits() const {
    const double depth = kFullSize - currentCamSize_;
    const bool tight = sceneTraits(engine()).shortPan;
    if (!tight) logDebug("Special LimitY");
    // The closer the view, the further it may move: at size 0.6 and an aspect of 1.6, by 0.64
    // sideways, and by 0.4 or 0.52 up and down.
    return {depth * engine().aspect(), tight ? depth : depth * 1.3};
}

void ZoomLatest::pan(Vec2 movement, double frameTime) {
    touchOffset_ = clamped(touchOffset_ + movement * kOrthoZoomSpeed * frameTime, panLimits());
    // The camera goes against the finger, so the picture follows it. Each frame covers a tenth of
    // the way left, which smooths the movement.
    cam_.setPosition(lerp(cam_.position(), touchOffset_ * -1, 2 * kOrthoZoomSpeed));
}

ZoomOld::ZoomOld(Node& node) : Component(node), cam_(*node.component<Camera>()), initialCamPos_(cam_.position()) {
    // `onUpdate` writes to these three by index.
    for (const double x : {20, 120, 240}) {
        debugLabels_.push_back(
            &addLabel(*node.parent(), "zoomState", {x, 40, 100, 50}, "", {.size = 12, .wrap = true}));
    }
}

void ZoomOld::CameraPosition() {
    const Vec2 drag = slowDrag(engine());
    if (drag == Vec2{}) return;
    offset_ = clamped(offset_ + drag, limits_ + initialCamPos_);
    cam_.setPosition(offset_ * -1);
}

void ZoomOld::onUpdate(double) {
    const auto touches = engine().input().touches();
    if (touches.size() == 1 && zoomed_) CameraPosition();
    // Two resting fingers change nothing, so the pinch is skipped for them.
    if (touches.size() == 2 && closing(touches) != 0) pinch(closing(touches));
    debugLabels_[0]->setText(fmt::format("m_bZoom:{}", zoomed_));
    debugLabels_[1]->setText(fmt::format("cam position:({:.1f}, {:.1f})", cam_.position().x, cam_.position().y));
    debugLabels_[2]->setText(fmt::format("yaw: {:g} , and pitch:{:g}", offset_.y, offset_.x));
}

void ZoomOld::pinch(double closedBy) {
    const double size = std::max(cam_.orthographicSize() + closedBy * 0.1, kDeepestSize);
    // Any size above 0.8 returns to full size. From 1, a spread of 3 pixels gives 0.7 and zooms,
    // while 1 pixel gives 0.9 and does not.
    zoomed_ = size <= 0.8;
    cam_.setOrthographicSize(zoomed_ ? size : kFullSize);
    if (zoomed_) {
        limits_ = {(1 - size) * engine().aspect(), 1.2 - size};
    } else {
        // Clearing the offset lets the next zoom start from the middle, not from where the last
        // one was dragged.
        offset_ = limits_ = {};
        cam_.setPosition(initialCamPos_);
    }
}

void PinchZoomNew::CameraPostion() {
    const CameraDrag drag = sceneTraits(engine()).cameraDrag;
    if (drag == CameraDrag::None) return;
    const bool tall = drag == CameraDrag::TallBoard;
    const Vec2 moved = slowDrag(engine());
    pitch_ = std::clamp(pitch_ + moved.x, -0.65, 0.65);
    // `yaw_` is the vertical offset and `pitch_` the sideways one. The clamp also runs without any
    // movement, so a tall board's view is brought up to at least 2 by the first call.
    yaw_ = tall ? std::clamp(yaw_ - moved.y, 2.0, 2.75) : std::clamp(yaw_ - moved.y, -0.5, 0.5);
    uiCamera_.setPosition({-pitch_, yaw_});
}

}  // namespace casino
