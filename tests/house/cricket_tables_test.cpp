// What the practice server's cricket tables take from "R1", what they draw and what they pay.
#include <gmock/gmock.h>

#include <map>

#include "house/tables/cricket.h"

namespace casino::house {
namespace {

// Builds the params of an "R1": `md` packs the stakes into one text and `betamt` states their sum.
// In "0,2,1`3`10,1`7`5" the 2 counts the records, and each record is type, position and amount,
// here 10 on player 3 and 5 on player 7, so `betamt` must be 15.
ParamObject r1(const char* md, double betamt) {
    return {{"md", md}, {"betamt", betamt}};
}

TEST(CricketTables, ReadThePackedStringIntoRecordsAndRefuseWhatDoesNotAddUp) {
    const TablePlan plan = zivraCricket();
    EXPECT_EQ(plan.game->stakesCommand(), "R1");
    const auto submission = plan.game->asBetSubmission(r1("0,2,1`3`10,1`7`5", 15));
    ASSERT_TRUE(submission.has_value());
    const ParamArray& records = submission->getArray("MDOS");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].object().getString("betpos"), "7");
    EXPECT_EQ(records[1].object().getDouble("betamount"), 5);
    // A round without stakes is still a submission, only without "MDOS". That differs from a
    // refusal, which gives no value at all.
    EXPECT_FALSE(plan.game->asBetSubmission(r1("0,0,", 0))->contains("MDOS"));
    // Each of these breaks one rule: the sum says 20 where the records hold 15, the record lacks
    // its amount, `betamt` is missing, and `md` is a number.
    for (const ParamObject& bad : {r1("0,2,1`3`10,1`7`5", 20), r1("0,1,1`3`", 0), ParamObject{{"md", "0,0,"}},
                                   ParamObject{{"md", 5}, {"betamt", 0.0}}}) {
        EXPECT_FALSE(plan.game->asBetSubmission(bad).has_value()) << toJson(bad);
    }
}

TEST(CricketTables, HoldARoundToElevenPlayersAndTheRoomsLimits) {
    const TablePlan spun = zivraCricket();
    // Players are numbered 0 to 10, so "10" is the last of the eleven and "11" below is the first
    // refused. The stakes of 2 and 5000 are both still allowed.
    EXPECT_TRUE(spun.game->accepts(std::vector<Stake>{{1, "0", 2}, {1, "10", 5000}}));
    // After the unknown player come a bet type the table lacks, a stake of 1, and 6000 on player 3
    // split over two spellings. Writing the position as "03" must not get a round past the limit.
    for (const std::vector<Stake>& bad :
         {std::vector<Stake>{{1, "11", 10}}, {{2, "3", 10}}, {{1, "3", 1}}, {{1, "3", 3000}, {1, "03", 3000}}}) {
        EXPECT_FALSE(spun.game->accepts(bad)) << bad.front().position;
    }
    EXPECT_TRUE(zivraCricketTimer().schedule.has_value());
    EXPECT_EQ(zivraCricketTimer().schedule->resultAt, 40);
}

TEST(CricketTables, ReturnNineTimesTheStakeTimesTheRingsMultiplier) {
    const TablePlan plan = zivraCricket();
    const Stake stake{1, "4", 10};
    // The outcome's second field is the multiplier itself, so a stake of 10 returns 90 at 1 and
    // 540 at 6. The digit wheels differ: there a bonus of 0 means once.
    for (const int multiplier : {1, 2, 3, 4, 6})
        EXPECT_EQ(plan.game->payout(stake, {"4", multiplier}), 90 * multiplier);
    EXPECT_EQ(plan.game->payout(stake, {"5", 6}), 0);

    Random random(3);
    std::map<int, int> multipliers;
    for (int round = 0; round < 2000; ++round) {
        const Outcome outcome = plan.game->draw(random);
        const int player = std::stoi(outcome.result);
        ASSERT_TRUE(player >= 0 && player < 11);
        ++multipliers[outcome.bonus];
    }
    // The map keeps its keys sorted, so this asks for exactly these five multipliers: each one
    // seen in the 2000 draws, and never a 5.
    EXPECT_THAT(multipliers, testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(3), testing::Key(4),
                                                  testing::Key(6)));

    ParamObject result;
    plan.game->describe({.outcome = {"4", 3}, .win = 270}, result);
    EXPECT_EQ(result.getString("result"), "4");
    EXPECT_EQ(result.getString("bonus"), "3");
    // The part of the win that the multiplier added: 270 at three times is 90 without it, which
    // leaves 180.
    EXPECT_EQ(result.getString("bonusamount"), "180");
    EXPECT_EQ(plan.game->pastResult({"4", 3}), "4-3");
}

}  // namespace
}  // namespace casino::house
