// The practice house's sic bo: what it pays, what it takes, what its "MR" tells, and the clock of the timed room.
#include <gmock/gmock.h>

#include <algorithm>

#include "games/dice/sicbo/rules/messages.h"
#include "games/dice/sicbo/rules/table_values.h"
#include "house/house_seat.h"
#include "house/tables/sic_bo.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using dice::sicbo::BetType;
using testing::ElementsAre;

// Stakes carry their kind as a plain int, which a scoped enum does not convert to by itself.
constexpr int type(BetType bet) {
    return static_cast<int>(bet);
}

// Returns include the stake, so a payout of 1 gives 20 for 10. The position of a sum is its total
// less 4: position 6 wins on 3-3-4, which makes 10, and position 13 on 6-6-5, which makes 17. A
// triple still wins its sum, as 2-2-2 does at position 2, though it loses small and big: 5-5-5
// makes 15 and returns nothing on big.
TEST(SicBoTable, PaysEachKindByThePayoutsItTellsAndSmallAndBigLoseToATriple) {
    const TablePlan plan = sicBo();
    const struct {
        Stake stake;
        const char* roll;
        double returns;
    } cases[] = {
        {{type(BetType::OneDice), "4", 10}, "4-1-2", 20},
        {{type(BetType::OneDice), "4", 10}, "4-4-2", 30},
        {{type(BetType::OneDice), "4", 10}, "4-4-4", 40},
        {{type(BetType::OneDice), "5", 10}, "4-4-4", 0},
        {{type(BetType::DoubleDice), "3", 10}, "3-6-3", 130},
        {{type(BetType::DoubleDice), "3", 10}, "3-6-2", 0},
        {{type(BetType::PairCombination), "0", 10}, "2-5-1", 70},
        {{type(BetType::PairCombination), "14", 10}, "5-5-1", 0},
        {{type(BetType::TripleDice), "2", 10}, "2-2-2", 2010},
        {{type(BetType::TripleDice), "2", 10}, "3-3-3", 0},
        {{type(BetType::AnyTripleDice), "0", 10}, "3-3-3", 340},
        {{type(BetType::SmallBig), "0", 10}, "1-2-3", 20},
        {{type(BetType::SmallBig), "0", 10}, "2-2-2", 0},
        {{type(BetType::SmallBig), "1", 10}, "6-6-5", 20},
        {{type(BetType::SmallBig), "1", 10}, "5-5-5", 0},
        {{type(BetType::SmallBig), "1", 10}, "4-3-3", 0},
        {{type(BetType::Sum), "0", 10}, "1-1-2", 690},
        {{type(BetType::Sum), "6", 10}, "3-3-4", 75},
        {{type(BetType::Sum), "13", 10}, "6-6-5", 690},
        {{type(BetType::Sum), "2", 10}, "2-2-2", 210},
        {{type(BetType::Sum), "2", 10}, "2-2-3", 0},
    };
    const dice::sicbo::Payouts& payouts = dice::sicbo::practicePayouts();
    for (const auto& [stake, roll, returns] : cases) {
        EXPECT_EQ(plan.game->payout(stake, {roll}), returns) << stake.type << " on " << stake.position << ", " << roll;
    }
    // The rules window quotes what is paid: a winning stake of 10 returns 10 and 10 times its payout.
    EXPECT_EQ(payouts.oneDice[1] * 10 + 10, 30);
    // Index 6 is the total of 10, whose payout of 6.5 gives 6.5 x 10 + 10 = 75, the same as the
    // 3-3-4 case above.
    EXPECT_EQ(payouts.totals[6] * 10 + 10, 75);
}

// Over the 216 rolls of three dice every spot pays back within what the rules window says, the least and the most
// of it on some spot.
TEST(SicBoTable, EverySpotPaysBackWhatTheRulesWindowSaysOverTheRollsOfThreeDice) {
    const TablePlan plan = sicBo();
    double least = 1;
    double most = 0;
    for (const dice::sicbo::Spot& spot : dice::sicbo::allSpots()) {
        // Ordered rolls are equally likely, so a stake of 1 on each of the 216 gives the exact
        // return without any sampling. A total of 4 comes up in three orders of 1-1-2 and returns
        // 69 each time: 207 / 216, about 0.958.
        double returned = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c) {
                    const std::string roll = std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
                    returned += plan.game->payout({type(spot.type), std::to_string(spot.position), 1}, {roll});
                }
        least = std::min(least, returned / 216);
        most = std::max(most, returned / 216);
    }
    EXPECT_DOUBLE_EQ(least, dice::sicbo::kPracticeReturn.least);
    EXPECT_DOUBLE_EQ(most, dice::sicbo::kPracticeReturn.most);
}

// The table minimum applies to the whole round, so a lone stake of 1 is refused at the spun table
// and taken at the timed one. An empty round passes at both, the minimum notwithstanding; the
// timed room's test below relies on that when it sends one.
TEST(SicBoTable, TakesOnlyTheBoardsSpotsWithinTheirLimitsAndHoldsOnlyAPlayerSpunRoundToTheTableMinimum) {
    const TablePlan spun = sicBo();
    const TablePlan timed = sicBoTimer();
    // Kinds are written as raw numbers here, so that the cases can include kinds outside the
    // board, 7 and -1. Positions must match as text: "05" is refused, whereas the roulette tables
    // read " 017" as 17.
    const struct {
        std::vector<Stake> stakes;
        bool spun, timed;
    } cases[] = {
        {{{0, "1", 200}, {6, "0", 15}, {6, "6", 150}}, true, true},
        {{{0, "1", 100}, {0, "1", 101}}, false, false},  // summed by spot
        {{{6, "0", 16}}, false, false},
        {{{6, "6", 150}, {6, "7", 150}, {5, "0", 500}, {5, "1", 201}}, false, false},  // 1001 on the table
        {{{0, "0", 5}}, false, false},
        {{{0, "7", 5}}, false, false},
        {{{2, "15", 5}}, false, false},
        {{{7, "0", 5}}, false, false},
        {{{-1, "0", 5}}, false, false},
        {{{0, "05", 5}}, false, false},
        {{{4, "0", 1}}, false, true},
        {{}, true, true},
    };
    for (const auto& [stakes, spunTakes, timedTakes] : cases) {
        EXPECT_EQ(spun.game->accepts(stakes), spunTakes) << stakes.size();
        EXPECT_EQ(timed.game->accepts(stakes), timedTakes) << stakes.size();
    }
}

TEST(SicBoTable, AnswersTheLimitsAndPayoutsAndTellsARoundAsTheRoomReadsIt) {
    // A second table, apart from the seat's own, works out the expected returns below.
    const TablePlan plan = sicBo();
    HouseSeat seat(sicBo(), "SicBo");
    seat.table->command(seat.account, "BETDETAILS_REQ", {});
    seat.table->command(seat.account, "PAYOUTDETAILS_REQ", {});
    // The seat receives "LR" on joining, before any command, so it comes first in the list.
    EXPECT_THAT(seat.names(), ElementsAre("LR", "BETDETAILS", "PAYOUTDETAILS"));
    EXPECT_EQ(dice::sicbo::readBetLimits(seat.last("BETDETAILS")), dice::sicbo::practiceLimits());
    EXPECT_EQ(dice::sicbo::readPayouts(seat.last("PAYOUTDETAILS")), dice::sicbo::practicePayouts());

    double balance = seat.account.balance;
    // The dice may fall in any way: the expected win is worked out anew from the dice that each
    // reply reports.
    for (int round = 0; round < 30; ++round) {
        seat.table->command(seat.account, "MD", stakes({{0, "3", 10}, {5, "1", 20}, {6, "7", 5}}));
        const ParamObject& result = seat.last("MR");
        const dice::sicbo::RoundReply reply = dice::sicbo::readRoundReply(result);
        // Both parts of the reply are dereferenced below, so a missing one must end the test here.
        ASSERT_TRUE(reply.winners && reply.roundWin) << toJson(result);
        const Outcome roll{join({std::to_string(reply.winners->dice[0]), std::to_string(reply.winners->dice[1]),
                                 std::to_string(reply.winners->dice[2])},
                                "-")};
        EXPECT_EQ(reply.winners, dice::sicbo::winnersOf(reply.winners->dice));
        double returns = 0;
        for (const Stake& stake : {Stake{0, "3", 10}, Stake{5, "1", 20}, Stake{6, "7", 5}})
            returns += plan.game->payout(stake, roll);
        EXPECT_EQ(reply.roundWin->win, returns);
        // The three stakes add up to 10 + 20 + 5 = 35, and the returns already include winning
        // stakes, so a round that loses them all moves the balance by -35. The sum runs on through
        // the rounds, so a wrong settlement also shows in the rounds after it.
        balance += returns - 35;
        EXPECT_EQ(result.getDouble("realchips"), balance);
        EXPECT_EQ(seat.account.balance, balance);
    }
}

// A round takes 60 seconds of betting and 15 of effects, so the next one opens at 75 and tells its
// result at 135. The clock has to move forward in this order, since each command is judged by the
// time set just before it.
TEST(SicBoTable, TimedRoomTellsTheResultAtSixtyToEverySeatAndRefusesAStakeAfterIt) {
    HouseSeat seat(sicBoTimer(), "SicBoTimer");
    const ParamObject& joined = seat.last("LR");
    EXPECT_EQ(joined.getInt("gametime"), 60);
    EXPECT_EQ(joined.getInt("effectstime"), 15);
    const std::vector<std::string> past = split(joined.getString("pastresults"), '`');
    EXPECT_EQ(past.size(), 15u);
    // Past results are parted by backquotes, and the three dice within one by hyphens.
    for (const std::string& entry : past) EXPECT_EQ(split(entry, '-').size(), 3u) << entry;

    seat.at(50);
    seat.table->command(seat.account, "MD", stakes({}));
    // Just before the result the list still holds the greeting alone: the empty round was neither
    // answered nor refused.
    seat.at(59.9);
    EXPECT_THAT(seat.names(), ElementsAre("LR"));
    seat.at(60);
    EXPECT_THAT(seat.names(), ElementsAre("LR", "MR"));
    // A seat with nothing staked still gets the result, with a hand id of "0"; the staked round
    // below must get another.
    EXPECT_EQ(seat.last("MR").getString("handid"), "0");
    // The clock still stands at exactly 60, so the moment of the result already counts as too
    // late.
    seat.table->command(seat.account, "MD", stakes({{0, "3", 10}}));
    EXPECT_EQ(seat.last("INVALID_BET").getString("comment"), "Request Arrived At Invalid Time");
    seat.at(75 + 10);
    seat.table->command(seat.account, "MD", stakes({{0, "3", 1}}));
    seat.at(75 + 60);
    EXPECT_NE(seat.last("MR").getString("handid"), "0");
    // The balance and the money in play are added together, so the check holds whichever of them
    // has the win. From a purse of 10000, a lost stake of 1 leaves 9999; a win adds an amount that
    // includes the stake.
    EXPECT_EQ(seat.account.balance + seat.account.inPlay, 10000 - 1 + seat.last("MR").getDouble("winamount"));
}

}  // namespace
}  // namespace casino::house
