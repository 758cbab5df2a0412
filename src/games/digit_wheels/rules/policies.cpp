/*
 * Works out how much of a chip may go on a cell, and why an amount may not raise a record, for
 * both games. `validate` answers with a stake, with refusals or with a silent cut; `refuseRaise`
 * tests an amount against the record that it would join. Both only read the book, so a verdict
 * changes nothing by itself.
 */
#include "games/digit_wheels/rules/policies.h"

#include <algorithm>

namespace casino::digit_wheels {
namespace {

using enum Reason;

const ChipRules kDoubleChanceChecks{.order = {TableFull, ChipAboveBalance, BelowSpotMinimum, AboveSpotMaximum}};
// The cell's own minimum and maximum are not asked here; the maximum meets the chip in
// `refuseRaise`, where the record's stake is known.
const ChipRules kTripleWheelChecks{.order = {TableFull, ChipAboveBalance}};

StakeLimits limitsOf(const Cell& cell, double tableMaximum) {
    return {.spotMinimum = static_cast<double>(cell.minBet),
            .spotMaximum = static_cast<double>(cell.maxBet),
            .tableMaximum = tableMaximum};
}

/// What a number holds from its straight, row and column stakes together.
double numberTotal(const BetBook& book, int number) {
    return book.ofType(dc::kRow, number) + book.ofType(dc::kColumn, number) + book.ofType(dc::kNumber, number);
}

}  // namespace

ChipVerdict DoubleChancePolicy::validate(const BetBook& book, const Cell& cell, int number, double chip) const {
    // A number's cap and an outer digit's maximum cut the chip to what is left, silently. A straight chip that finds
    // nothing left says so.
    const double cap = limits_.numbers;
    switch (cell.bettype) {
        case dc::kRow:
        case dc::kColumn:
            // Only the number passed in is measured, not the others of the row or column. With a
            // cap of 100 and 70 on the number, a chip of 50 comes back as 30 with no refusal, and
            // the checks below are not run.
            if (const double onNumber = numberTotal(book, number); onNumber + chip > cap) return {cap - onNumber, {}};
            break;
        case dc::kOuter:
            if (const double onDigit = book.ofType(dc::kOuter, number); onDigit + chip > cell.maxBet)
                return {cell.maxBet - onDigit, {}};
            break;
        case dc::kNumber:
            if (const double onNumber = numberTotal(book, number); onNumber + chip > cap) {
                const double rest = cap - onNumber;
                if (rest <= 0) return {0, {{Exposure, cap}}};
                return {rest, {}};
            }
            break;
        default: break;
    }
    // A chip that exactly fills a cap gets here too, since the cuts above act only past it.
    ChipVerdict verdict{.refusals =
                            chipChecks(book.ofType(cell.bettype, number), chip, book.totalBet(),
                                       book.balance().dBalance, limitsOf(cell, tableMaximum()), kDoubleChanceChecks)};
    if (verdict.refusals.empty()) verdict.staked = chip;
    return verdict;
}

double DoubleChancePolicy::stakeBeforeCut(const BetBook& book, const Cell& cell, int number) const {
    return book.ofType(cell.bettype, number);
}

std::optional<Refusal> DoubleChancePolicy::refuseRaise(const BetBook& book, const DigitStake& record, const Cell& cell,
                                                       double amount) const {
    const double onRecord = record.amount;
    if (onRecord == cell.maxBet) return Refusal{SpotFull};
    if (book.totalBet() + amount > tableMaximum()) return Refusal{RaisePassesTableMaximum};
    if (onRecord + amount > tableMaximum() || onRecord + amount > cell.maxBet) return Refusal{RaisePassesSpotMaximum};
    return std::nullopt;
}

ChipVerdict TripleWheelPolicy::validate(const BetBook& book, const Cell& cell, int, double chip) const {
    ChipVerdict verdict{.refusals = chipChecks(0, chip, book.totalBet(), book.balance().dBalance,
                                               limitsOf(cell, tableMaximum()), kTripleWheelChecks)};
    if (verdict.refusals.empty()) verdict.staked = chip;
    return verdict;
}

double TripleWheelPolicy::stakeBeforeCut(const BetBook& book, const Cell& cell, int number) const {
    // The table reckons a group's numbers as holding nothing yet.
    if (game_.isGroup(cell.bettype)) return 0;
    return book.chipOn(number, cell.tableType);
}

std::optional<Refusal> TripleWheelPolicy::refuseRaise(const BetBook& book, const DigitStake& record, const Cell& cell,
                                                      double amount) const {
    const double onRecord = record.amount;
    if (onRecord == cell.maxBet) {
        const bool allFull =
            std::ranges::all_of(book.records(), [&](const DigitStake& other) { return other.amount == cell.maxBet; });
        // Compared by address: `record` has to be the book's own last element, as a copy would
        // never match.
        if (options_.namesFullTable && allFull && &record == &book.records().back()) return Refusal{TableFull};
        return Refusal{SpotFull};
    }
    // At a maximum of 100, a raise by 100 on a record of 10 stops here and gets the table's
    // reason, not the cell's.
    if (amount >= cell.maxBet) return Refusal{RaisePassesTableMaximum};
    // The book's total already holds the record's stake. With 500 on the table, 100 of it here, a
    // raise of 50 is measured as 550, or as 650 where the room counts the spot twice.
    if (book.totalBet() + (options_.raiseCountsSpotTwice ? onRecord : 0) + amount > tableMaximum())
        return Refusal{RaisePassesTableMaximum};
    const double raisedTo = onRecord + amount;
    if (raisedTo > tableMaximum() || raisedTo > cell.maxBet) return Refusal{RaisePassesSpotMaximum};
    return std::nullopt;
}

}  // namespace casino::digit_wheels
