/*
 * Turns pointer, key and focus events into two flags and the clicked signal, and derives the look
 * from that state whenever it changes. Toggle listens to its own clicked signal to flip itself.
 */
#include "platform/widgets/button.h"

#include "platform/widgets/image.h"

namespace casino {

Button::Button(Node& node) : Selectable(node) {
    const auto setting = [this](bool& flag, bool value) {
        // flag refers to a member of the button, so the reference stays good after the constructor
        // returns.
        return [this, &flag, value] {
            flag = value;
            refreshLook();
        };
    };
    PointerSignals& pointer = node.pointer();
    listen(pointer.entered, setting(hovered_, true));
    listen(pointer.exited, setting(hovered_, false));
    listen(pointer.pressed, setting(pressed_, true));
    listen(pointer.released, setting(pressed_, false));
    listen(pointer.clicked, [this] { click(); });
}

void Button::setInteractable(bool interactable) {
    // refreshLook() reads interactable(), so the base goes first.
    Selectable::setInteractable(interactable);
    refreshLook();
}

void Button::click() {
    if (interactable()) clicked.emit();
}

void Button::onKey(const KeyPress& press) {
    if (press.key == Key::Space && !press.repeat) click();
}

void Button::refreshLook() {
    constexpr Color kDisabled{0.6, 0.6, 0.6, 0.6};
    constexpr Color kPressed{0.72, 0.72, 0.72};
    if (interactable()) {
        // Held down with the pointer outside, the button looks unpressed.
        node().tint = pressed_ && hovered_ ? kPressed : kWhite;
    } else {
        node().tint = dimsWhenDisabled ? kDisabled : kWhite;
    }
    if (auto* image = node().component<Image>()) {
        image->highlight = interactable() && !pressed_ && (hovered_ || isSelected()) ? 0.14 : 0;
    }
}

Toggle::Toggle(Node& node, Node& mark) : Button(node), mark_(mark) {
    mark_.hide();
    listen(clicked, [this] { setOn(!on_); });
}

void Toggle::setOn(bool on) {
    // on_ is new before the signal goes out, so a listener that sets the same value again ends
    // here.
    if (std::exchange(on_, on) == on) return;
    mark_.setActive(on);
    changed.emit(on);
}

}  // namespace casino
