/*
 * Runs the player's actions through one pattern: admit tries the room's reasons in order, the
 * action's own limits follow, and then the ledger inside the book pays, refunds or drops stakes.
 * The Verdict returned carries the notices gathered on the way and whether the action counts as
 * done. What is possible hangs on the state of the stakes: paid ones can be doubled and sent, sent
 * ones cannot be cleared, and kept ones from a played round are paid for again or dropped.
 */
#include "games/digit_wheels/rules/digit_table.h"

#include <algorithm>
#include <utility>

namespace casino::digit_wheels {
namespace {

using enum Reason;

/// The checks of `more`, after those of `verdict`: false when they stopped the action.
bool admitAlso(Verdict& verdict, const Verdict& more) {
    // Callers come here only with an admitted verdict, so its flag may be overwritten. Its notices
    // must stay, since an earlier ShortOfBalance is told without stopping anything.
    verdict.notices.insert(verdict.notices.end(), more.notices.begin(), more.notices.end());
    verdict.admitted = more.admitted;
    return more.admitted;
}

}  // namespace

// The policy and the checks are held by reference and must outlive the table.
DigitTable::DigitTable(const PlacementPolicy& policy, const TableChecks& checks, double balance)
    : policy_(policy), checks_(checks), book_(policy.game(), balance) {}

bool DigitTable::holds(Reason reason) const {
    // A balance of nothing is the seat's own reason; the others are the round's state.
    if (reason == ShortOfBalance) return balance().dBalance <= 0;
    return reasonHolds(reason, status,
                       {.topUpWaits = topUp().waits(), .noChip = betAmt == 0, .rebetOffered = rebetOffered()});
}

// The order of the reasons decides what the player is told: the first one that stops the action
// ends the search, and later ones go untold. An empty list admits.
Verdict DigitTable::admit(Action action, std::span<const Reason> reasons) const {
    Verdict verdict{.action = action, .admitted = true};
    for (const Reason reason : reasons) {
        if (!holds(reason)) continue;
        verdict.notices.push_back({action, {reason}});
        // A balance of nothing is told, and the cell goes on to its own checks.
        if (reason == ShortOfBalance) continue;
        verdict.admitted = false;
        return verdict;
    }
    return verdict;
}

std::optional<Reason> DigitTable::randomImage() const {
    const auto found = std::ranges::find_if(checks_.randomImage, [this](Reason reason) { return holds(reason); });
    if (found == checks_.randomImage.end()) return std::nullopt;
    return *found;
}

Verdict DigitTable::click(const Cell& cell, bool held) {
    Verdict verdict = admit(Action::Click, checks_.click);
    if (!verdict.admitted) return verdict;
    if (held) return remove(std::move(verdict), cell);
    verdict.action = Action::Place;
    if (!admitAlso(verdict, admit(Action::Place, checks_.place))) return verdict;

    if (game().isGroup(cell.bettype)) verdict.action = Action::GroupBet;
    // Each number is paid before the next is checked, so later ones see the balance and total that
    // earlier ones left. A refused number does not stop the rest, and done means that at least one
    // was staked.
    for (const int number : game().placedOn(cell)) placeOne(verdict, cell, number, betAmt);
    return verdict;
}

void DigitTable::placeOne(Verdict& verdict, const Cell& cell, int number, double chip) {
    const auto refuse = [&](Refusal refusal) { verdict.notices.push_back({Action::Place, refusal}); };
    const ChipVerdict checked = policy_.validate(book_, cell, number, chip);
    for (const Refusal& refusal : checked.refusals) refuse(refusal);
    double amount = checked.staked;
    if (amount <= 0) return;
    // Tested before the cut to the balance, so an amount too large for the cell is refused even
    // where the balance would have reduced it.
    if (amount > cell.maxBet) return refuse({AboveSpotMaximum, static_cast<double>(cell.maxBet)});
    const double dBalance = balance().dBalance;
    if (amount > dBalance) {
        const ChipVerdict cut =
            cutToBalance(policy_.stakeBeforeCut(book_, cell, number), amount, dBalance, cell.minBet);
        if (!cut.refusals.empty()) return refuse(cut.refusals.front());
        amount = cut.staked;
    }
    // The search goes by number and table type, not by bet type. A chip on 34 after one on row 3
    // is thus paid onto the row's record, which keeps its row type, and remove then takes it off
    // only through the row.
    if (const DigitStake* record = book_.recordAt(number, cell.tableType)) {
        if (const auto refused = policy_.refuseRaise(book_, *record, cell, amount)) return refuse(*refused);
        const DigitSpot spot = record->spot;
        book_.ledger().pay(spot, amount);
    } else {
        // Only a new spot is held to the table maximum here; a raise is judged by refuseRaise.
        // Reaching the maximum exactly is allowed: at 200000, a chip of 10 still fits on 199990.
        if (totalBet() + amount > policy_.tableMaximum()) return refuse({NewBetPassesTableMaximum});
        book_.ledger().pay(spotOf(cell, number), amount);
    }
    verdict.done = true;
}

Verdict DigitTable::rightClick(const Cell& cell) {
    Verdict verdict = admit(Action::RightClick, checks_.click);
    if (!verdict.admitted) return verdict;
    return remove(std::move(verdict), cell);
}

Verdict DigitTable::remove(Verdict verdict, const Cell& cell) {
    verdict.action = Action::Remove;
    if (!admitAlso(verdict, admit(Action::Remove, checks_.remove))) return verdict;
    // Read once, before any stake comes off, so that all numbers of a group and the step after the
    // loop go by the same state.
    const bool kept = rebetOffered();
    for (const int number : game().placedOn(cell)) {
        // Only a record of the cell's own type: a number that a row staked keeps its stake on a right click.
        const DigitStake* record = book_.recordAt(number, cell.tableType);
        if (!record || record->spot.bettype != cell.bettype) continue;
        const DigitSpot spot = record->spot;
        // A stake of the last round was played: it comes off unrefunded.
        const auto off = kept ? book_.ledger().dropKept(spot) : book_.ledger().remove(spot);
        verdict.done = off.has_value() || verdict.done;
    }
    // What is left of the last round's stakes becomes the new round's, paid for again; where the balance cannot pay
    // for it, it goes unrefunded too.
    if (kept && verdict.done && !book_.ledger().rebet()) dropKept();
    return verdict;
}

std::vector<DigitSpot> DigitTable::gridRecords(int bettype, int hundred) const {
    std::vector<DigitSpot> spots;
    for (const DigitStake& record : book_.records()) {
        const DigitSpot& spot = record.spot;
        if (bettype == tw::kPair ? spot.tableType == tw::kDoubleTable
                                 : spot.tableType == tw::kTripleTable && spot.rng == hundred) {
            spots.push_back(spot);
        }
    }
    return spots;
}

bool DigitTable::clearGrid(int bettype, int hundred) {
    bool cleared = false;
    // The removal must stay on the left of the ||: with cleared first, the operator would skip
    // every removal after the first that succeeds. The list holds copies, so the ledger may change
    // during the walk.
    for (const DigitSpot& spot : gridRecords(bettype, hundred))
        cleared = book_.ledger().remove(spot).has_value() || cleared;
    return cleared;
}

Verdict DigitTable::randomSet(int bettype, int count, int hundred, Random& random) {
    Verdict verdict = admit(Action::GroupBet, checks_.click);
    if (!verdict.admitted || !admitAlso(verdict, admit(Action::GroupBet, checks_.place))) return verdict;
    // A grid has 100 different numbers, so a higher count would keep the drawing loop below from
    // ever ending.
    count = std::clamp(count, 1, 100);
    const double chip = betAmt;
    const auto refuse = [&](Refusal refusal) {
        verdict.notices.push_back({Action::GroupBet, refusal});
        return verdict;
    };
    // Both tests run before the grid is cleared, so a refusal leaves its stakes lying, and the
    // refund they would bring is not counted. A chip of 10 on 20 numbers needs a balance of 200.
    if (balance().dBalance < chip * count) return refuse({ShortOfBalance});
    if (chip * count + totalBet() > kRandomSetMaximum) return refuse({PassesTableMaximum, kRandomSetMaximum});
    verdict.done = clearGrid(bettype, hundred);

    const int first = bettype == tw::kPair ? 0 : hundred;
    std::vector<int> numbers;
    while (std::ssize(numbers) < count) {
        const int number = first + random.below(100);
        if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    for (const int number : numbers) placeOne(verdict, cell(bettype, number, hundred), number, chip);
    return verdict;
}

Verdict DigitTable::clearRandomSet(int bettype, int count, int hundred) {
    Verdict verdict = admit(Action::RightClick, checks_.click);
    if (!verdict.admitted || !admitAlso(verdict, admit(Action::Remove, checks_.place))) return verdict;
    // A two-digit set counts every record of the table; a three-digit set those of its hundred.
    const auto records = bettype == tw::kPair ? book_.records().size() : gridRecords(bettype, hundred).size();
    // With 20 two-digit records and one units digit on the table the size is 21, so a count of 20
    // clears nothing. std::cmp_equal compares signed with unsigned by value, so a negative count
    // matches nothing.
    if (std::cmp_equal(records, count)) verdict.done = clearGrid(bettype, hundred);
    return verdict;
}

Verdict DigitTable::clear() {
    Verdict verdict = admit(Action::Clear, checks_.clear);
    // Sent stakes are the server's until the result.
    verdict.done = verdict.admitted && book_.stakes() != Stakes::Sent;
    if (verdict.done) book_.ledger().clear();
    return verdict;
}

void DigitTable::dropKept() {
    if (rebetOffered()) book_.ledger().clear();
}

DigitTable::Offer DigitTable::offerRebet(bool needsCover) {
    if (!rebetOffered()) return Offer::Nothing;
    // A balance equal to the stakes pays for them.
    if (needsCover && !coversRebet()) {
        dropKept();
        return Offer::Dropped;
    }
    // Without needsCover the offer is made even where the balance falls short; rebet then finds
    // that out and tells it.
    status.rebetWaiting = true;
    return Offer::Rebet;
}

Verdict DigitTable::doubleBets() {
    Verdict verdict = admit(Action::Double, checks_.doubling);
    if (!verdict.admitted || book_.empty() || book_.stakes() != Stakes::Paid) return verdict;
    const auto refuse = [&](Refusal refusal) {
        verdict.notices.push_back({Action::Double, refusal});
        return verdict;
    };
    const double total = totalBet();
    // Stricter than placing: a doubled total that just reaches the maximum is refused, so at
    // 200000 a total of 100000 cannot be doubled.
    if (2 * total >= policy_.tableMaximum()) return refuse({ReachesTableMaximum});
    // One record over its limit stops the doubling for all. With a limit of 1000, a stake of 500
    // may double and one of 502 may not.
    const auto full = std::ranges::find_if(
        book_.records(), [](const DigitStake& record) { return 2 * record.amount > record.spot.maxbetlimit; });
    if (full != book_.records().end()) return refuse({PassesSpotMaximum, static_cast<double>(full->spot.maxbetlimit)});
    if (total > balance().dBalance) return refuse({ShortOfBalance});
    verdict.done = book_.ledger().doubleAll(total) > 0;
    return verdict;
}

Verdict DigitTable::rebet() {
    Verdict verdict = admit(Action::Rebet, checks_.rebet);
    // Only the played, unpaid stakes of the last round are staked again, and only once.
    if (!verdict.admitted || !rebetOffered()) return verdict;
    // After a failed payment the kept stakes stay for another try, unless the room's checks have
    // them dropped.
    if (!book_.ledger().rebet()) {
        verdict.notices.push_back({Action::Rebet, {ShortOfBalance}});
        if (checks_.shortRebetClears) dropKept();
        return verdict;
    }
    verdict.done = true;
    return verdict;
}

Verdict DigitTable::checkSpin() {
    Verdict verdict = admit(Action::Spin, checks_.spin);
    if (!verdict.admitted) return verdict;
    // Kept stakes are paid for first, because the test below lets only paid ones go out.
    if (rebetOffered() && !book_.ledger().rebet()) {
        dropKept();
        verdict.notices.push_back({Action::Spin, {ShortOfRebet}});
        return verdict;
    }
    // The stakes have already left the balance, so the two are added: with a balance of 0, a stake
    // of 2 is enough.
    verdict.done = !status.roundRunning() && betAmt != 0 && !book_.empty() && book_.stakes() == Stakes::Paid &&
                   balance().dBalance + totalBet() >= kMinimumToSpin;
    return verdict;
}

std::vector<WireBet> DigitTable::send() {
    // The result of handOver only shows whether there was anything to send; the list itself is
    // built from the book.
    if (book_.ledger().handOver().empty()) return {};
    return book_.wireList();
}

}  // namespace casino::digit_wheels
