/*
 * Runs the alerts and the win and loser screens on one shared turn, `dirty_`, and a set of
 * countdowns. Showing something starts a countdown, and `advance` is what later hides it, frees
 * the turn, calls back or leaves the room. Texts that go straight through `showText` neither ask
 * for the turn nor take it.
 */
#include "games/dice/board/message_area.h"

#include "shared/table/game_room.h"

namespace casino::dice {
namespace {

/// Counts `left` down by `seconds`; true once, as it runs out.
bool runsOut(std::optional<double>& left, double seconds) {
    if (!left) return false;
    *left -= seconds;
    // Repeated subtraction can leave a tiny remainder where zero is meant; the tolerance spares
    // the countdown an extra step.
    if (*left > 1e-9) return false;
    left.reset();
    return true;
}

/// How long a typed alert stays before it leads on.
constexpr double kTypedSeconds = 3;

}  // namespace

MessageArea::MessageArea(BoardScreen& screen, BoardLink& link, const MessageRules& rules,
                         std::function<void()> winEnded, std::function<void()> loserEnded)
    : screen_(screen), link_(link), rules_(rules), winEnded_(std::move(winEnded)), loserEnded_(std::move(loserEnded)) {}

void MessageArea::showText(std::string_view text) {
    alert_ = std::string(text);
    screen_.showAlert(text);
}

void MessageArea::ShowAlert(std::string_view text, bool permanent) {
    // A passing alert that finds the turn taken is dropped, not queued; a lasting one replaces
    // what is there.
    if (!permanent && dirty_) return;
    dirty_ = true;
    showText(text);
    if (!permanent) {
        alertLeft_ = rules_.alertSeconds;
        return;
    }
    // The countdown of a passing alert would otherwise take down the lasting one that replaced it.
    alertLeft_.reset();
    // However often the lasting alert is asked for, the table is left once.
    if (rules_.lastingLeavesAfter > 0 && !leaveLeft_) leaveLeft_ = rules_.lastingLeavesAfter;
}

void MessageArea::showAlertBox(std::string_view text, int type) {
    if (!rules_.typedAlerts) return;
    showText(text);
    switch (static_cast<AlertType>(type)) {
        case AlertType::Leave:
            if (!leaveLeft_) leaveLeft_ = kTypedSeconds;
            break;
        case AlertType::Network: link_.returnToLogin(kTypedSeconds); break;
        case AlertType::Passing: alertLeft_ = rules_.alertSeconds; break;
        default: break;
    }
}

// Hides the text and frees the turn, where `hideAlertBox` leaves the turn as it is. A leave
// countdown keeps running through both.
void MessageArea::HideAlertBox() {
    hideAlertBox();
    dirty_ = false;
    alertLeft_.reset();
}

void MessageArea::hideAlertBox() {
    alert_.reset();
    screen_.hideAlert();
}

void MessageArea::stopAlertForPlay() {
    alertLeft_.reset();
    HideAlertBox();
}

void MessageArea::ShowWinningScreen(std::string_view text) {
    if (dirty_) HideAlertBox();
    dirty_ = true;
    // A release still pending from an earlier screen would free the turn while this one stands.
    releaseLeft_.reset();
    screen_.showWinScreen(text);
    winLeft_ = rules_.screenSeconds;
}

void MessageArea::ShowLoosingScreen(std::string_view text) {
    if (!rules_.loserScreen) return;
    if (dirty_) HideAlertBox();
    dirty_ = true;
    releaseLeft_.reset();
    screen_.showLoserScreen(text);
    loserLeft_ = rules_.screenSeconds;
}

void MessageArea::networkLost() {
    switch (rules_.network) {
        case NetworkRoad::LoginAfter:
            showText(kNetworkAlert);
            link_.returnToLogin(rules_.networkSeconds);
            break;
        case NetworkRoad::LoginAtOnce:
            ShowAlert(kNetworkAlert, true);
            link_.returnToLogin(0);
            break;
        case NetworkRoad::AlertOnly:
            showText(kNetworkAlert);
            // Further calls during the countdown show the text again but do not extend its time.
            if (!networkLeft_) networkLeft_ = rules_.networkSeconds;
            break;
    }
}

void MessageArea::release() {
    releaseLeft_ = rules_.releaseSeconds;
}

void MessageArea::advance(double seconds) {
    if (runsOut(alertLeft_, seconds)) HideAlertBox();
    if (runsOut(networkLeft_, seconds)) HideAlertBox();
    // Checked before the screens, so a release that starts below loses none of this step: with
    // steps of 0.1 s and a release of 0.1 s, the turn is free one call after the screen ends.
    if (runsOut(releaseLeft_, seconds)) dirty_ = false;
    if (runsOut(winLeft_, seconds)) {
        screen_.hideWinScreen();
        release();
        // The turn is still held here, so a passing `ShowAlert` from the callback is dropped.
        if (winEnded_) winEnded_();
    }
    if (runsOut(loserLeft_, seconds)) {
        screen_.hideLoserScreen();
        release();
        if (rules_.loserScreenRestores && loserEnded_) loserEnded_();
    }
    if (runsOut(leaveLeft_, seconds)) {
        hideAlertBox();
        link_.LeaveRoom();
    }
}

}  // namespace casino::dice
