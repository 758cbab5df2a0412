// What the practice server's roulette tables pay, and what they tell a player who sits down.
#include <gtest/gtest.h>

#include "games/roulette/rules/bet_book.h"
#include "house/tables/roulette.h"

namespace casino::house {
namespace {

using roulette::BetType;
using enum BetType;

// Plans are held as functions, so each case builds its own table. The result is the winning number
// as text, and "37" names the double zero. What is returned includes the stake, so 0 means the
// stake is lost.
struct Case {
    TablePlan (*plan)();
    BetType type;
    int pos;
    const char* result;
    double returned;  ///< for a stake of 10
};

// The factor is the whole part of 36 over the numbers covered, or of 12 over them at the
// twelve-number table. A line covers six numbers, so 10 x 36 / 6 = 60, and the twelve-number
// table's dozen also covers six, so 10 x 12 / 6 = 20. Position 9 of ZERO depends on the table:
// five numbers return 70 on the American wheel, four return 90 on the single-zero wheel and four
// return 30 on the twelve-number wheel. A straight on 13 at the twelve-number table returns
// nothing even against a result of "13".
TEST(RouletteTables, ReturnTheStakeTimesTheirNumbersShareOfTheWheel) {
    const Case cases[] = {
        {americanTimer, STRAIGHT, 37, "37", 360},  // "00"
        {americanTimer, ZERO, 1, "37", 180},       // 0 and 00
        {americanTimer, ZERO, 5, "3", 180},        // 3 and 00
        {americanTimer, ZERO, 8, "37", 120},       // 2, 00 and 3
        {americanTimer, ZERO, 9, "37", 70},        // five numbers pay the whole part of 36 / 5
        {americanTimer, ZERO, 9, "4", 0},
        {americanTimer, OTHER, 1, "37", 0},  // red
        {americanTimer, SPLIT, 46, "3", 180},
        {americanTakeWin, LINE, 11, "36", 60},
        {twelveNumberRoulette, STRAIGHT, 12, "12", 120},
        {twelveNumberRoulette, DOZEN, 2, "4", 20},  // 4 to 9
        {twelveNumberRoulette, ZERO, 9, "0", 30},   // 0 to 3
        {twelveNumberRoulette, OTHER, 4, "11", 20},
        {twelveNumberRoulette, STRAIGHT, 13, "13", 0},
        {singleZeroRoulette, ZERO, 9, "3", 90},
    };
    for (const Case& c : cases) {
        const TablePlan plan = c.plan();
        const Stake stake{static_cast<int>(c.type), std::to_string(c.pos), 10};
        EXPECT_DOUBLE_EQ(plan.game->payout(stake, {c.result}), c.returned)
            << static_cast<int>(c.type) << "/" << c.pos << " on " << c.result;
    }
}

// The position is passed as text, so that a case can spell a spot oddly, as " 017".
Stake on(BetType type, const char* pos, double amount) {
    return {static_cast<int>(type), pos, amount};
}

// Besides the sum on a spot, a number carries its share of the stakes that cover it. With 4999 on
// 17 and 2 on a split holding it, 17 carries 4999 + 2 / 2 = 5000 and the round passes; one more on
// the straight makes 5001 and it is refused. The minimum is also taken by spot: 1 + 1 on one
// number reaches 2, while 1 on each of two numbers does not.
TEST(RouletteTables, HoldARoundToTheRoomsLimitsSummedBySpot) {
    const struct {
        const char* what;
        TablePlan (*plan)();
        std::vector<Stake> round;
        bool accepted;
    } cases[] = {
        {"there is no 00 here", twelveNumberRoulette, {on(ZERO, "1", 10)}, false},
        {"the spot's maximum", americanTimer, {on(STRAIGHT, "37", 5000)}, true},
        {"past it", americanTimer, {on(STRAIGHT, "37", 5001)}, false},
        {"past it in two", americanTakeWin, {on(STRAIGHT, "17", 3000), on(STRAIGHT, "17", 2001)}, false},
        {"a spot however written", americanTimer, {on(STRAIGHT, "17", 3000), on(STRAIGHT, " 017", 2001)}, false},
        {"a number's share at the most", americanTimer, {on(STRAIGHT, "17", 4999), on(SPLIT, "51", 2)}, true},
        {"past it by a split's half", americanTimer, {on(STRAIGHT, "17", 5000), on(SPLIT, "51", 2)}, false},
        {"the twelve's maximum", twelveNumberRoulette, {on(STRAIGHT, "1", 1500), on(STRAIGHT, "1", 1501)}, false},
        {"a spot's minimum in two", singleZeroRoulette, {on(STRAIGHT, "1", 1), on(STRAIGHT, "1", 1)}, true},
        {"below it", singleZeroRoulette, {on(STRAIGHT, "1", 1), on(STRAIGHT, "2", 1)}, false},
        {"even chances", singleZeroRoulette, {on(OTHER, "1", 10000), on(OTHER, "2", 10000)}, true},
    };
    // The temporary plan lives to the end of the full expression, which covers the call on its
    // game.
    for (const auto& c : cases) EXPECT_EQ(c.plan().game->accepts(c.round), c.accepted) << c.what;
}

/// What the table pushes to a player who joins it.
std::vector<ParamObject> greeting(TablePlan (*plan)()) {
    // Declared before the account, whose line refers to it, so it is destroyed after the account.
    std::vector<ParamObject> pushed;
    Account account;
    account.line = [&](const ParamObject& message) { pushed.push_back(message); };
    plan().game->greet(account);
    return pushed;
}

// A straight returns 36 times its stake and is told as 3.6; at the twelve-number table it returns
// 12 times and is told as 1.2. The five-number label goes out there too, for the four numbers 0 to
// 3: 12 / 4 = 3, told as 0.3.
TEST(RouletteTables, TellTheTablesWithPayoutLabelsATenthOfEachReturn) {
    struct Told {
        TablePlan (*plan)();
        double straight, fiveNumbers, dozen;
    };
    for (const Told& told : {Told{americanTimer, 3.6, 0.7, 0.3}, Told{americanTakeWin, 3.6, 0.7, 0.3},
                             Told{twelveNumberRoulette, 1.2, 0.3, 0.2}}) {
        const std::vector<ParamObject> pushed = greeting(told.plan);
        // This has to stop the test on failure, because the lines below index the first message.
        ASSERT_EQ(pushed.size(), 1u);
        EXPECT_EQ(pushed[0].getString("cmd"), "payoutdetails");
        const ParamObject details = pushed[0].getObject("params");
        EXPECT_TRUE(details.contains("aw"));
        EXPECT_DOUBLE_EQ(details.getObject("insideBets").getDouble("STRAIGHTBETSPAY"), told.straight);
        EXPECT_DOUBLE_EQ(details.getObject("insideBets").getDouble("DOUBLEZEROONEROWPAY"), told.fiveNumbers);
        EXPECT_DOUBLE_EQ(details.getObject("outsideBets").getDouble("DOZEN"), told.dozen);
    }
    // This table greets a joining player with no message at all, so a label added to it would fail
    // here.
    EXPECT_TRUE(greeting(neighboursTimer).empty());
}

}  // namespace
}  // namespace casino::house
