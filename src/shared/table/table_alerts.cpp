#include "shared/table/table_alerts.h"

namespace casino {

void TableAlerts::ShowAlert(std::string_view message, AlertKind kind) {
    if (rules_.ownTimes) return showWithOwnTime(message, kind);
    if (closing_ || message.empty() || (bMsgDirty_ && rules_.winner == AlertRules::Winner::First)) return;
    showLasting(message);
    kind_ = kind;
    alertBoxHiding_ = box_.hideAfter(rules_.seconds, [this] { release(); });
}

void TableAlerts::showWithOwnTime(std::string_view message, AlertKind kind) {
    // A prompt that the clock repeats in every step is timed from its first showing.
    const bool repeated = box_.message() == message && alertBoxHiding_.running();
    box_.show(message);
    kind_ = kind;
    if (kind == AlertKind::Network) {
        if (exits_.toLogin) exits_.toLogin();
    } else if (kind == AlertKind::Leave) {
        if (!toLobby_.running()) toLobby_ = box_.hideAfter(exits_.seconds, exits_.toLobby);
    } else if (!repeated) {
        alertBoxHiding_ = box_.hideAfter(rules_.seconds);
    }
}

void TableAlerts::showLasting(std::string_view message) {
    if (closing_) return;
    alertBoxHiding_.stop();
    box_.show(message);
    kind_ = AlertKind::Prompt;
    bMsgDirty_ = true;
}

void TableAlerts::showLast(std::string_view message) {
    showLasting(message);
    closing_ = true;
}

void TableAlerts::HideAlertBox() {
    if (closing_) return;
    alertBoxHiding_.stop();
    box_.hide();
    release();
}

void TableAlerts::makeWayForChip() {
    if (box_.isShown() && (rules_.chipDismissesAny || kind_ == AlertKind::ChipLimit)) HideAlertBox();
}

void TableAlerts::makeWayForWin() {
    if (!rules_.yieldsToWin) return;
    HideAlertBox();
    bMsgDirty_ = true;
}

}  // namespace casino
