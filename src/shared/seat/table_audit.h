// What a table believes of its money, to be checked against the server's books.
#pragma once

#include <optional>
#include <string>

#include "shared/seat/stake_ledger.h"
#include "shared/seat/table_status.h"

namespace casino {

struct TableAudit {
    double balance = 0;         ///< What the balance label shows.
    double unsentStakes = 0;    ///< Paid for, and neither sent nor refunded yet.
    double offeredCredit = 0;   ///< A top-up that waits for Refresh, or is held for the end of the round.
    bool awaitsResult = false;  ///< From sending stakes, or the start of a spin, until the round has been settled.
    /// What the table counts that the server's books do not: stakes that a top-up's balance, which replaced the
    /// table's while they lay paid, counts again.
    double unbooked = 0;
    /// Stakes that went out without being taken from the balance shown, which the server takes from its own.
    double sentUnpaid = 0;
    /// What the wheel rests on, read from its picture's angle and written as the server writes results. None while it
    /// turns, and before its first spin.
    std::optional<std::string> restingOn;
    /// The table never takes the server's balance, so a top-up stays out of the balance it shows for the whole visit.
    bool ignoresTopUps = false;
};

/// The money of a seat, as its ledger and the round say; where the wheel rests is the table's to add. `Status` is a
/// `TableStatus`, or a table's own with `wheelTurns`.
template <class Spot, class Status>
TableAudit auditOf(const StakeLedger<Spot>& ledger, const Status& status) {
    return {.balance = ledger.balance().total(),
            .unsentStakes = ledger.paidNotSent(),
            .offeredCredit = ledger.topUp.offered.value_or(0) + ledger.topUp.heldAmount(),
            .awaitsResult = ledger.stakes() == Stakes::Sent || status.wheelTurns,
            .sentUnpaid = ledger.sentUnpaid()};
}

}  // namespace casino
