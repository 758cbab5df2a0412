// The base of buttons, toggles and text inputs: a control that can be switched off and can hold the keyboard focus.
#pragma once

#include "platform/scene/component.h"

namespace casino {

class Selectable : public Component {
public:
    using Component::Component;

    bool interactable() const { return interactable_; }
    virtual void setInteractable(bool interactable) { interactable_ = interactable; }
    bool isSelected() const;

    /// The nearest usable control in that direction on the screen, or none.
    Selectable* neighbour(Vec2 direction) const;
    /// The controls that are shown, interactable and not covered, in drawing order.
    static std::vector<Selectable*> usable(Engine& engine);

    virtual void onSelect(bool /*selected*/) {}
    virtual void onKey(const KeyPress&) {}
    virtual void onText(const std::string&) {}

protected:
    void onDisable() override;

private:
    bool interactable_ = true;
};

}  // namespace casino
