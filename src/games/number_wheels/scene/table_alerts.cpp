/*
 * Decides whether a message may take the alert box, using two flags: `bMsgDirty_` marks a message
 * that holds its place, and `closing_` shuts out all later changes.
 */
#include "games/number_wheels/scene/table_alerts.h"

namespace casino::number_wheels {

void TableAlerts::ShowAlert(std::string_view message, Kind kind) {
    if (closing_ || message.empty() || (bMsgDirty_ && rules_.winner == AlertRules::Winner::First)) return;
    showLasting(message);
    // Set after `showLasting`, which resets the kind to `Prompt`.
    alertType_ = kind;
    alertBoxHiding_ = box_.hideAfter(rules_.seconds, [this] { release(); });
}

void TableAlerts::showLasting(std::string_view message) {
    if (closing_) return;
    alertBoxHiding_.stop();
    box_.show(message);
    alertType_ = Kind::Prompt;
    bMsgDirty_ = true;
}

void TableAlerts::showLast(std::string_view message) {
    showLasting(message);
    // Set last, or `showLasting` would refuse this very message.
    closing_ = true;
}

void TableAlerts::HideAlertBox() {
    if (closing_) return;
    alertBoxHiding_.stop();
    box_.hide();
    release();
}

void TableAlerts::makeWayForChip() {
    if (box_.isShown() && (rules_.chipDismissesAny || alertType_ == Kind::ChipLimit)) HideAlertBox();
}

void TableAlerts::makeWayForWin() {
    if (!rules_.yieldsToWin) return;
    HideAlertBox();
    // `HideAlertBox` has just released the place, so it is claimed again for the win screen.
    bMsgDirty_ = true;
}

}  // namespace casino::number_wheels
