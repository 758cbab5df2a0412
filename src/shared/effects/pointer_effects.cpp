/*
 * Handlers bound in the constructors answer a node's pointer signals. Some set a fixed scale, the
 * others emit a signal for whoever has bound it. OnHover sends its flag through one Events object
 * shared by the engine, so nodes of the same number type report on the same signal.
 */
#include "shared/effects/pointer_effects.h"

#include "platform/scene/engine.h"

namespace casino {

OnMouseHover::OnMouseHover(Node& node, Node& icon) : Component(node) {
    listen(node.pointer().entered, [&icon] { icon.setScale(1.3); });
    listen(node.pointer().exited, [&icon] { icon.setScale(1); });
}

MouseOver::MouseOver(Node& node) : Component(node) {
    listen(node.pointer().entered, [&node] { node.setScale(1.2); });
    listen(node.pointer().exited, [&node] { node.setScale(1); });
    // After a click the pointer is still over the node, which stays at scale 1 until it is left
    // and entered again.
    listen(node.pointer().clicked, [&node] { node.setScale(1); });
}

RightClick::RightClick(Node& node) : Component(node) {
    listen(node.pointer().rightClicked, [this] { rightClick.emit(); });
}

ClickEventHandler::ClickEventHandler(Node& node) : RightClick(node) {
    const auto onClick = [this](const PointerEvent& event) {
        if (event.clickCount == 2) doubleClick.emit();
    };
    listen(node.pointer().clicked, onClick);
    // The base constructor has already bound its own handler to rightClicked, which puts it ahead
    // of this one.
    listen(node.pointer().rightClicked, onClick);
}

OnHoverEvent::OnHoverEvent(Node& node, NumType numTypes) : Component(node), numTypes_(numTypes) {
    listen(node.pointer().entered, [this] { OnHover(true); });
    listen(node.pointer().exited, [this] { OnHover(false); });
}

void OnHoverEvent::OnHover(bool isOver) {
    const Events& events = engine().shared<Events>();
    switch (numTypes_) {
        case NumType::EVEN: events.evenMouseHover.emit(isOver); break;
        case NumType::ODD: events.oddMouseHover.emit(isOver); break;
        case NumType::BLACK: events.blackMouseHover.emit(isOver); break;
        case NumType::RED: events.redNumMouseHover.emit(isOver); break;
        case NumType::ZERO: events.zeroMouseHover.emit(isOver); break;
    }
}

}  // namespace casino
