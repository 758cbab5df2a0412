// Pinch to zoom into a table, and drag with one finger to look around. Each sits on the node of a `Camera`.
#pragma once

#include "platform/scene/camera.h"

namespace casino {

class Label;

class ZoomLatest : public Component {
public:
    explicit ZoomLatest(Node& node);

    /// Touches are ignored while a game keeps this false.
    bool iswheelstopped = true;

    void ResetZoom();

private:
    void onUpdate(double frameTime) override;
    void pinch(double closedBy);
    Vec2 panLimits() const;
    void pan(Vec2 movement, double frameTime);

    Camera& cam_;
    Vec2 initialCamPosition_;
    double currentCamSize_;
    bool zoomed_ = false;
    Vec2 touchOffset_;
};

/// The older control, which also shows its state in three labels.
class ZoomOld : public Component {
public:
    explicit ZoomOld(Node& node);

    void CameraPosition();

private:
    void onUpdate(double frameTime) override;
    void pinch(double closedBy);

    Camera& cam_;
    Vec2 initialCamPos_;
    Vec2 offset_;  ///< Pitch and yaw.
    Vec2 limits_;
    bool zoomed_ = false;
    std::vector<Label*> debugLabels_;
};

/// A one-finger pan of the table's second camera, as far as the room's `CameraDrag` says (the special-American and
/// 12-number tables); elsewhere it does nothing.
class PinchZoomNew : public Component {
public:
    PinchZoomNew(Node& node, Camera& uiCamera) : Component(node), uiCamera_(uiCamera) {}

    void CameraPostion();

private:
    Camera& uiCamera_;
    double pitch_ = 0;
    double yaw_ = 0;  ///< Upwards.
};

}  // namespace casino
