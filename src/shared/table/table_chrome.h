// What every table view holds on its room frame's overlay: the slide menu, the two windows it opens and the alert box.
#pragma once

#include <string>
#include <vector>

#include "shared/table/alert_box.h"
#include "shared/table/button_row.h"
#include "shared/table/slide_menu.h"
#include "shared/table/table_windows.h"

namespace casino {

/// What a room's chrome is built from.
struct ChromeLook {
    SlideMenuMotion menu;
    std::vector<std::string> headings;  ///< The history's.
    RoundHistory::Spacing historySpacing = RoundHistory::Spacing::Packed;
    Rules rules;
    Rect alert;
    std::string alertTitle = "Alert !";
    AlertLook alertLook;
};

/// The menu lies under the windows, and they under the alert box, so that an alert is read over an open window.
struct TableChrome {
    /// Adds the four to `overlay`, which must cover the stage, back to front.
    TableChrome(Node& overlay, const ChromeLook& look);
    /// Of parts already built, for a room that lays nodes of its own between them or puts them in another order.
    TableChrome(SlideMenu& menu, const TableWindows& windows, AlertBox& alertBox);

    SlideMenu& menu;
    const TableWindows windows;
    RoundHistory& history = windows.history;
    const RulesWindow& rules = windows.rules;
    AlertBox& alertBox;

    /// Slides the menu shut, unless it is shut already.
    void closeMenu() const;
    /// Leave locks the menu button and every tab with it; the others lock their own tab.
    void lock(const Locks& locks) const;
};

}  // namespace casino
