/*
 * Places the table's buttons from the right end of the bottom bar and shows which of them can be
 * used. `show` takes the round's permissions and passes each button to `present`, which takes it
 * out of the row or changes its look, as the room's style asks. The lead button is added later by
 * the caller, who must also bring it into view, because it starts hidden.
 */
#include "games/number_wheels/scene/button_row.h"

#include "platform/scene/engine.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {
namespace {

/// Counted from the right. The gaps leave room for a button to pulse.
Rect place(int slot) {
    // Slot 0 begins at x = 690 and slot 2 at 470; a step of 110 less a width of 94 leaves 16
    // between neighbours.
    return {690.0 - 110 * slot, 11, 94, 46};
}

/// Buttons that always stay cannot share the first place.
int rebetSlot(const Furniture& furniture, bool withLeadButton) {
    return withLeadButton && furniture.buttons == ButtonStyle::LightUp ? 1 : 0;
}

}  // namespace

ButtonRow::ButtonRow(Node& bottomBar, const Furniture& furniture, bool withLeadButton)
    : clearButton(addButton(bottomBar, "clearButton", place(rebetSlot(furniture, withLeadButton) + 2), "Clear")),
      doubleButton(addButton(bottomBar, "doubleButton", place(rebetSlot(furniture, withLeadButton) + 1), "Double")),
      rebetButton(addButton(bottomBar, "rebetButton", place(rebetSlot(furniture, withLeadButton)),
                            std::string(furniture.rebetCaption),
                            furniture.buttons == ButtonStyle::LightUp ? ButtonLook::Plain : ButtonLook::Primary)),
      bar_(bottomBar),
      style_(furniture.buttons),
      doublePulse_(doubleButton.node().attach<ButtonPulse>()) {}

Button& ButtonRow::addLeadButton(std::string name, std::string caption) {
    // Unless `rebetSlot` moved Rebet aside, this is Rebet's own place too, so the two must not be
    // visible together.
    Button& button = addButton(bar_, std::move(name), place(0), std::move(caption), ButtonLook::Primary);
    button.node().hide();
    return button;
}

void ButtonRow::show(const Controls& controls) {
    present(clearButton, controls.staked);
    present(doubleButton, controls.doubling);
    present(rebetButton, controls.rebet);
    // The pulse is left alone in this style, neither started nor stopped.
    if (style_ == ButtonStyle::LightUp) return;
    if (controls.doublePulses) {
        doublePulse_.start();
    } else {
        doublePulse_.stop();
    }
}

void ButtonRow::present(Button& button, bool usable) const {
    if (style_ == ButtonStyle::ComeAndGo) return button.node().setActive(usable);
    // A new sprite is made only when usability changes, not on each `show`.
    if (button.interactable() == usable) return;
    button.setInteractable(usable);
    button.node().component<Image>()->sprite =
        buttonSprite(button.node().rect.size(), usable ? ButtonLook::Lit : ButtonLook::Plain);
}

void SpinButtonTween::StartCoForTween() {
    pop_ = engine().scheduler().tween({.seconds = 0.75, .loops = 2}, [this](double t) {
        // The swing fades as t grows: the scale is 0.895 at t = 0.25, 1.035 at t = 0.75, and back
        // at 1 at the end.
        node().setScale(1 - 0.14 * (1 - t) * std::sin(radians(360 * t)));
    });
}

}  // namespace casino::number_wheels
