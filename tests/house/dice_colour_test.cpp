// The practice house's dice colour table: what a colour returns, the limits it holds a round to, and its "MR", all
// texts.
#include <gmock/gmock.h>

#include "games/dice/colour/colour_messages.h"
#include "games/dice/colour/practice_returns.h"
#include "house/house_seat.h"
#include "house/tables/dice_colour.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

namespace colour = dice::colour;

// Builds the "MD" with the room's own encoder, so the house is tested on what the room would send.
// Each record also carries the spot maximum, the same for all.
ParamObject bets(std::initializer_list<std::pair<std::string, double>> stakes) {
    std::vector<colour::ColourStake> records;
    for (const auto& [position, amount] : stakes) records.push_back({{position, colour::kSpotMaximum}, amount});
    return colour::encodeBets(records);
}

// The stake comes back once, and once more for each die that shows the colour: 10 on "5" with
// 5-5-6 returns 30. The rows that return 0 have a colour not rolled, a bet type the game lacks and
// a position beyond the six.
TEST(DiceColourHouse, AColourReturnsOnceMoreForEachDieThatShowsIt) {
    const TablePlan plan = diceColour();
    const struct {
        Stake stake;
        const char* result;
        double returns;
    } cases[] = {
        {{1, "2", 10}, "2-5-6", 20}, {{1, "5", 10}, "5-5-6", 30}, {{1, "6", 10}, "6-6-6", 40},
        {{1, "1", 10}, "2-5-6", 0},  {{2, "2", 10}, "2-5-6", 0},  {{1, "7", 10}, "2-5-6", 0},
    };
    for (const auto& [stake, result, returns] : cases) {
        EXPECT_EQ(plan.game->payout(stake, {result}), returns) << stake.position << " on " << result;
    }
}

// All 216 rolls are equally likely, so the mean over them is the exact return. For a stake of 1, a
// colour shows once in 75 rolls, twice in 15 and three times in 1: 75 * 2 + 15 * 3 + 4 = 199, and
// 199 / 216 is about 0.921.
TEST(DiceColourHouse, EveryColourPaysBackWhatTheRulesWindowSaysOverTheRollsOfThreeDice) {
    const TablePlan plan = diceColour();
    for (const std::string_view colour : colour::kSpotPositions) {
        double returned = 0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c)
                    returned +=
                        plan.game->payout({colour::kBetType, std::string(colour), 1},
                                          {std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c)});
        EXPECT_DOUBLE_EQ(returned / 216, colour::kPracticeReturn.least) << colour;
    }
}

TEST(DiceColourHouse, HoldsARoundToTheSpotAndTableMaximums) {
    const TablePlan plan = diceColour();
    // Takes the vector by value so that the cases below can be written as plain brace lists.
    const auto accepts = [&](std::vector<Stake> stakes) { return plan.game->accepts(stakes); };
    // Five spots at their maximum of 2000 come to 10000, just what the table allows; one more on a
    // sixth spot is refused below.
    EXPECT_TRUE(accepts({{1, "1", 2000}, {1, "2", 2000}, {1, "3", 2000}, {1, "4", 2000}, {1, "5", 2000}}));
    // Stakes on the same spot are added before they are held to its maximum, so 1000 twice passes
    // and 2000.5 in two parts does not.
    EXPECT_TRUE(accepts({{1, "1", 1000}, {1, "1", 1000}}));
    EXPECT_FALSE(accepts({{1, "1", 1000}, {1, "1", 1000.5}}));
    EXPECT_FALSE(
        accepts({{1, "1", 2000}, {1, "2", 2000}, {1, "3", 2000}, {1, "4", 2000}, {1, "5", 2000}, {1, "6", 1}}));
    EXPECT_FALSE(accepts({{1, "0", 10}}));
    EXPECT_FALSE(accepts({{0, "1", 10}}));
}

TEST(DiceColourHouse, TellsTheRoundInTextsAndAWinOfNothingAsZeroPointZero) {
    HouseSeat seat(diceColour(), "DiceColor");
    bool lost = false;
    bool won = false;
    // Plays on until one round has returned nothing and one has returned something, since the two
    // write the win differently. Both colours miss in 8 of 27 rounds, so 60 rounds are ample, and
    // the check after the loop fails if either kind never came.
    for (int round = 0; round < 60 && !(lost && won); ++round) {
        const double before = seat.account.balance;
        seat.table->command(seat.account, "MD", bets({{"2", 10}, {"5", 20}}));
        const ParamObject& reply = seat.last("MR");
        // Numbers such as the balance and the win must travel as texts too, so every entry is
        // checked and not just the ones read below.
        for (const ParamEntry& entry : reply.entries()) EXPECT_TRUE(entry.value.as<std::string>()) << entry.key;
        const auto read = colour::readColourResult(reply);
        ASSERT_TRUE(read);
        int sum = 0;
        double returns = 0;
        std::vector<std::string> lit;
        for (const std::string& face : read->faces) {
            ASSERT_TRUE(colour::faceNumber(face)) << face;
            sum += *colour::faceNumber(face);
        }
        // Works out the round again from the faces in the reply. With 2, 2 and 5 rolled, the 10 on
        // "2" returns 30 and the 20 on "5" returns 40, so the win is 70 and the flag reads
        // "face2,face5". Stakes are visited in the order in which the flag is expected to name
        // them.
        for (const auto& [position, amount] : {std::pair{"2", 10.0}, std::pair{"5", 20.0}}) {
            const auto count = std::ranges::count(read->faces, std::string(position));
            returns += amount * colour::returnsFor(static_cast<int>(count));
            if (count > 0) lit.push_back(std::string("face") + position);
        }
        EXPECT_EQ(read->total, std::to_string(sum));
        EXPECT_EQ(read->facesFlag, lit.empty() ? "none" : join(lit, ","));
        EXPECT_EQ(read->win, returns);
        // A win of nothing is written "0.0", while other amounts are written plainly, so comparing
        // the number alone would miss the form.
        EXPECT_EQ(read->winText, returns == 0 ? "0.0" : formatPlain(returns));
        EXPECT_EQ(read->balance, before - 30 + returns);
        EXPECT_EQ(seat.account.balance, read->balance);
        (returns == 0 ? lost : won) = true;
    }
    EXPECT_TRUE(lost && won);
}

}  // namespace
}  // namespace casino::house
