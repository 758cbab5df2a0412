// Which of a table's messages is shown, and for how long.
#pragma once

#include "games/number_wheels/room.h"
#include "shared/table/alert_box.h"

namespace casino::number_wheels {

class TableAlerts {
public:
    enum class Kind { Prompt, ChipLimit };

    TableAlerts(AlertBox& box, const AlertRules& rules) : box_(box), rules_(rules) {}

    void ShowAlert(std::string_view message, Kind kind = Kind::Prompt);
    /// Stays until the next message or `HideAlertBox`.
    void showLasting(std::string_view message);
    /// Nothing replaces or hides it: the room is about to close.
    void showLast(std::string_view message);
    void HideAlertBox();

    /// A chip is about to be placed, and may have something of its own to say.
    void makeWayForChip();
    /// Until `release`, a win screen counts as the message that came first.
    void makeWayForWin();
    /// The next message replaces whatever is shown.
    void release() { bMsgDirty_ = false; }

private:
    AlertBox& box_;
    AlertRules rules_;
    Kind alertType_ = Kind::Prompt;
    bool bMsgDirty_ = false;
    bool closing_ = false;
    RoutineHandle alertBoxHiding_;
};

}  // namespace casino::number_wheels
