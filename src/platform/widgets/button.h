// Buttons and check boxes. They show hover, pressed and disabled on the `Image` of their node, if it has one.
#pragma once

#include "platform/input/selectable.h"

namespace casino {

class Button : public Selectable {
public:
    explicit Button(Node& node);

    /// A click or tap, or Space while the button has the focus; only while it is interactable.
    Signal<> clicked;
    bool dimsWhenDisabled = true;

    void setInteractable(bool interactable) override;
    void click();

    void onSelect(bool) override { refreshLook(); }
    void onKey(const KeyPress& press) override;

private:
    void refreshLook();

    bool hovered_ = false;
    bool pressed_ = false;
};

class Toggle : public Button {
public:
    /// `mark` is shown while the toggle is on.
    Toggle(Node& node, Node& mark);

    /// Raised by every change, the program's included.
    Signal<bool> changed;

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    Node& mark_;
    bool on_ = false;
};

}  // namespace casino
