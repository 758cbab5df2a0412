/*
 * Checks the ledger that moves a player's stakes through being paid, sent, kept for a rebet and
 * paid again, with the balance following each move. Stakes can be changed while paid, are locked
 * once sent, and when kept are just a memory that a rebet has to pay for anew. Most ledger tests
 * walk one object through these states, so each expected balance builds on the lines before it.
 * The last two tests are tables for the limit checks, on a single chip and on a whole round.
 */
#include "shared/seat/stake_ledger.h"

#include <gtest/gtest.h>

#include "shared/seat/refusals.h"

namespace casino {
namespace {

using Ledger = StakeLedger<int>;

TEST(StakeLedger, AStakeIsPaidOnceSentOnceOrRefunded) {
    Ledger ledger(100);
    ledger.pay(1, 10);
    ledger.pay(2, 20);
    // A second payment on a spot adds to its record, which keeps its place in the order.
    ledger.pay(1, 5);
    EXPECT_EQ(ledger.records(), (std::vector<Stake<int>>{{1, 15}, {2, 20}}));
    EXPECT_EQ(ledger.balance().total(), 65);

    EXPECT_EQ(ledger.handOver().size(), 2u);
    // A second handover gives nothing, so the same stakes cannot go out twice.
    EXPECT_TRUE(ledger.handOver().empty());
    // Sent stakes are the server's: nothing changes them, and clearing refunds nothing.
    EXPECT_FALSE(ledger.pay(3, 1));
    EXPECT_FALSE(ledger.remove(1));
    EXPECT_EQ(ledger.doubleAll(1000), 0);
    EXPECT_EQ(ledger.paidNotSent(), 0);

    // Taking back makes the stakes paid and unsent again, so removing spot 2 now refunds its 20:
    // 65 becomes 85.
    ledger.takeBack();
    EXPECT_EQ(ledger.remove(2), 20);
    EXPECT_EQ(ledger.balance().total(), 85);

    ledger.handOver();
    ledger.keep();
    EXPECT_EQ(ledger.stakes(), Stakes::Kept);
    // Kept stakes were already played, so clearing them leaves the balance alone.
    ledger.clear();
    EXPECT_EQ(ledger.balance().total(), 85);
    EXPECT_TRUE(ledger.empty());
}

TEST(StakeLedger, KeepsRefundsWhatNeverWentOutAndRebetPaysAgainOnlyWhenCovered) {
    Ledger ledger(50);
    ledger.pay(7, 30);
    // The 30 was never sent, so keeping it refunds it at once and still remembers the stake.
    ledger.keep();
    EXPECT_EQ(ledger.balance().total(), 50);
    EXPECT_TRUE(ledger.rebet());
    EXPECT_TRUE(ledger.rebet());  // paid already: not twice
    EXPECT_EQ(ledger.balance().total(), 20);

    ledger.keep();
    // 25 does not cover the kept 30, and the declined rebet changes neither the stakes nor the
    // balance.
    ledger.takeBalance(25, 0);
    EXPECT_FALSE(ledger.rebet());
    EXPECT_EQ(ledger.stakes(), Stakes::Kept);
    EXPECT_EQ(ledger.balance().total(), 25);

    // At a table whose stakes leave it after the round, the sent ones are gone and the unsent ones refunded.
    StakeLedger<int> leaving(100);
    leaving.pay(1, 10);
    leaving.handOver();
    leaving.keep(AfterRound::LeavesTable);
    EXPECT_TRUE(leaving.empty());
    // An emptied ledger is back in the state that accepts new stakes.
    EXPECT_EQ(leaving.stakes(), Stakes::Paid);
    leaving.pay(2, 20);
    leaving.keep(AfterRound::LeavesTable);
    // The sent 10 is lost and the unsent 20 comes back: 100 - 10 - 20 + 20.
    EXPECT_EQ(leaving.balance().total(), 90);
}

TEST(StakeLedger, AKeptSpotDroppedRefundsNothingAndAnUncoveredRebetPaysBelowZero) {
    Ledger ledger(100);
    ledger.pay(1, 10);
    ledger.pay(2, 30);
    // Paid stakes are refunded by `remove`, not dropped.
    EXPECT_FALSE(ledger.dropKept(1));
    ledger.handOver();
    EXPECT_FALSE(ledger.dropKept(1));
    ledger.keep();
    EXPECT_FALSE(ledger.dropKept(3));
    // Returns what the spot held, but 60 remains the balance, as that stake was spent in the
    // round.
    EXPECT_EQ(ledger.dropKept(1), 10);
    EXPECT_EQ(ledger.stakes(), Stakes::Kept);
    EXPECT_EQ(ledger.balance().total(), 60);

    ledger.takeBalance(20.5, 0);
    // Pays the remaining 30 from 20.5 without asking whether it is covered, hence -9.5.
    ledger.rebetUncovered();
    EXPECT_EQ(ledger.stakes(), Stakes::Paid);
    EXPECT_EQ(ledger.balance().total(), -9.5);
    ledger.rebetUncovered();  // paid already: not twice
    EXPECT_EQ(ledger.balance().total(), -9.5);

    ledger.handOver();
    ledger.keep();
    // Dropping the last kept stake opens the ledger for new ones.
    EXPECT_EQ(ledger.dropKept(2), 30);
    EXPECT_TRUE(ledger.empty());
    EXPECT_EQ(ledger.stakes(), Stakes::Paid);
    // Accepted although the balance is still -9.5: paying does not itself check for cover.
    EXPECT_TRUE(ledger.pay(4, 1));
}

TEST(StakeLedger, KeptStakesSentUnpaidAndTakenBackAreKeptAgainAndRefundNothing) {
    Ledger ledger(100);
    ledger.pay(1, 10);
    ledger.handOver();
    ledger.keep();
    ledger.takeBalance(90);
    // Sends kept stakes without charging them here; their 10 is tracked apart as sent but unpaid.
    EXPECT_EQ(ledger.handOverKept().size(), 1u);
    EXPECT_EQ(ledger.sentUnpaid(), 10);
    // They return to being kept, not paid. Treating them as paid would later refund money that the
    // ledger never took.
    ledger.takeBack();
    EXPECT_EQ(ledger.stakes(), Stakes::Kept);
    EXPECT_EQ(ledger.paidNotSent(), 0);
    EXPECT_EQ(ledger.sentUnpaid(), 0);
    EXPECT_FALSE(ledger.pay(2, 5));
    // Keeping what is already kept changes nothing, and the rebet after it pays the 10 once.
    ledger.keep();
    EXPECT_EQ(ledger.balance().total(), 90);
    EXPECT_TRUE(ledger.rebet());
    EXPECT_EQ(ledger.balance().total(), 80);

    ledger.handOver();
    ledger.keep();
    ledger.handOverKept();
    ledger.takeBack();
    // These stakes too went out unpaid, so clearing them must leave 80.
    ledger.clear();
    EXPECT_EQ(ledger.balance().total(), 80);
}

TEST(StakeLedger, ADoubleStopsAtItsCapInTheOrderOfTheRecords) {
    Ledger ledger(1000);
    for (int spot : {1, 2, 3}) ledger.pay(spot, 20);
    // The cap of 30 covers 20 for spot 1 and 10 of the 20 for spot 2, and leaves nothing for spot
    // 3.
    EXPECT_EQ(ledger.doubleAll(30), 30);
    EXPECT_EQ(ledger.records(), (std::vector<Stake<int>>{{1, 40}, {2, 30}, {3, 20}}));
    EXPECT_EQ(ledger.balance().total(), 910);
}

TEST(StakeLedger, ARaiseIsPaidOnlyOnSentStakesAndGoesWithTheRoundOrComesBack) {
    Ledger ledger(100);
    ledger.pay(1, 20);
    EXPECT_FALSE(ledger.raise(20)) << "paid stakes are raised by paying more on them";
    ledger.handOver();
    EXPECT_TRUE(ledger.raise(20));
    EXPECT_TRUE(ledger.raise(20));
    EXPECT_EQ(ledger.raised(), 40);
    EXPECT_EQ(ledger.balance().total(), 40);
    // Gives back one of the two raises: the balance goes from 40 to 60.
    ledger.takeBackRaise(20);
    EXPECT_EQ(ledger.raised(), 20);
    EXPECT_EQ(ledger.balance().total(), 60);
    EXPECT_EQ(ledger.total(), 20) << "no record grows";

    // Played with the round: a rebet stakes the records alone.
    ledger.keep();
    EXPECT_EQ(ledger.raised(), 0);
    // The raise went with the round, so there is nothing left to give back.
    ledger.takeBackRaise(20);
    EXPECT_EQ(ledger.balance().total(), 60);
    EXPECT_TRUE(ledger.rebet());
    EXPECT_EQ(ledger.balance().total(), 40);

    // Not played: the stakes and their raise come back.
    ledger.handOver();
    ledger.raise(20);
    // The raise of 20 is refunded while the stake of 20 stays paid and unsent, so the balance is
    // 60 - 20 - 20 + 20 = 40.
    ledger.takeBack();
    EXPECT_EQ(ledger.raised(), 0);
    EXPECT_EQ(ledger.balance().total(), 40);
    EXPECT_EQ(ledger.paidNotSent(), 20);
}

TEST(StakeLedger, TheSettlementTakesAHeldTopUpsBalanceOverTheResults) {
    Ledger ledger(100);
    // The held top-up carries a full balance, so the settlement takes its 600 in place of 120 and
    // no longer holds it.
    ledger.topUp.hold({.realchips = 600, .refreshAmount = 500});
    ledger.settle(120);
    EXPECT_EQ(ledger.balance().total(), 600);
    EXPECT_FALSE(ledger.topUp.waits());

    // Stakes the server has not had are not in its balance.
    ledger.pay(1, 40);
    // The unsent 40 is taken off the balance given: 300 - 40 = 260.
    ledger.settle(300);
    EXPECT_EQ(ledger.balance().total(), 260);
    // An offered top-up is an amount to add, and it counts once accepted: 260 + 50 = 310.
    ledger.topUp.offer(50);
    ledger.acceptTopUp();
    EXPECT_EQ(ledger.balance().total(), 310);
}

TEST(ChipChecks, TheRulesSetTheOrderTheCutsAndHowARaiseCounts) {
    using enum Reason;
    const StakeLimits limits{.spotMinimum = 5, .spotMaximum = 40, .tableMaximum = 100};
    // When several of these reasons apply, they are told in this order.
    const ChipRules every{.order = {TableFull, ChipAboveBalance, BelowSpotMinimum, AboveSpotMaximum}};
    // Counting the spot twice makes a raise of 10 on 20, with 75 on the table, come to 75 + 20 +
    // 10 = 105, above 100; the other rules get 85 and allow it.
    const ChipRules firstSpot{.order = {AboveSpotMaximum, BelowSpotMinimum, ChipAboveBalance, TableFull},
                              .cutsToSpotMaximum = true,
                              .raiseCountsSpotTwice = true};
    ChipRules toBalance = every;
    toBalance.cutsToBalance = true;
    // When a raise passes both maximums, this tells of the spot's instead of the table's.
    ChipRules spotFirst = every;
    spotFirst.spotMaximumFirst = true;
    // With 4 left, a chip of 2 is refused for the balance, as 4 cannot reach the spot minimum of
    // 5; with 500 left the same chip is below the minimum. Cutting to the balance obeys that
    // minimum too: 12 is staked, 4 is refused.
    const struct {
        ChipRules rules;
        double onSpot, chip, total, balance;
        ChipVerdict expected;
    } cases[] = {
        {every, 40, 5, 100, 4, {0, {{TableFull}, {ChipAboveBalance}, {AboveSpotMaximum, 40}}}},
        {firstSpot, 40, 5, 100, 4, {0, {{AboveSpotMaximum, 40}, {ChipAboveBalance}, {TableFull}}}},
        {every, 0, 2, 0, 4, {0, {{ChipAboveBalance}}}},
        {every, 0, 2, 0, 500, {0, {{BelowSpotMinimum, 5}}}},
        {every, 0, 50, 0, 500, {0, {{AboveSpotMaximum, 40}}}},
        {firstSpot, 0, 50, 0, 500, {40, {{CutToSpotMaximum, 40}}}},
        {every, 0, 10, 95, 500, {0, {{NewBetPassesTableMaximum}}}},
        {every, 20, 10, 75, 500, {10, {}}},
        {firstSpot, 20, 10, 75, 500, {0, {{RaisePassesTableMaximum}}}},
        {every, 35, 10, 35, 500, {0, {{RaisePassesSpotMaximum}}}},
        {every, 35, 10, 95, 500, {0, {{RaisePassesTableMaximum}}}},
        {spotFirst, 35, 10, 95, 500, {0, {{RaisePassesSpotMaximum}}}},
        {spotFirst, 20, 10, 95, 500, {0, {{RaisePassesTableMaximum}}}},
        {toBalance, 0, 20, 0, 12, {12, {}}},
        {toBalance, 0, 20, 0, 4, {0, {{ChipAboveBalance}}}},
        {toBalance, 0, 20, 0, 0, {0, {{ChipAboveBalance}}}},
    };
    for (const auto& c : cases) {
        // The distance from the start of the table is the index of the case, which names it in a
        // failure.
        SCOPED_TRACE(&c - cases);
        const ChipVerdict verdict = checkChip(c.onSpot, c.chip, c.total, c.balance, limits, c.rules);
        EXPECT_EQ(verdict.staked, c.expected.staked);
        EXPECT_EQ(verdict.refusals, c.expected.refusals);
    }
}

TEST(RoundChecks, SumEachSpotAndTheTableAndTellEveryLimitOnce) {
    using enum Reason;
    const StakeLimits limits{.spotMinimum = 5, .spotMaximum = 40, .tableMaximum = 100, .tableMinimum = 10};
    // A round with no stakes has no refusals, not even for the table minimum. A reason appears
    // once however many spots share it, as with three spots of 50. The last row needs a small
    // tolerance in the sum, or rounding would refuse an exact 100.
    const struct {
        std::vector<double> onSpots;
        Refusals expected;
    } cases[] = {
        {{}, {}},
        {{5, 40, 40, 15}, {}},
        {{4.99, 40.01}, {{BelowSpotMinimum, 5}, {PassesSpotMaximum, 40}}},
        {{40, 40, 20.01}, {{PassesTableMaximum, 100}}},
        {{50, 50, 50}, {{PassesSpotMaximum, 40}, {PassesTableMaximum, 100}}},
        {{1, 1}, {{BelowSpotMinimum, 5}, {BelowMinimumTotal, 10}}},
        {{38.03, 34.74, 27.23}, {}},  // one bit above 100 when added
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(roundChecks(c.onSpots, limits), c.expected);
    }
}

}  // namespace
}  // namespace casino
