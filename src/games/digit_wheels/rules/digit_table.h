// One seat at a digit board: the bet book, the chosen chip and what the round allows, with every action the player
// takes on it. The four rooms share it; a room brings its game's policy and its order of checks. No nodes, no clock.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/digit_wheels/rules/bet_book.h"
#include "games/digit_wheels/rules/policies.h"
#include "games/digit_wheels/rules/refusals.h"
#include "platform/core/random.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/table_status.h"
#include "shared/seat/verdict.h"

namespace casino::digit_wheels {

class DigitTable {
public:
    DigitTable(const PlacementPolicy& policy, const TableChecks& checks, double balance);
    DigitTable(const DigitTable&) = delete;
    DigitTable& operator=(const DigitTable&) = delete;

    /// Written by the round. `rebetWaiting`: the Rebet button is up.
    TableStatus status;
    double betAmt = 0;  ///< the chosen chip; 0 until one is

    const PlacementPolicy& policy() const { return policy_; }
    const DigitGame& game() const { return policy_.game(); }
    const BetBook& book() const { return book_; }
    BetBook& book() { return book_; }
    TopUp& topUp() { return book_.ledger().topUp; }
    const TopUp& topUp() const { return book_.ledger().topUp; }
    const SplitBalance& balance() const { return book_.balance(); }
    double totalBet() const { return book_.totalBet(); }
    /// The last round's stakes lie there, unpaid, and only Rebet takes them up.
    bool rebetOffered() const { return book_.stakes() == Stakes::Kept; }
    bool coversRebet() const { return book_.ledger().coversRebet(); }
    Cell cell(int bettype, int position, int hundred = 0) const { return policy_.cell(bettype, position, hundred); }

    /// A chip on the cell: on a group cell, one on each of its ten numbers, each checked alone. A `held` touch takes
    /// the cell's stake off instead, as a right click does: refunded, or, from the last round's stakes before Rebet is
    /// offered, unrefunded, the rest being paid for again.
    Verdict click(const Cell& cell, bool held);
    Verdict rightClick(const Cell& cell);
    /// `count` distinct numbers of one grid, each with the chip, after that grid's stakes come off: type 3 draws
    /// from 0 to 99, type 6 from the hundred shown.
    Verdict randomSet(int bettype, int count, int hundred, Random& random);
    /// A right click on a random-set button: that grid's stakes come off only when the table holds exactly `count`
    /// records (of the hundred shown, for three-digit sets).
    Verdict clearRandomSet(int bettype, int count, int hundred);
    Verdict clear();
    Verdict doubleBets();
    Verdict rebet();
    /// Done when the stakes may go out. Kept stakes are paid for again first, or dropped when they cannot be.
    Verdict checkSpin();
    Verdict openWindow() const { return admit(Action::OpenWindow, checks_.window); }
    /// The first of the room's reasons for a press on the random picture that holds, if one does.
    std::optional<Reason> randomImage() const;

    /// Paid → Sent: the "MD" list. Empty when nothing is paid.
    std::vector<WireBet> send();
    /// The server did not play the stakes: they are the player's again.
    void takeBack() { book_.ledger().takeBack(); }
    /// The server took none of this seat's stakes in a timed round: they come back, and leave the table.
    void giveBack() {
        book_.ledger().takeBack();
        book_.ledger().clear();
    }
    /// The round has been played: its stakes stay for a rebet.
    void play() { book_.ledger().keep(); }
    /// The round has been played, and its stakes leave the table with nothing refunded.
    void playAndDrop() { book_.ledger().keep(AfterRound::LeavesTable); }
    /// The last round's stakes go, unrefunded: they were played.
    void dropKept();
    /// The last round's stakes go, unrefunded, where the balance could not pay for them again.
    void dropKeptUncovered() {
        if (!coversRebet()) dropKept();
    }
    enum class Offer { Rebet, Dropped, Nothing };
    /// Once a round has been shown: Rebet is offered on the kept stakes, or, where `needsCover` and the balance is
    /// below them, they are dropped. Nothing was kept after a round that the server did not play.
    Offer offerRebet(bool needsCover);
    /// The result's balance, or the newer one of a top-up held since; a top-up still offered is already in it.
    void settle(double resultBalance) { book_.ledger().settle(resultBalance); }
    void refreshChips() { book_.ledger().acceptTopUp(); }

    TableAudit audit() const { return auditOf(book_.ledger(), status); }

private:
    Verdict admit(Action action, std::span<const Reason> reasons) const;
    bool holds(Reason reason) const;
    /// One chip at one number of the cell, with its own checks.
    void placeOne(Verdict& verdict, const Cell& cell, int number, double chip);
    Verdict remove(Verdict verdict, const Cell& cell);
    /// Takes the paid stakes of a grid (type 3 or 6) off, refunded.
    bool clearGrid(int bettype, int hundred);
    std::vector<DigitSpot> gridRecords(int bettype, int hundred) const;

    const PlacementPolicy& policy_;
    const TableChecks& checks_;
    BetBook book_;
};

}  // namespace casino::digit_wheels
