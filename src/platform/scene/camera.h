// Zoom and pan of everything below a node.
#pragma once

#include "platform/scene/component.h"

namespace casino {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Sits on a node that covers the stage. Its unit is half the stage's height, and y runs down.
class Camera : public Component {
public:
    using Component::Component;

    /// Half the height of what is seen: 1 is the full view, 0.5 magnifies twice.
    double orthographicSize() const { return size_; }
    void setOrthographicSize(double size) { look(position_, size); }

    /// The point in the middle of the view, from the middle of the stage.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { look(position, size_); }

private:
    void look(Vec2 position, double size) {
        position_ = position;
        size_ = size;
        node().setScale(1 / size);
        node().setCenter(kStage.center() - position * (kStage.h / 2 / size));
    }

    Vec2 position_;
    double size_ = 1;
};

}  // namespace casino
