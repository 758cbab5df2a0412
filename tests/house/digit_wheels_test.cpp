// The practice house's digit wheels: what they pay, what their "MR" tells, and the clocks of the timed rooms.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/digit_wheels/scene/rules_text.h"
#include "house/house_seat.h"
#include "house/tables/digit_wheels.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using testing::ElementsAre;

/// One player at one of the tables; its clock passes 99 into a later round.
using DigitHouse = HouseSeat;

TEST(DigitWheelTables, PayADigitNineTimesAPairNinetyAndATripleNineHundredTimesTheMultiplier) {
    // The plans are named variables because the rows below hold references to them. The `house::`
    // is needed: inside its own initialiser the plain name would already mean the variable.
    const TablePlan doubleChance = house::doubleChance();
    const TablePlan tripleWheel = house::tripleWheel();
    // The bonus is one less than the multiplier: 10 on a digit with bonus 2 returns 10 * 9 * 3 =
    // 270. Results drop their leading zeros, so "7" is 07 or 007 and 10 on a first digit of 0
    // wins. Pairs are written the same way: on "305" the last two wheels show 05, and the bet that
    // wins is "5", not "35".
    const struct {
        const TablePlan& plan;
        Stake stake;
        Outcome outcome;
        double returns;
    } cases[] = {
        {doubleChance, {1, "37", 10}, {"37", 0}, 900},    {doubleChance, {1, "7", 10}, {"7", 1}, 1800},
        {doubleChance, {2, "7", 10}, {"37", 2}, 270},     {doubleChance, {5, "3", 10}, {"37", 0}, 90},
        {doubleChance, {5, "0", 10}, {"7", 0}, 90},       {doubleChance, {1, "73", 10}, {"37", 0}, 0},
        {doubleChance, {5, "7", 10}, {"37", 0}, 0},       {tripleWheel, {2, "5", 10}, {"305", 1}, 180},
        {tripleWheel, {3, "5", 10}, {"305", 0}, 900},     {tripleWheel, {2, "0", 10}, {"0", 0}, 90},
        {tripleWheel, {6, "305", 10}, {"305", 1}, 18000}, {tripleWheel, {6, "7", 2}, {"7", 0}, 1800},
        {tripleWheel, {3, "35", 10}, {"305", 0}, 0},      {tripleWheel, {6, "306", 10}, {"305", 0}, 0},
    };
    for (const auto& [plan, stake, outcome, returns] : cases) {
        EXPECT_EQ(plan.game->payout(stake, outcome), returns)
            << stake.type << " on " << stake.position << ", result " << outcome.result;
    }
}

TEST(DigitWheelTables, PayWhatTheRulesWindowsQuote) {
    // One row for each room, with stakes of 1 that all win on the result "7". The double chance
    // has no bet on three digits, so its triple stays empty, with an amount of 0.
    const struct {
        Rules rules;
        TablePlan plan;
        Stake digit, pair, triple;  ///< one of each bet the game has, on the result "7"
    } rooms[] = {
        {digit_wheels::doubleChanceRules(), house::doubleChance(), {2, "7", 1}, {1, "7", 1}, {}},
        {digit_wheels::doubleChanceTimerRules(), house::doubleChanceTimer(), {5, "0", 1}, {1, "7", 1}, {}},
        {digit_wheels::tripleWheelRules(), house::tripleWheel(), {2, "7", 1}, {3, "7", 1}, {6, "7", 1}},
        {digit_wheels::tripleWheelTimerRules(), house::tripleWheelTimer(), {2, "7", 1}, {3, "7", 1}, {6, "7", 1}},
    };
    for (const auto& [rules, plan, digit, pair, triple] : rooms) {
        std::vector<std::string> paid;
        for (const Stake& stake : {digit, pair, triple}) {
            // An amount of 0 marks a bet the game lacks, which has no line in the rules window.
            if (stake.amount == 0) continue;
            // The double chance has the bonuses 0 to 2 and the triple wheel 0 and 1; the empty
            // triple tells them apart. The digit bet of the double chance so gives 9, 18 and 27.
            for (int bonus = 0; bonus < (triple.amount == 0 ? 3 : 2); ++bonus)
                paid.push_back(formatPlain(plan.game->payout(stake, {"7", bonus})) + " x");
        }
        std::vector<std::string> quoted;
        for (const Rules::Payout& payout : rules.payouts) quoted.push_back(payout.returns);
        // The lists are compared in order, so the window must quote the digit first, then the
        // pair, then the triple, each with its multipliers rising.
        EXPECT_EQ(quoted, paid) << rules.title;
    }
}

TEST(DigitWheelTables, TellTheDigitsAsEachGameReadsThemAndThePastResultWithItsMultiplier) {
    ParamObject doubleChance;
    // A result of one digit still has to fill both wheels, so "7" is told as outer 0 and inner 7.
    // The double chance tells its wheels as texts, the triple wheel as numbers.
    house::doubleChance().game->describe({.outcome = {"7", 2}}, doubleChance);
    EXPECT_EQ(doubleChance.getString("outerwheelresult"), "0");
    EXPECT_EQ(doubleChance.getString("innerwheelresult"), "7");
    EXPECT_EQ(doubleChance.getString("bonus"), "2");
    // The past result keeps the digits without leading zeros and ends in the raw bonus: "7-2" was
    // paid three times over.
    EXPECT_EQ(house::doubleChance().game->pastResult({"7", 2}), "7-2");

    ParamObject tripleWheel;
    house::tripleWheel().game->describe({.outcome = {"305", 1}}, tripleWheel);
    EXPECT_EQ(tripleWheel.getInt("wheel1result"), 3);
    EXPECT_EQ(tripleWheel.getInt("wheel2result"), 0);
    EXPECT_EQ(tripleWheel.getInt("wheel3result"), 5);
    EXPECT_EQ(tripleWheel.getString("bonus"), "1");
    EXPECT_EQ(house::tripleWheel().game->pastResult({"42", 0}), "42-0");
}

TEST(DigitWheelTables, DrawEveryResultOfTheirWheelsAndOnlyTheirMultipliers) {
    const struct {
        TablePlan plan;
        int results;
        std::set<int> bonuses;
    } games[] = {{house::doubleChance(), 100, {0, 1, 2}}, {house::tripleWheel(), 1000, {0, 1}}};
    for (const auto& [plan, results, bonuses] : games) {
        Random random(5);
        std::set<int> drawn;
        std::map<int, int> multipliers;
        // Twenty draws for each possible result make a missing one very unlikely: at 1000 results,
        // the chance that any is left out is about two in a million.
        for (int round = 0; round < 20 * results; ++round) {
            const Outcome outcome = plan.game->draw(random);
            drawn.insert(std::stoi(outcome.result));
            ++multipliers[outcome.bonus];
        }
        // The right number of different results, with 0 the least and results - 1 the greatest,
        // means that each number in the range was drawn and nothing outside it.
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(results));
        EXPECT_EQ(*drawn.begin(), 0);
        EXPECT_EQ(*drawn.rbegin(), results - 1);
        std::set<int> seen;
        // Collected before the count of bonus 0 is read below, because indexing a map adds a
        // missing key, which would then look like a drawn bonus.
        for (const auto& [bonus, count] : multipliers) seen.insert(bonus);
        EXPECT_EQ(seen, bonuses);
        // More than 18 of every 20 rounds, over 90%, must come without a multiplier.
        EXPECT_GT(multipliers[0], 18 * results);  // the multiplier stays rare
    }
}

TEST(DigitWheelTables, TakeOnlyTheBetsOfTheirOwnBoardWithinTheRoomsLimits) {
    // Stakes on one spot are added up before the limit applies: 600 and 400 on pair 42 reach its
    // 1000, and 401 goes past it. The two double chance rooms differ in the rows shown: four
    // digits at 50000 make 200000, which the timed room takes, while the same with 2 more is
    // refused in the other. The triple wheel takes 10000 on a digit, 1000 on a pair and 100 on a
    // triple.
    const struct {
        TablePlan plan;
        std::vector<Stake> round;
        bool accepted;
    } cases[] = {
        {house::doubleChance(), {{1, "99", 10}, {2, "0", 10}, {5, "9", 10}}, true},
        {house::doubleChance(), {{1, "42", 600}, {1, "42", 400}, {2, "4", 50000}}, true},
        {house::doubleChance(), {{1, "42", 600}, {1, "42", 401}}, false},
        {house::doubleChance(), {{5, "4", 50001}}, false},
        {house::doubleChance(), {{1, "4", 1}}, false},
        {house::doubleChance(),
         {{2, "0", 50000}, {2, "1", 50000}, {5, "0", 50000}, {5, "1", 50000}, {1, "2", 2}},
         false},
        {house::doubleChanceTimer(), {{2, "0", 50000}, {2, "1", 50000}, {5, "0", 50000}, {5, "1", 50000}}, true},
        {house::tripleWheel(), {{2, "9", 10000}, {3, "99", 1000}, {6, "999", 100}}, true},
        {house::tripleWheel(), {{6, "999", 60}, {6, "999", 41}}, false},
        {house::tripleWheelTimer(), {{3, "5", 1001}}, false},
        {house::tripleWheelTimer(), {{2, "5", 10001}}, false},
    };
    for (const auto& [plan, round, accepted] : cases) {
        EXPECT_EQ(plan.game->accepts(round), accepted) << round.front().type << " on " << round.front().position;
    }
    const TablePlan doubleChance = house::doubleChance();
    const TablePlan tripleWheel = house::tripleWheel();
    // Besides numbers too large for the bet and types of the other game, these include "-1" and
    // "07". A spot has one spelling only, without leading zeros. The stakes must fail both as a
    // round and when read from a message.
    for (const Stake& bad : {Stake{1, "100", 10}, Stake{2, "10", 10}, Stake{3, "3", 10}, Stake{4, "3", 10},
                             Stake{6, "3", 10}, Stake{1, "-1", 10}, Stake{1, "07", 10}}) {
        EXPECT_FALSE(doubleChance.game->accepts(std::vector<Stake>{bad})) << bad.type << " on " << bad.position;
        EXPECT_FALSE(doubleChance.game->asBetSubmission(stakes({bad}))) << bad.type << " on " << bad.position;
    }
    for (const Stake& bad : {Stake{2, "10", 10}, Stake{3, "100", 10}, Stake{6, "1000", 10}, Stake{3, "05", 10},
                             Stake{1, "5", 10}, Stake{4, "5", 10}, Stake{5, "5", 10}, Stake{7, "5", 10}}) {
        EXPECT_FALSE(tripleWheel.game->accepts(std::vector<Stake>{bad})) << bad.type << " on " << bad.position;
    }
}

TEST(DigitWheelTables, StillTurnTheWheelsOfARefusedPlayerSpunRound) {
    for (TablePlan (*plan)() : {house::doubleChance, house::tripleWheel}) {
        DigitHouse house(plan());
        // One message serves both tables: the double chance has neither type 6 nor type 4, while
        // the triple wheel has type 6 only. There the valid bet must be refused along with the
        // other.
        house.table->command(house.account, "MD", stakes({{6, "5", 10}, {4, "5", 10}}));
        const ParamObject& result = house.last("MR");
        EXPECT_EQ(result.getString("comment"), "Invalid Bet");
        EXPECT_EQ(result.getString("handid"), "0");
        // Nothing is charged, so the balance is still the opening 10000, and the hand id "0" says
        // that no hand was played.
        EXPECT_EQ(result.getString("realchips"), "10000");
        // The two games name their wheels differently, so either name will do as a sign that the
        // reply still holds a result to turn to.
        EXPECT_TRUE(result.contains("innerwheelresult") || result.contains("wheel3result")) << toJson(result);
        EXPECT_TRUE(result.contains("bonus"));
    }
}

TEST(DigitWheelTables, PlayAPlayerSpunRoundAtOnceAndPayIntoTheBalance) {
    DigitHouse house(tripleWheel());
    house.table->command(house.account, "MD", stakes({{2, "4", 10}, {3, "4", 10}, {6, "4", 10}}));
    const ParamObject& result = house.last("MR");
    // Puts the number together from its wheels: 3, 0 and 5 make 305.
    const int drawn =
        100 * result.getInt("wheel1result") + 10 * result.getInt("wheel2result") + result.getInt("wheel3result");
    const int multiplier = std::stoi(result.getString("bonus")) + 1;
    // The bets are on 4, 04 and 004, so they can win together. A draw of 4 wins all three, 10 * (9
    // + 90 + 900) = 9990; 304 wins the digit and the pair, 990; 14 wins the digit alone, 90. The
    // multiplier then applies to the sum.
    const double win =
        multiplier * 10 * ((drawn % 10 == 4 ? 9 : 0) + (drawn % 100 == 4 ? 90 : 0) + (drawn == 4 ? 900 : 0));
    EXPECT_EQ(result.getString("comment"), "0");
    EXPECT_EQ(result.getString("winamount"), formatPlain(win));
    EXPECT_EQ(house.account.balance, 10000 - 30 + win);
    EXPECT_EQ(result.getString("realchips"), formatPlain(house.account.balance));
    EXPECT_NE(result.getString("handid"), "0");
}

TEST(DigitWheelTables, RunTheTimedDoubleChanceOnItsSixtyNineSecondsAndTellEverySeat) {
    DigitHouse house(doubleChanceTimer());
    const ParamObject& join = house.last("LR");
    // A player seated as the house opens finds its first round under way.
    EXPECT_EQ(join.getInt("timer"), kFirstRoundUnderWay);
    const std::vector<std::string> past = split(join.getString("pastresults"), '`');
    EXPECT_EQ(past.size(), 15U);
    // Past results follow the same form as pastResult: one or two digits without padding, then a
    // bonus from 0 to 2.
    for (const std::string& entry : past) EXPECT_THAT(entry, testing::MatchesRegex("[0-9]{1,2}-[012]"));

    house.at(54);
    house.table->command(house.account, "MD", stakes({{1, "42", 10}}));
    // Cleared after the stake, so that the checks at 59.9 and 60 see only what the clock itself
    // brings: nothing, and then the one "MR".
    house.sent.clear();
    house.at(59.9);
    EXPECT_TRUE(house.sent.empty());
    house.at(60);
    EXPECT_THAT(house.names(), ElementsAre("MR"));
    EXPECT_NE(house.last("MR").getString("handid"), "0");
    EXPECT_TRUE(house.last("MR").contains("outerwheelresult"));

    // A round without stakes still tells the seat its result, with no hand.
    house.at(69 + 54);
    // An empty list of stakes is sent on purpose: it must not count as a hand when the result
    // comes.
    house.table->command(house.account, "MD", ParamObject{{"MDOS", ParamArray{}}});
    house.at(69 + 60);
    EXPECT_EQ(house.last("MR").getString("handid"), "0");
    EXPECT_EQ(house.last("MR").getString("winamount"), "0");

    // The round's stakes are held to the limits together.
    house.at(2 * 69 + 30);
    // Read before both stakes. The first 600 on pair 42 is taken; the second would make 1200,
    // above the 1000 for a pair, and is refused alone, so only 600 has gone.
    const double before = house.account.balance;
    house.table->command(house.account, "MD", stakes({{1, "42", 600}}));
    house.sent.clear();
    house.table->command(house.account, "MD", stakes({{1, "42", 600}}));
    EXPECT_EQ(house.last("INVALID_BET").getString("comment"), "Invalid Bet");
    EXPECT_EQ(house.account.balance, before - 600);
    // Moves on to the result of the third round, so that the stake sent next arrives too late for
    // it.
    house.at(2 * 69 + 60);

    // The result closes the round to stakes.
    house.sent.clear();
    house.table->command(house.account, "MD", stakes({{1, "42", 10}}));
    EXPECT_EQ(house.last("INVALID_BET").getString("comment"), "Request Arrived At Invalid Time");
}

TEST(DigitWheelTables, AnswerTheTimedTripleWheelsAskingForTheTimeNineSecondsAfterItsResultWithSecondZero) {
    DigitHouse house(tripleWheelTimer());
    // Stakes are still taken at 81.5, before the result at 90.
    house.at(81.5);
    house.table->command(house.account, "MD", stakes({{6, "123", 10}}));
    house.at(90);
    EXPECT_NE(house.last("MR").getString("handid"), "0");
    EXPECT_TRUE(house.last("MR").contains("wheel1result"));
    // The round lasts 99 seconds, so this moment is both the end of the first round and the start
    // of the second. The answer must be 0, not 99.
    house.at(99);
    house.table->command(house.account, "GET_TIME", {});
    EXPECT_EQ(house.last("TIME").getInt("timer"), 0);
    EXPECT_EQ(house.last("TIME").getString("game_name"), "Room");
    // Second 90 of the second round. The player has staked nothing in it, but is told the result
    // all the same, with the hand id "0".
    house.at(99 + 90);
    EXPECT_EQ(house.last("MR").getString("handid"), "0");
}

}  // namespace
}  // namespace casino::house
