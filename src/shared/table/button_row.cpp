/*
 * Builds the bottom bar's buttons and shows them as a `Controls` value says. Clear, Double, the
 * leads and Rebet are created in that order, which sets how they overlap. After that `show` is the
 * one entry for state: it presents the three fixed buttons by the row's style, switches the leads
 * that are tied to a field, and runs Double's pulse.
 */
#include "shared/table/button_row.h"

#include <algorithm>

#include "shared/ui/controls.h"

namespace casino {
namespace {

/// Rebet and Double are nearest to the leads.
Button& addAt(Node& bar, std::string name, int fromRight, std::string caption, ButtonLook look = ButtonLook::Plain) {
    return addButton(bar, std::move(name), ButtonRow::slot(fromRight), std::move(caption), look);
}

void makeBlink(Node& button) {
    auto& blink =
        button.attach<BlinkEffect>(makeSprite(button.rect.size(), [size = button.rect.size()](Canvas& canvas) {
            canvas.fill(Path::roundRect(Rect::ofSize(size).inset(1), 11), theme::kGoldLight.lighter(0.4));
        }));
    blink.m_autoBlink = true;
    blink.m_blinkTime = 0.2;
    button.attach<tweenButton>(true);
}

}  // namespace

// Places count from the right: with a rebetSlot of 1, Rebet stands at x 580, Double at 470 and
// Clear at 360.
ButtonRow::ButtonRow(Node& bottomBar, const ButtonRowLook& look, std::initializer_list<Lead> leads)
    : bar_(bottomBar),
      clearButton(addAt(bottomBar, "clearButton", look.rebetSlot + 2, "Clear")),
      doubleButton(addAt(bottomBar, "doubleButton", look.rebetSlot + 1, "Double")),
      rebetButton([&]() -> Button& {
          // Done inside Rebet's initializer so that the leads join the bar after Double and before
          // Rebet.
          for (const Lead& lead : leads) addLead(lead);
          return addAt(bottomBar, "rebetButton", look.rebetSlot, std::string(look.rebetCaption),
                       look.style == ButtonStyle::LightUp ? ButtonLook::Plain : ButtonLook::Primary);
      }()),
      style_(look.style),
      doublePulse_(doubleButton.node().attach<ButtonPulse>()) {
    if (look.rebetBlinks) makeBlink(rebetButton.node());
}

Button& ButtonRow::addLead(const Lead& lead) {
    Button& button = addButton(bar_, lead.name, lead.place, lead.caption, ButtonLook::Primary);
    button.node().hide();
    leads_.push_back({&button, lead.shownBy});
    return button;
}

// `name` must be that of a lead already added; if two share a name, the first one added is
// returned.
Button& ButtonRow::lead(std::string_view name) const {
    const auto shown =
        std::ranges::find_if(leads_, [&](const Shown& lead) { return lead.button->node().name == name; });
    return *shown->button;
}

Button& ButtonRow::addLeadButton(std::string name, std::string caption) {
    return addLead({.name = std::move(name), .caption = std::move(caption)});
}

void ButtonRow::show(const Controls& controls) {
    present(clearButton, controls.clear);
    present(doubleButton, controls.doubling);
    present(rebetButton, controls.rebet);
    for (const Shown& lead : leads_) {
        // `lead.shownBy` is a pointer to a member, and `.*` reads that field of `controls`. A lead
        // without one is left as the round driver set it.
        if (lead.shownBy) lead.button->node().setActive(controls.*lead.shownBy);
    }
    // Lit buttons do not pulse, so the pulse is left alone in this style.
    if (style_ == ButtonStyle::LightUp) return;
    if (controls.doublePulses) {
        doublePulse_.start();
    } else {
        doublePulse_.stop();
    }
}

void ButtonRow::present(Button& button, bool usable) const {
    if (style_ == ButtonStyle::ComeAndGo) return button.node().setActive(usable);
    // Without a change there is nothing to redraw, which saves making a sprite on each `show`.
    if (button.interactable() == usable) return;
    button.setInteractable(usable);
    button.node().component<Image>()->sprite =
        buttonSprite(button.node().rect.size(), usable ? ButtonLook::Lit : ButtonLook::Plain);
}

}  // namespace casino
