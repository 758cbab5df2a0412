// The registry of a dice table's screen elements by name. A game's hooks show, hide, enable, word and colour its
// buttons and labels by the names of its element enumeration ("Btn_PlayGame", "Lbl_Balance"), which are the nodes' own
// names, and every click of a registered button reaches the table as that name.
#pragma once

#include <map>
#include <string>

#include "platform/core/signal.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino::dice {

/// A button, a label or a picture, or a node that has several of them: a button's text is its child "label".
class UiElement {
public:
    explicit UiElement(Node& node);

    Node& node() const { return *node_; }

    void SetActive(bool active) const { node_->setActive(active); }
    /// These do nothing to an element that lacks the part.
    void SetButtonEnabled(bool enabled) const;
    /// There is a button, and it is interactable.
    bool IsButtonEnabled() const;
    void SetText(std::string_view text) const;
    void SetTextColor(Color color) const;
    void SetSprite(Sprite sprite) const;
    void SetSpriteColor(Color color) const;

    Button* GetUiButton() const { return button_; }
    Label* GetUiLabel() const { return label_; }
    Sprite GetUiSprite() const { return image_ ? image_->sprite : nullptr; }

private:
    Node* node_;
    Button* button_;
    Label* label_;
    Image* image_;
};

class UiView : public Component {
public:
    using Component::Component;

    /// Every click of a registered button, as the element's name: the table's `OnButtonClicked`.
    Signal<std::string> clicked;

    /// Registers `node` under its own name; a second node of the same name takes the place of the first.
    UiElement& RegisterElement(Node& node);
    /// None for a name that no element bears (and a log line, once a name).
    const UiElement* GetUiElement(std::string_view name) const;
    int ElementsCount() const { return static_cast<int>(elements_.size()); }

    // By name; a name that no element bears does nothing and answers false.
    void SetElementActive(std::string_view name, bool active) const;
    void SetElementButtonEnabled(std::string_view name, bool enabled) const;
    bool IsElementButtonEnabled(std::string_view name) const;
    /// Shown, whether or not its button can be pressed.
    bool IsElementActive(std::string_view name) const;
    void SetElementSprite(std::string_view name, Sprite sprite) const;
    void SetElementSpriteColor(std::string_view name, Color color) const;
    void SetElementText(std::string_view name, std::string_view text) const;
    void SetElementTextColor(std::string_view name, Color color) const;

    /// Passes a name on as if its element had been clicked.
    void OnClicked(const std::string& elementid) { clicked.emit(elementid); }

private:
    std::map<std::string, UiElement, std::less<>> elements_;
    mutable std::map<std::string, bool, std::less<>> missing_;
};

}  // namespace casino::dice
