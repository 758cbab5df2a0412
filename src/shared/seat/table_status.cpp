/*
 * Decides which reasons of the round's state hold at a table, from nothing but the status and seat
 * facts passed in. The caller's order settles which one is reported when several hold at once.
 */
#include "shared/seat/table_status.h"

#include <algorithm>

namespace casino {

bool reasonHolds(Reason reason, const TableStatus& status, const SeatFacts& seat) {
    switch (reason) {
        case Reason::RoundRunning: return status.roundRunning();
        case Reason::AutoPlayWaits: return status.autoPlayWaits;
        case Reason::ClicksNotYetAllowed: return !status.clicksAllowed;
        case Reason::TopUpWaits: return seat.topUpWaits;
        case Reason::BettingClosed: return !status.bettingOpen;
        case Reason::RebetOffered: return seat.rebetOffered;
        case Reason::RebetWaiting: return status.rebetWaiting;
        case Reason::NoChip: return seat.noChip;
        case Reason::Confirmed: return status.betsConfirmed;
        // A state reason added to the enum without its own case would land here and never stop an
        // action.
        default: return false;
    }
}

// An empty `order` gives none.
std::optional<Reason> firstReasonHolding(std::span<const Reason> order, const TableStatus& status,
                                         const SeatFacts& seat) {
    const auto first = std::ranges::find_if(order, [&](Reason reason) { return reasonHolds(reason, status, seat); });
    return first == order.end() ? std::nullopt : std::optional(*first);
}

}  // namespace casino
