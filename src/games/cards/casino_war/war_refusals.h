// How the casino war table words a refusal: a title over a message, each shown for its own time. The codes are the
// seat's; the order in which the table checks them is the table's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/seat/refusals.h"

namespace casino::cards::casino_war {

/// One message of the alert box.
struct WarAlert {
    std::string_view title;
    std::string message;
    double seconds = 0;
};

/// The alert for the refusal; nothing where the table refuses silently. `playAtMaximum`: the play stands at
/// `kPlayAtMaximum`, so that a chip past the table's maximum has reached it.
std::optional<WarAlert> warAlertOf(Action action, Refusal refusal, bool playAtMaximum);

/// Only chooses the message of a refusal.
inline constexpr double kPlayAtMaximum = 10000;

}  // namespace casino::cards::casino_war
