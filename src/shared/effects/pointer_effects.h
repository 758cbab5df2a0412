// Small components that turn pointer events into scale effects, or into events for a scene to bind.
#pragma once

#include "platform/scene/component.h"

namespace casino {

/// Enlarges `icon` while the pointer is over this node.
struct OnMouseHover : Component {
    OnMouseHover(Node& node, Node& icon);
};

/// Enlarges its own node under the pointer, until it is clicked or left.
struct MouseOver : Component {
    explicit MouseOver(Node& node);
};

struct RightClick : Component {
    explicit RightClick(Node& node);

    Signal<> rightClick;
};

/// A right double click raises both events, `rightClick` first.
struct ClickEventHandler : RightClick {
    explicit ClickEventHandler(Node& node);

    Signal<> doubleClick;
};

/// Tells the whole app that the pointer has come over, or left, a kind of numbers.
class OnHoverEvent : public Component {
public:
    enum class NumType { EVEN, ODD, BLACK, RED, ZERO };

    /// `engine.shared<OnHoverEvent::Events>()`; each carries `isOver`.
    struct Events {
        Signal<bool> evenMouseHover;
        Signal<bool> oddMouseHover;
        Signal<bool> blackMouseHover;
        Signal<bool> redNumMouseHover;
        Signal<bool> zeroMouseHover;
    };

    OnHoverEvent(Node& node, NumType numTypes);

    void OnHover(bool isOver);

private:
    NumType numTypes_;
};

}  // namespace casino
