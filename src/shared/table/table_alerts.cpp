/*
 * Decides which message is up and when it goes, with `bMsgDirty_` as the turn that messages and
 * win screens share and `shown_` as the display last written to. In most rooms a message goes
 * through `showFor`, which drops it or shows it and starts the time that gives the turn back. With
 * `ownTimes` the box is written directly, and the turn is neither asked for nor taken.
 */
#include "shared/table/table_alerts.h"

namespace casino {

void TableAlerts::ShowAlert(std::string_view message, AlertKind kind) {
    if (rules_.ownTimes) return showWithOwnTime(message, kind);
    showOn(box_, message, kind);
}

void TableAlerts::ShowAlert(std::string_view message, double seconds) {
    showFor(box_, message, AlertKind::Prompt, seconds);
}

void TableAlerts::showOn(AlertBox& display, std::string_view message, AlertKind kind) {
    showFor(display, message, kind, rules_.seconds);
}

void TableAlerts::showFor(AlertBox& display, std::string_view message, AlertKind kind, double seconds) {
    // With `Winner::First`, a message that comes while the turn is held is dropped, not queued.
    if (closing_ || message.empty() || (bMsgDirty_ && rules_.winner == AlertRules::Winner::First)) return;
    showLasting(display, message);
    // Set after `showLasting`, which puts the kind back to `Prompt`; the other way round,
    // `makeWayForChip` would not know a chip limit message.
    kind_ = kind;
    alertBoxHiding_ = display.hideAfter(seconds, [this] { release(); });
}

TableAlerts::~TableAlerts() {
    alertBoxHiding_.stop();
    toLobby_.stop();
}

void TableAlerts::showWithOwnTime(std::string_view message, AlertKind kind) {
    if (kind == AlertKind::Leave) return showLeaving(message);
    // A prompt that the clock repeats in every step is timed from its first showing.
    const bool repeated = box_.message() == message && alertBoxHiding_.running();
    box_.show(message);
    kind_ = kind;
    if (kind == AlertKind::Network) {
        if (exits_.toLogin) exits_.toLogin();
    } else if (!repeated) {
        alertBoxHiding_ = box_.hideAfter(rules_.seconds);
    }
}

void TableAlerts::showLeaving(std::string_view message) {
    box_.show(message);
    kind_ = AlertKind::Leave;
    // A repeat changes the text and not the moment: with 3 seconds set, one shown again at second
    // 2 still leads to the lobby at 3.
    if (!toLobby_.running()) toLobby_ = box_.hideAfter(exits_.seconds, exits_.toLobby);
}

void TableAlerts::showLasting(std::string_view message) {
    showLasting(box_, message);
}

void TableAlerts::showLasting(AlertBox& display, std::string_view message) {
    if (closing_) return;
    // Left running, the earlier message's time would hide this one too soon and release its turn.
    alertBoxHiding_.stop();
    if (shown_ != &display) shown_->hide();
    shown_ = &display;
    display.show(message);
    kind_ = AlertKind::Prompt;
    bMsgDirty_ = true;
}

void TableAlerts::showAside(std::string_view message) {
    if (closing_) return;
    if (shown_ != &box_) shown_->hide();
    shown_ = &box_;
    box_.show(message);
}

void TableAlerts::showLast(std::string_view message) {
    showLasting(message);
    closing_ = true;
}

void TableAlerts::HideAlertBox() {
    if (closing_) return;
    alertBoxHiding_.stop();
    shown_->hide();
    release();
}

void TableAlerts::makeWayForChip() {
    if (shown_ == &box_ && box_.isShown() && (rules_.chipDismissesAny || kind_ == AlertKind::ChipLimit)) HideAlertBox();
}

void TableAlerts::makeWayForWin() {
    if (!rules_.yieldsToWin) return;
    HideAlertBox();
    // Comes after `HideAlertBox`, whose `release` would clear it again.
    bMsgDirty_ = true;
}

}  // namespace casino
