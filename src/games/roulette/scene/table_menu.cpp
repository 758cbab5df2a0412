/*
 * Gives one interface to the history, rules and leave buttons, whether the room keeps them in a
 * slide menu or on the bar, and opens the windows behind them. The constructor chooses the set
 * once; the accessors and lock then work through the stored pointers without asking which it was.
 */
#include "games/roulette/scene/table_menu.h"

#include "games/roulette/scene/rules_text.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "platform/widgets/layout.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"

namespace casino::roulette {
namespace {

// placesLeft counts steps of 48 to the left of the menu button's centre: Leave sits on it, Rules
// 48 and History 96 beside it.
Button* addBarButton(Node& parent, const std::string& name, int placesLeft, Icon icon) {
    Button& button =
        addIconButton(parent, "Button" + name, kMenuButtonCenter - Vec2{48.0 * placesLeft, 0}, icon, ButtonLook::Bare);
    button.node().attach<PointerTooltip>(*addTooltip(parent, {72, 26}, name).node().parent());
    button.node().attach<KeepToSide>(ScreenSide::Right);
    return &button;
}

// The order history, rules, leave is fixed, because the accessors pick the buttons by index.
std::array<Button*, 3> menuButtons(Node& parent, SlideMenu* menu) {
    if (menu) return {&menu->historybtn, &menu->rulesbtn, &menu->closebtn};
    return {addBarButton(parent, "History", 2, Icon::History), addBarButton(parent, "Rules", 1, Icon::Rules),
            addBarButton(parent, "Leave", 0, Icon::Leave)};
}

void setUsable(Button& button, bool usable) {
    // Locks are set again on each show of the table, so an unchanged button is left alone.
    if (button.interactable() != usable) button.setInteractable(usable);
}

}  // namespace

// slideMenu_ is declared before buttons_, and so is ready when menuButtons reads it. The room is
// kept by reference and must outlive the menu.
TableMenu::TableMenu(Node& node, const RouletteRoom& room)
    : Component(node),
      room_(room),
      slideMenu_(room.furniture.slideMenu ? &node.add("slideMenu").attach<SlideMenu>(*room.furniture.slideMenu)
                                          : nullptr),
      buttons_(menuButtons(node, slideMenu_)),
      windows_(node, {"BALL", "PLAY", "WON", "ROUND", "HAND ID"}, rulesOf(room)) {
    windows_.history.setSpacing(RoundHistory::Spacing::BlankAround);
    windows_.onClose(*this, [this] { closeWindows(); });
}

void TableMenu::ShowHistory() {
    windows_.openHistory();
}

void TableMenu::ShowRules() {
    windows_.openRules();
    if (!room_.furniture.payoutsFromServer) return;
    // Read anew at each opening, so the window shows the details held at that moment. The rows
    // must match those of rulesOf in number and order; at() throws if there are too few labels.
    const auto payouts = serverPayouts(*room_.layout, engine().shared<WheelGamesPayoutDetails>());
    for (std::size_t i = 0; i < payouts.size(); ++i) windows_.rules.payoutLabels.at(i)->setText(payouts[i].returns);
}

void TableMenu::close() {
    if (slideMenu_) slideMenu_->close();
}

void TableMenu::lock(Locks locks) {
    setUsable(historyButton(), !locks.history);
    setUsable(rulesButton(), !locks.rules);
    setUsable(leaveButton(), !locks.leave);
    if (slideMenu_) setUsable(slideMenu_->menuButton, !locks.leave);
}

void TableMenu::addHistoryRow(const std::string& ball, double play, const std::string& won, const std::string& handid) {
    // The round number is counted before the row goes in, so an empty history starts with 1.
    windows_.history.addRow(
        {ball, formatPlainAmount(play), won, std::to_string(windows_.history.rows().size() + 1), handid});
}

}  // namespace casino::roulette
