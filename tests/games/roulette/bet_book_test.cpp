/*
 * Checks the stake rules of BetBook without a table or a server. Chips go in through AddBetRecord,
 * which answers with the amount staked and the limit met, and the tests compare that answer with
 * the book's records, total and balance. Removing and doubling work on the same records, so order
 * and charges are checked after them too. The last test hands the finished records to
 * roundRefusals, which judges a whole round at once and must agree with the checks made chip by
 * chip.
 */
#include "games/roulette/rules/bet_book.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/random.h"

namespace casino::roulette {
namespace {

using enum BetType;

constexpr Spot k17{STRAIGHT, 17};
constexpr Spot kRedSpot{OTHER, kOnRed};
// Large enough that the balance is never the limit that binds, unless a case sets its own.
constexpr double kRich = 1e7;

// Where several limits apply, the order of the checks decides which is named. With a table maximum
// of 100 and 50 on a spot, a chip of 2 is refused: the total of 50 plus the raised spot's 52 makes
// 102, though just 52 would lie on the table.
TEST(BetBook, TellsWhichLimitAChipRanInto) {
    const struct {
        const char* what;
        BetLimits limits;
        std::vector<BetRecord> before;
        BetRecord chip;
        // Empty when no limit was met, which covers both a chip taken whole and a spot that does
        // not exist; the amount staked tells them apart.
        std::optional<Reason> limit;
        // Zero means refused. A chip of 500 cut to a spot maximum of 200 is the case with both a
        // limit and a stake.
        double staked = 0;
        double balance = kRich;
    } cases[] = {
        {"exactly the exposure limit", {}, {{k17, 9000}}, {k17, 1000}, std::nullopt, 1000},
        {"past it by a split's half", {}, {{k17, 9000}}, {{SPLIT, 17}, 3000}, Reason::Exposure},
        {"shares are cut to cents", {.STRAIGHTMAX = 0.545}, {{kRedSpot, 5}}, {kRedSpot, 5}, std::nullopt, 5},
        {"the uncut chip counts", {.maxBetLimit = 200, .STRAIGHTMAX = 400}, {}, {k17, 500}, Reason::Exposure},
        {"cut to the maximum", {.maxBetLimit = 200}, {}, {k17, 500}, Reason::CutToSpotMaximum, 200},
        {"a full spot outranks the balance",
         {.maxBetLimit = 200},
         {{k17, 200}},
         {k17, 5},
         Reason::AboveSpotMaximum,
         0,
         1},
        {"raise past the spot", {.maxBetLimit = 200}, {{k17, 150}}, {k17, 100}, Reason::RaisePassesSpotMaximum},
        {"below the minimum", {.minBetLimit = 10}, {}, {k17, 5}, Reason::BelowSpotMinimum},
        {"minimum out of reach", {.minBetLimit = 10}, {}, {k17, 5}, Reason::ChipAboveBalance, 0, 7},
        {"above the balance", {}, {}, {k17, 50}, Reason::ChipAboveBalance, 0, 49},
        {"a raise counts its spot twice",
         {.maxTotalBetLimit = 100},
         {{k17, 50}},
         {k17, 2},
         Reason::RaisePassesTableMaximum},
        {"new spot", {.maxTotalBetLimit = 100}, {{k17, 60}}, {kRedSpot, 50}, Reason::NewBetPassesTableMaximum},
        {"full table", {.maxTotalBetLimit = 100}, {{k17, 100}}, {kRedSpot, 2}, Reason::TableFull},
        {"no such spot", {}, {}, {{ZERO, 4}, 10}, std::nullopt},
    };
    // For the case of shares cut to cents, 5 over 18 numbers is 0.2777, cut to 0.27. Two chips
    // make 0.54 and fit under 0.545; uncut they would make 0.55 and be refused.
    for (const auto& c : cases) {
        // The stakes before are paid for, and leave the chip `balance` to run into.
        double staked = 0;
        for (const BetRecord& bet : c.before) staked += bet.amount;
        BetBook book(SingleZero(), c.limits, c.balance + staked);
        for (const BetRecord& bet : c.before) book.AddBetRecord(bet.spot, bet.amount);
        const double before = book.totalBet();
        const Placement placement = book.AddBetRecord(c.chip.spot, c.chip.amount);
        EXPECT_EQ(placement.limit, c.limit) << c.what;
        EXPECT_EQ(placement.staked, c.staked) << c.what;
        EXPECT_EQ(book.totalBet(), before + c.staked) << c.what;
    }
}

TEST(BetBook, KeepsOneRecordASpotInTheOrderFirstPlayed) {
    BetBook book(SingleZero(), {}, kRich);
    for (Spot spot : {k17, kRedSpot, k17}) book.AddBetRecord(spot, 10);
    EXPECT_EQ(book.allBets(), (std::vector<BetRecord>{{k17, 20}, {kRedSpot, 10}}));

    // Removal returns the whole 20, not the last chip. Red does not cover 17, so no exposure is
    // left there, and a later chip on 17 starts a new record at the end.
    EXPECT_EQ(book.RemoveBet(k17), 20);
    EXPECT_EQ(book.exposure(17), 0);
    book.AddBetRecord(k17, 5);
    EXPECT_EQ(book.allBets(), (std::vector<BetRecord>{{kRedSpot, 10}, {k17, 5}}));
}

TEST(BetBook, ADoubleCutAtTheTableMaximumChargesOnlyWhatItAdded) {
    BetBook book(SingleZero(), {.maxTotalBetLimit = 100}, kRich);
    for (int number : {1, 2, 3}) book.AddBetRecord({STRAIGHT, number}, 20);
    book.AddBetRecord(kRedSpot, 10);

    // 70 is staked, so 30 is free. Doubling goes in playing order: the first spot adds 20, the
    // second gets the remaining 10, and the rest stay as they were.
    EXPECT_EQ(book.doubleAll(), 30);
    EXPECT_EQ(book.ledger().balance().total(), kRich - 100);
    EXPECT_EQ(book.allBets(),
              (std::vector<BetRecord>{{{STRAIGHT, 1}, 40}, {{STRAIGHT, 2}, 30}, {{STRAIGHT, 3}, 20}, {kRedSpot, 10}}));
    EXPECT_TRUE(book.BIsTableMaxBetLimit());
    book.RemoveBet(kRedSpot);
    EXPECT_FALSE(book.BIsTableMaxBetLimit());
}

TEST(BetBook, TheServerTakesWhatTheChipChecksLetDown) {
    // Spots whose shares come out in thirds, quarters, fifths and sixths, under a straight maximum that binds.
    const std::array<Spot, 8> spots{
        {k17, {SPLIT, 51}, {STREET, 6}, {CORNER, 11}, {ZERO, 9}, {LINE, 5}, {DOZEN, 2}, kRedSpot}};
    const std::array<double, 6> chips{1, 2, 5, 7, 25, 100};
    const BetLimits limits{.maxBetLimit = 200, .STRAIGHTMAX = 37, .maxTotalBetLimit = 900};
    // The fixed seed repeats the same chips on each run, so a failing table number can be found
    // again.
    Random random(5);
    for (int table = 0; table < 50; ++table) {
        BetBook book(SingleZero(), limits, kRich);
        for (int chip = 0; chip < 40; ++chip) book.AddBetRecord(random.pick(spots), random.pick(chips));
        EXPECT_EQ(roundRefusals(SingleZero(), limits, book.allBets()), Refusals{}) << table;
    }
    // The split puts half of 14.1, which is 7.05, on 17. With the 30 already there that makes
    // 37.05, just past 37.
    const BetRecord over[] = {{k17, 30}, {{SPLIT, 51}, 14.1}};
    EXPECT_EQ(roundRefusals(SingleZero(), limits, over), (Refusals{{Reason::PassesExposure, 37}}));
}

}  // namespace
}  // namespace casino::roulette
