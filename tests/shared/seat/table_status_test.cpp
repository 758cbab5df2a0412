/*
 * Checks how the state of a table and the facts of a seat turn into reasons for refusing an
 * action. reasonHolds judges one reason, firstReasonHolding walks a list of reasons in the
 * caller's order over the same facts, and a Verdict gathers refusals under the action that was
 * current when they came. The tests pass plain values straight to these, so no scene, clock or
 * server takes part.
 */
#include "shared/seat/table_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/seat/verdict.h"

namespace casino {
namespace {

using enum Reason;

/// Each reason of the round's state holds by its own fact alone: a table where that one fact is set, and no other.
TEST(ReasonHolds, EachReasonOfTheRoundsStateByItsOwnFact) {
    // Betting has to be open here: a status left at its defaults already makes BettingClosed hold,
    // as the row for that reason shows.
    const TableStatus quiet{.bettingOpen = true};
    const struct Case {
        Reason reason;
        TableStatus status;
        SeatFacts seat;
    } cases[] = {
        {RoundRunning, {.bettingOpen = true, .waitsForResult = true}, {}},
        {RoundRunning, {.bettingOpen = true, .wheelTurns = true}, {}},
        {AutoPlayWaits, {.bettingOpen = true, .autoPlayWaits = true}, {}},
        {ClicksNotYetAllowed, {.bettingOpen = true, .clicksAllowed = false}, {}},
        {TopUpWaits, quiet, {.topUpWaits = true}},
        {BettingClosed, {}, {}},
        {RebetOffered, quiet, {.rebetOffered = true}},
        {RebetWaiting, {.bettingOpen = true, .rebetWaiting = true}, {}},
        {NoChip, quiet, {.noChip = true}},
        {Confirmed, {.bettingOpen = true, .betsConfirmed = true}, {}},
    };
    std::vector<Reason> all;
    for (const Case& c : cases) all.push_back(c.reason);
    for (const Case& c : cases) {
        // Compares by reason and not by row, since RoundRunning has two rows, one for each fact
        // that can cause it.
        for (const Reason reason : all) {
            EXPECT_EQ(reasonHolds(reason, c.status, c.seat), reason == c.reason)
                << static_cast<int>(reason) << " at the table of " << static_cast<int>(c.reason);
        }
        EXPECT_FALSE(reasonHolds(c.reason, quiet, {})) << static_cast<int>(c.reason);
    }
    // The limits of a chip or of all stakes are the checks' to find, whatever the table's state.
    const TableStatus busy{.waitsForResult = true, .autoPlayWaits = true, .clicksAllowed = false};
    for (const Reason limit : {TableFull, ChipAboveBalance, ShortOfBalance, PassesTableMaximum, BelowMinimumTotal})
        EXPECT_FALSE(reasonHolds(limit, busy, {true, true, true})) << static_cast<int>(limit);
}

TEST(ReasonHolds, TheFirstOfTheTablesOrderThatHoldsAnswers) {
    // Betting is closed by default and the wheel turns, so two reasons hold at once and the order
    // of the list decides which is returned.
    const TableStatus closed{.wheelTurns = true};
    EXPECT_EQ(firstReasonHolding(std::vector{TopUpWaits, BettingClosed, RoundRunning}, closed, {}), BettingClosed);
    EXPECT_EQ(firstReasonHolding(std::vector{RoundRunning, BettingClosed}, closed, {}), RoundRunning);
    EXPECT_EQ(firstReasonHolding(std::vector{TopUpWaits, NoChip}, closed, {}), std::nullopt);
}

TEST(Verdict, KeepsEachRefusalWithTheStepThatMetIt) {
    Verdict verdict{.action = Action::Click, .notices = {{Action::Click, {ShortOfBalance}}}};
    // The action moves on before refuse is called, so the two new notices get Place while the
    // earlier one keeps Click.
    verdict.action = Action::Place;
    verdict.refuse({{AboveSpotMaximum, 100}, {TableFull}});
    EXPECT_EQ(verdict.notices, (std::vector<Notice>{{Action::Click, {ShortOfBalance}},
                                                    {Action::Place, {AboveSpotMaximum, 100}},
                                                    {Action::Place, {TableFull}}}));
    EXPECT_EQ(verdict.refusals(), (Refusals{{ShortOfBalance}, {AboveSpotMaximum, 100}, {TableFull}}));
}

}  // namespace
}  // namespace casino
