/*
 * Finds a table's screen elements by name and passes changes on to their parts. Registration
 * stores an element and ties its button's click to the view's signal; the calls by name then go
 * through one lookup, which yields null for an unknown name, so each caller tests it first.
 */
#include "games/dice/view/ui_view.h"

#include "platform/core/log.h"

namespace casino::dice {
namespace {

// The node's own label wins over the child's; null if neither exists.
Label* labelOf(Node& node) {
    if (auto* label = node.component<Label>()) return label;
    Node* child = node.find("label");
    return child ? child->component<Label>() : nullptr;
}

}  // namespace

// The parts are looked up once, here, so a component added to the node later goes unnoticed.
UiElement::UiElement(Node& node)
    : node_(&node), button_(node.component<Button>()), label_(labelOf(node)), image_(node.component<Image>()) {}

// Const because the change lands in the node's button, not in this object; that lets the view work
// through const pointers.
void UiElement::SetButtonEnabled(bool enabled) const {
    if (button_) button_->setInteractable(enabled);
}

bool UiElement::IsButtonEnabled() const {
    return button_ && button_->interactable();
}

void UiElement::SetText(std::string_view text) const {
    if (label_) label_->setText(text);
}

void UiElement::SetTextColor(Color color) const {
    if (label_) label_->setColor(color);
}

void UiElement::SetSprite(Sprite sprite) const {
    if (image_) image_->sprite = std::move(sprite);
}

void UiElement::SetSpriteColor(Color color) const {
    if (image_) image_->color = color;
}

UiElement& UiView::RegisterElement(Node& node) {
    // A repeated name is overwritten in place, so a pointer handed out earlier for it now leads to
    // the new node.
    const auto [at, added] = elements_.insert_or_assign(node.name, UiElement(node));
    if (Button* button = at->second.GetUiButton()) {
        // The handler holds its own copy of the name, so clicks keep reporting the name used at
        // registration.
        listen(button->clicked, [this, name = node.name] { clicked.emit(name); });
    }
    return at->second;
}

const UiElement* UiView::GetUiElement(std::string_view name) const {
    const auto found = elements_.find(name);
    if (found != elements_.end()) return &found->second;
    // The emplace succeeds only the first time a name is missed, which keeps repeated calls from
    // flooding the log.
    if (missing_.emplace(std::string(name), true).second) logError("No element is named " + std::string(name));
    return nullptr;
}

void UiView::SetElementActive(std::string_view name, bool active) const {
    if (const UiElement* element = GetUiElement(name)) element->SetActive(active);
}

void UiView::SetElementButtonEnabled(std::string_view name, bool enabled) const {
    if (const UiElement* element = GetUiElement(name)) element->SetButtonEnabled(enabled);
}

bool UiView::IsElementButtonEnabled(std::string_view name) const {
    const UiElement* element = GetUiElement(name);
    return element && element->IsButtonEnabled();
}

bool UiView::IsElementActive(std::string_view name) const {
    const UiElement* element = GetUiElement(name);
    return element && element->node().isActive();
}

void UiView::SetElementSprite(std::string_view name, Sprite sprite) const {
    if (const UiElement* element = GetUiElement(name)) element->SetSprite(std::move(sprite));
}

void UiView::SetElementSpriteColor(std::string_view name, Color color) const {
    if (const UiElement* element = GetUiElement(name)) element->SetSpriteColor(color);
}

void UiView::SetElementText(std::string_view name, std::string_view text) const {
    if (const UiElement* element = GetUiElement(name)) element->SetText(text);
}

void UiView::SetElementTextColor(std::string_view name, Color color) const {
    if (const UiElement* element = GetUiElement(name)) element->SetTextColor(color);
}

}  // namespace casino::dice
