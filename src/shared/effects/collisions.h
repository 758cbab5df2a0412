// Nodes that touch one another, and the two components that act on it.
#pragma once

#include "platform/scene/component.h"

namespace casino {

inline constexpr const char* kChipTag = "Chip";

/// Two shown nodes that both have one collide while their rectangles on the stage overlap.
class Collider2D : public Component {
public:
    using Component::Component;

    /// Both are raised in a physics step; `exited` also when the other node has gone.
    Signal<Node&> entered;
    Signal<> exited;

private:
    void onPhysicsStep() override;

    std::vector<Ref<Node>> touching_;
};

/// Any node with a `Collider2D` is a drop zone.
class DragAndDrop : public Component {
public:
    explicit DragAndDrop(Node& node);

    /// From now on the node follows the pointer.
    void startDrag();
    /// Over a drop zone the node becomes its child, and keeps its own coordinates; elsewhere it goes back.
    void endDrag();

private:
    void onUpdate(double frameTime) override;

    Vec2 startPosition_;
    bool isdragandDrop_ = false;
    Ref<Node> dropZone_;
};

/// Destroys every node tagged `kChipTag` that touches it.
struct CalculateBets : Component {
    explicit CalculateBets(Node& node);
};

}  // namespace casino
