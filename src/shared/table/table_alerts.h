// Which of a table's messages is shown, for how long, and where the ones that end the visit lead. The rules differ by
// room, so they are a row of its data; the box that shows them is an `AlertBox`.
#pragma once

#include <functional>

#include "shared/seat/refusals.h"
#include "shared/table/alert_box.h"

namespace casino {

struct AlertRules {
    enum class Winner { First, Last };

    Winner winner = Winner::First;  ///< while a message is up, whether a new one waits or takes its place
    double seconds = 2;
    bool chipDismissesAny = false;  ///< and not only the messages about a chip's limits
    bool yieldsToWin = true;        ///< a win screen takes the place of a message
    /// Each message hides after its own time, counted from its first showing, even where a later one has taken its
    /// place. Otherwise each message starts the time anew.
    bool ownTimes = false;
};

/// Where the messages that end a visit lead, after `seconds`.
struct AlertExits {
    std::function<void()> toLogin;
    std::function<void()> toLobby;
    double seconds = 3;
};

class TableAlerts {
public:
    TableAlerts(AlertBox& box, const AlertRules& rules, AlertExits exits = {})
        : box_(box), rules_(rules), exits_(std::move(exits)) {}
    TableAlerts(const TableAlerts&) = delete;
    TableAlerts& operator=(const TableAlerts&) = delete;
    /// The times it has set running on the box end with it.
    ~TableAlerts();

    const AlertRules& rules() const { return rules_; }
    AlertBox& box() const { return box_; }
    AlertKind kind() const { return kind_; }

    void ShowAlert(std::string_view message, AlertKind kind = AlertKind::Prompt);
    /// The same, hidden after `seconds` of its own in place of the room's: for a room whose every message has its
    /// own time.
    void ShowAlert(std::string_view message, double seconds);
    /// The same, on another display that shares the box's turn, such as a room's win screen: what shows there counts
    /// as the message shown, and hides after the same time.
    void showOn(AlertBox& display, std::string_view message, AlertKind kind = AlertKind::Prompt);
    /// Stays until the next message or `HideAlertBox`.
    void showLasting(std::string_view message);
    /// In the box without taking the turn: the next message replaces it, and a time already running hides it.
    void showAside(std::string_view message);
    /// Nothing replaces or hides it: the room is about to close.
    void showLast(std::string_view message);
    /// Shown whoever has the turn, and leaving it as it was; the lobby comes `AlertExits::seconds` later, once however
    /// often it is shown.
    void showLeaving(std::string_view message);
    /// Hides the message shown, and also stops the time that would have hidden it.
    void HideAlertBox();

    /// A chip is about to be placed, and may have something of its own to say.
    void makeWayForChip();
    /// Until `release`, a win screen counts as the message that came first.
    void makeWayForWin();
    /// Until `release`, a display of the room's own that is no `AlertBox`, such as its own win screen, holds the turn.
    void hold() { bMsgDirty_ = true; }
    /// A message, or a display that `hold` gave the turn, holds it.
    bool isDirty() const { return bMsgDirty_; }
    /// The next message replaces whatever is shown.
    void release() { bMsgDirty_ = false; }

private:
    void showWithOwnTime(std::string_view message, AlertKind kind);
    void showFor(AlertBox& display, std::string_view message, AlertKind kind, double seconds);
    void showLasting(AlertBox& display, std::string_view message);

    AlertBox& box_;
    AlertBox* shown_ = &box_;  ///< the display of the last message
    AlertRules rules_;
    AlertExits exits_;
    AlertKind kind_ = AlertKind::Prompt;
    bool bMsgDirty_ = false;
    bool closing_ = false;
    RoutineHandle alertBoxHiding_;
    RoutineHandle toLobby_;
};

}  // namespace casino
