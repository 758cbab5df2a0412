// Where a table's round stands, as the round driver writes it and the table's checks read it, and which reasons of the
// round's state hold there. No nodes, no clock.
#pragma once

#include <optional>
#include <span>

#include "shared/seat/refusals.h"

namespace casino {

struct TableStatus {
    bool bettingOpen = false;
    bool waitsForResult = false;  ///< the stakes have gone out and no result has come yet
    bool wheelTurns = false;
    bool autoPlayWaits = false;  ///< between two rounds of an automatic run
    bool clicksAllowed = true;
    bool betsConfirmed = false;  ///< confirmed, or sent ahead of the result
    bool rebetArmed = true;      ///< a press of Rebet is taken; some tables take one a prompt
    bool rebetWaiting = false;   ///< nothing but a rebet will do
    bool hidesKeptChips = false;

    bool roundRunning() const { return waitsForResult || wheelTurns; }
};

/// What the checks of the round's state read of the seat itself, beside its `TableStatus`. Each table says what
/// they are for it: which top-up counts as waiting, and when the last round's stakes may be played again.
struct SeatFacts {
    bool topUpWaits = false;    ///< `TopUpWaits`
    bool noChip = false;        ///< `NoChip`: none is chosen
    bool rebetOffered = false;  ///< `RebetOffered`
};

/// Whether `reason` holds: one of the round's state (`RoundRunning` to `Confirmed`) by the status and the seat's facts.
/// The limits of a chip or of all stakes never hold here; the chip checks and `doubleRunsInto` find those.
bool reasonHolds(Reason reason, const TableStatus& status, const SeatFacts& seat);

/// The first reason of `order` that holds, or none.
std::optional<Reason> firstReasonHolding(std::span<const Reason> order, const TableStatus& status,
                                         const SeatFacts& seat);

}  // namespace casino
