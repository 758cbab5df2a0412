// The practice house's dice twister: what it pays, that its "MR" lights what it pays, and the timed room's clock.
#include <gmock/gmock.h>

#include "games/dice/twister/rules/practice_returns.h"
#include "games/dice/twister/rules/twister_replies.h"
#include "house/house_seat.h"
#include "house/tables/dice_twister.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using namespace dice::twister;

// The enum's value is the bet type number that the house reads, and the position goes as text, as
// in a player's own stake.
Stake stakeOn(SpotKey spot, double amount = 10) {
    return {static_cast<int>(spot.type), std::to_string(spot.position), amount};
}

// Lists each ordered roll once, so all entries are equally likely and a plain mean over them is
// the exact expectation: 6 * 6 * 6 = 216.
std::vector<Dice> everyRoll() {
    std::vector<Dice> rolls;
    for (int a = 1; a <= kFaces; ++a)
        for (int b = 1; b <= kFaces; ++b)
            for (int c = 1; c <= kFaces; ++c) rolls.push_back({a, b, c});
    return rolls;
}

TEST(DiceTwisterTable, PaysEachSpotByTheDice) {
    const TablePlan plan = diceTwister();
    // Returns are for a stake of 10 and include it. The rows sit on the borders: a total of 9 is
    // still low, 10 and 11 are mid, 12 is high. A TOTAL position is the sum less 3, so position 0
    // wins on 1-1-1, 8 on 5-5-1 with its 11, and 15 on 6-6-6.
    const struct {
        SpotKey spot;
        Dice dice;
        double returns;
    } cases[] = {
        {{BetType::STRAIGHT, 4}, {4, 1, 2}, 20},        {{BetType::STRAIGHT, 4}, {4, 4, 6}, 30},
        {{BetType::STRAIGHT, 4}, {4, 4, 4}, 40},        {{BetType::STRAIGHT, 5}, {4, 4, 6}, 0},
        {{BetType::HI_MID_LOW, kLow}, {3, 3, 3}, 25},   {{BetType::HI_MID_LOW, kLow}, {3, 3, 4}, 0},
        {{BetType::HI_MID_LOW, kMid}, {3, 3, 4}, 37.5}, {{BetType::HI_MID_LOW, kMid}, {5, 5, 1}, 37.5},
        {{BetType::HI_MID_LOW, kHigh}, {6, 5, 1}, 25},  {{BetType::HI_MID_LOW, kHigh}, {5, 5, 1}, 0},
        {{BetType::EVEN_ODD, kEven}, {2, 4, 6}, 75},    {{BetType::EVEN_ODD, kOdd}, {1, 3, 5}, 75},
        {{BetType::EVEN_ODD, kMix}, {1, 3, 6}, 12.5},   {{BetType::EVEN_ODD, kMix}, {1, 3, 5}, 0},
        {{BetType::TOTAL, 0}, {1, 1, 1}, 2000},         {{BetType::TOTAL, 15}, {6, 6, 6}, 2000},
        {{BetType::TOTAL, 8}, {5, 5, 1}, 75},           {{BetType::TOTAL, 7}, {5, 5, 1}, 0},
    };
    for (const auto& [spot, dice, returns] : cases) {
        EXPECT_EQ(plan.game->payout(stakeOn(spot), {writeDice(dice)}), returns)
            << betName(spot.type) << " " << spot.position << " on " << writeDice(dice);
    }
}

TEST(DiceTwisterTable, KeepsItsEdgeOnEverySpot) {
    const TablePlan plan = diceTwister();
    for (const SpotKey spot : allSpots()) {
        double returned = 0;
        for (const Dice& dice : everyRoll()) returned += plan.game->payout(stakeOn(spot, 1), {writeDice(dice)});
        // The share paid back on a stake of 1. Low, for example, wins on 81 of the 216 rolls and
        // returns 2.5, which gives 0.9375, while a face spot comes to 199 / 216, about 0.921. The
        // bounds therefore form a range.
        const double share = returned / static_cast<double>(everyRoll().size());
        // The small margin absorbs rounding in the sum and the division, so a spot exactly on a
        // bound does not fail.
        EXPECT_GE(share, kPracticeReturn.least - 1e-12) << betName(spot.type) << " " << spot.position;
        EXPECT_LE(share, kPracticeReturn.most + 1e-12) << betName(spot.type) << " " << spot.position;
    }
}

// What the room lights is what the house pays: a face spot whenever it shows, any other when it is the dice's.
TEST(DiceTwisterTable, TellsTheResultSoThatTheRoomLightsExactlyTheSpotsItPays) {
    const TablePlan plan = diceTwister();
    for (const Dice& dice : everyRoll()) {
        // The reply starts with the fields that any settled round has, and describe adds the dice
        // and the flags to it, so readRound gets the whole message. All entries must be texts, the
        // added ones included.
        ParamObject reply{{"comment", "0"}, {"winamount", "0"}, {"handid", "0"}, {"realchips", "100"}};
        plan.game->describe({.outcome = {writeDice(dice)}}, reply);
        for (const ParamEntry& entry : reply.entries()) EXPECT_TRUE(entry.value.as<std::string>()) << entry.key;
        const TwisterRound round = readRound(reply);
        ASSERT_EQ(round.dice, std::vector<int>(dice.begin(), dice.end()));
        const std::vector<Mark> marks = marksOf(dice, round.flags);
        for (const SpotKey spot : allSpots()) {
            const auto mark = std::ranges::find(marks, spot, &Mark::spot);
            // A spot may have a mark and still not be lit, when the flags do not list it, so
            // finding the mark is not enough.
            const bool lit = mark != marks.end() && mark->won != Mark::Won::NotListed;
            // Compared in both directions: a spot that pays must be lit, and a spot that pays
            // nothing must not be.
            EXPECT_EQ(lit, plan.game->payout(stakeOn(spot), {writeDice(dice)}) > 0)
                << betName(spot.type) << " " << spot.position << " on " << writeDice(dice);
        }
    }
}

TEST(DiceTwisterTable, AnswersTheRequestsForLimitsAndPayoutsAsTheRoomReadsThem) {
    const TablePlan plan = diceTwister();
    const auto limits = plan.game->answer("BETDETAILS_REQ", {});
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->cmd, "BETDETAILS");
    // The last two values agree with what the table enforces: 1000 for the whole round and stakes
    // on at most three faces.
    EXPECT_EQ(readLimits(limits->params), (TwisterLimits{5, 1000, 3}));

    const auto payouts = plan.game->answer("PAYOUTDETAILS_REQ", {});
    ASSERT_TRUE(payouts);
    EXPECT_EQ(payouts->cmd, "PAYOUTDETAILS");
    const auto read = readPayouts(payouts->params);
    ASSERT_TRUE(read && read->total);
    // A stake of 1 on a spot that wins, with each face once: the spot's "PAY x".
    for (const Dice& dice : {Dice{1, 2, 3}, Dice{2, 4, 6}, Dice{5, 5, 1}, Dice{6, 6, 5}}) {
        for (const SpotKey spot : allSpots()) {
            const double paid = plan.game->payout(stakeOn(spot, 1), {writeDice(dice)});
            // A face shown twice or three times returns more than the spot's quoted pay, so it is
            // passed over here. Those returns have entries of their own, checked below: 3 for
            // 5-5-1 and 4 for 5-5-5.
            if (paid > 0 && (spot.type != BetType::STRAIGHT || timesShown(spot.position, dice) == 1)) {
                EXPECT_EQ(read->of(spot), paid) << betName(spot.type) << " " << spot.position;
            }
        }
    }
    EXPECT_EQ(read->twoOfAKind, plan.game->payout(stakeOn({BetType::STRAIGHT, 5}, 1), {"5-5-1"}));
    EXPECT_EQ(read->threeOfAKind, plan.game->payout(stakeOn({BetType::STRAIGHT, 5}, 1), {"5-5-5"}));
    // A request that is not about limits or payouts gets no answer from the game.
    EXPECT_FALSE(plan.game->answer("GET_TIME", {}));

    for (TablePlan (*table)() : {diceTwister, diceTwisterTimer}) {  // both shapes of table pass the requests on
        HouseSeat seat(table());
        seat.table->command(seat.account, "BETDETAILS_REQ", {});
        seat.table->command(seat.account, "PAYOUTDETAILS_REQ", {});
        // The "LR" comes first because the seat receives it on joining, before either request.
        EXPECT_THAT(seat.names(), testing::ElementsAre("LR", "BETDETAILS", "PAYOUTDETAILS"));
    }
}

TEST(DiceTwisterTable, TakesFacesOnThreeSpotsAndTheTableUpToItsMaximum) {
    const TablePlan plan = diceTwister();
    const Stake one{1, "1", 10}, two{1, "2", 10}, three{1, "3", 10}, four{1, "4", 10};
    // A round may repeat a face but not add a fourth one. The maximum holds for the table as a
    // whole, so 600 and 400 on two spots pass and one more does not. The last four rows have a
    // total beyond position 15, a face 0, an unknown bet type and a position that is no number.
    const struct {
        std::vector<Stake> round;
        bool accepted;
    } cases[] = {
        {{one, two, three, one}, true},
        {{one, two, three, four}, false},
        {{{2, "0", 600}, {4, "15", 400}}, true},
        {{{2, "0", 600}, {4, "15", 401}}, false},
        {{{4, "16", 10}}, false},
        {{{1, "0", 10}}, false},
        {{{5, "0", 10}}, false},
        {{{3, "x", 10}}, false},
    };
    for (const auto& [round, accepted] : cases) {
        EXPECT_EQ(plan.game->accepts(round), accepted) << round.back().type << " on " << round.back().position;
    }
    // Takes the position as a ParamValue so that the same record can carry text or a number. Only
    // the whole number written as text is read: "3" passes, while "3.0" and the number 3 are
    // refused.
    const auto record = [](ParamValue position) {
        return ParamObject{{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", position}, {"betamount", 5.0}}}}};
    };
    EXPECT_TRUE(plan.game->asBetSubmission(record("3")));
    EXPECT_FALSE(plan.game->asBetSubmission(record("3.0")));
    EXPECT_FALSE(plan.game->asBetSubmission(record(3)));
}

TEST(DiceTwisterTimerTable, SendsTheDiceAtFortyFiveAndTheResultASecondLater) {
    HouseSeat seat(diceTwisterTimer(), "DiceTwisterTimer");
    const ParamObject& state = seat.last("LR");
    // The game time of 45 and the effects time of 15 make a round of 60 seconds. That is why the
    // last step of this test goes to 106: second 46 of the next round.
    EXPECT_EQ(state.getInt("gametime"), 45);
    EXPECT_EQ(state.getInt("effectstime"), 15);
    const std::vector<std::string> past = split(state.getString("pastresults"), '`');
    EXPECT_FALSE(past.empty());
    for (const std::string& entry : past) EXPECT_TRUE(readDice(entry)) << entry;

    seat.at(40);
    seat.table->command(seat.account, "MD", stakes({{1, "3", 10}}));
    // Checked just short of 45 and then at 45, so dice sent too early fail as surely as dice sent
    // too late.
    seat.at(44.9);
    EXPECT_THAT(seat.names(), testing::Not(testing::Contains("PMR")));
    seat.at(45);
    const std::vector<int> dice = readDiceResults(seat.last("PMR"));
    ASSERT_EQ(dice.size(), 3u);
    // The dice go out a second ahead of the result. The two messages must name the same dice, as
    // checked at 46, or the room would show one roll and pay another.
    EXPECT_THAT(seat.names(), testing::Not(testing::Contains("MR")));
    seat.at(46);
    const TwisterRound round = readRound(seat.last("MR"));
    EXPECT_EQ(round.dice, dice);
    ASSERT_TRUE(round.roundWin);
    // A stake was placed in this round, so it has a hand id other than "0".
    EXPECT_NE(round.roundWin->handId, "0");

    seat.at(106);  // a round without stakes: the result all the same, with hand id "0"
    EXPECT_EQ(readRound(seat.last("MR")).roundWin->handId, "0");
}

}  // namespace
}  // namespace casino::house
