// What the practice server's zodiac tables take, pay and tell.
#include <gtest/gtest.h>

#include "house/tables/zodiac.h"

namespace casino::house {
namespace {

// The position "11" is the last sign and "12" is past the board. The maximum holds for the sum on
// a spot: 2500 + 2500 = 5000 is taken, while 2500 + 2501 = 5001 is refused, though either record
// alone would do.
TEST(ZodiacTables, TakeOnlyTheTwelveSignsWithinTheRoomsLimits) {
    const struct {
        const char* what;
        std::vector<Stake> round;
        bool accepted;
    } cases[] = {
        {"Sagittarius", {{1, "11", 2}}, true},
        {"no thirteenth sign", {{1, "12", 2}}, false},
        {"the shortcut goes out as straight bets", {{2, "1", 10}}, false},
        {"the spot's maximum in two", {{1, "3", 2500}, {1, "03", 2500}}, true},
        {"past it", {{1, "3", 2500}, {1, "3", 2501}}, false},
        {"below the smallest chip", {{1, "3", 1}}, false},
    };
    // Both tables must judge a round alike, so the same cases run against the two of them.
    for (const auto& c : cases) {
        EXPECT_EQ(zodiacWheel().game->accepts(c.round), c.accepted) << c.what;
        EXPECT_EQ(zodiacWheelTimer().game->accepts(c.round), c.accepted) << c.what;
    }
}

// The multiplier is the bonus plus one: a stake of 10 returns 11 * 10 * 1 = 110 without a bonus
// and 11 * 10 * 3 = 330 with a bonus of 2.
TEST(ZodiacTables, ASignReturnsElevenTimesItsStakeTimesTheMultiplierAndEveryKeyIsAText) {
    for (const auto& [bonus, returned] : {std::pair{0, 110}, {1, 220}, {2, 330}}) {
        const TablePlan plan = zodiacWheelTimer();
        const Stake stake{1, "8", 10};
        const Outcome leo{"8", bonus};
        EXPECT_DOUBLE_EQ(plan.game->payout(stake, leo), returned);
        EXPECT_DOUBLE_EQ(plan.game->payout(stake, {"9", bonus}), 0);
        ParamObject result;
        // The cast is needed because braces do not let an int variable narrow into a double.
        plan.game->describe({.outcome = leo, .stakes = {stake}, .staked = 10, .win = double(returned)}, result);
        for (const char* key : {"wheelresult", "bonus", "bonusamount", "bonuscomboamount"})
            EXPECT_TRUE(result.findString(key)) << key;
        EXPECT_EQ(result.getString("bonus"), std::to_string(bonus));
        EXPECT_EQ(plan.game->pastResult(leo), "8-" + std::to_string(bonus));
    }
    ParamObject result;
    zodiacWheel().game->describe({.outcome = {"4", 0}}, result);
    EXPECT_EQ(result.getString("innerwheelresult"), "4");
}

}  // namespace
}  // namespace casino::house
