/*
 * Builds the menu, windows and alert box on one overlay or takes them ready made, and passes a
 * room's locks on to the menu's buttons.
 */
#include "shared/table/table_chrome.h"

namespace casino {

TableChrome::TableChrome(Node& overlay, const ChromeLook& look)
    : menu(addSlideMenu(overlay, look.menu)),
      windows(overlay, look.headings, look.rules),
      alertBox(addAlertBox(overlay, look.alert, look.alertTitle, look.alertLook)) {
    history.setSpacing(look.historySpacing);
}

TableChrome::TableChrome(SlideMenu& menu, const TableWindows& windows, AlertBox& alertBox)
    : menu(menu), windows(windows), alertBox(alertBox) {}

void TableChrome::closeMenu() const {
    if (!menu.isMenuClosed()) menu.close();
}

void TableChrome::lock(const Locks& locks) const {
    // Sets all four buttons, so it must come first: after the single locks it would free them
    // again.
    menu.setInteractable(!locks.leave);
    if (locks.history) menu.historybtn.setInteractable(false);
    if (locks.rules) menu.rulesbtn.setInteractable(false);
}

}  // namespace casino
