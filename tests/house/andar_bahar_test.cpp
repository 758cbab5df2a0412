// The practice house's andar bahar table: its round, its deal and what its replies tell.
#include <gtest/gtest.h>

#include "games/cards/andar_bahar/rules/messages.h"
#include "games/cards/andar_bahar/rules/practice_returns.h"
#include "house/house_seat.h"
#include "house/tables/andar_bahar.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

namespace ab = cards::andar_bahar;

/// One player at the table.
class AndarBaharHouse : public HouseSeat {
public:
    AndarBaharHouse() : HouseSeat(andarBaharTimer(), "AndarBaharTimer") {}

    // Sends the stakes as the table's own client would encode them; the answers are then read from
    // the seat by message name.
    void play(std::vector<casino::Stake<ab::Side>> stakes) { table->command(account, "PLAY", ab::encodePlay(stakes)); }
};

TEST(AndarBaharTable, EveryDealEndsOnTheHouseCardsRankWithBaharFirstAndFitsTheWait) {
    AndarBaharHouse house;
    for (int round = 0; round < 200; ++round) {
        const double start = round * kAndarBaharTimed.cycle;
        house.at(start + 1);
        // This is the card told at the latest join: the seating itself in the first round, and
        // afterwards the join at the end of the previous pass, which is already one second into
        // this round.
        const std::string houseCard = house.last("LR").getString("dealerCard");
        // Joining again within the round must tell the same card, so it belongs to the round and
        // is not drawn for each join.
        house.table->join(house.account);
        ASSERT_EQ(house.last("LR").getString("dealerCard"), houseCard);
        house.at(start + 40);
        auto deal = ab::readEarlyResult(house.last("PMR"));
        ASSERT_TRUE(deal);
        // When Bahar wins with the very first card, Andar has none. The empty part would make the
        // counts 1 and 1, which the checks below would take for an Andar win.
        std::erase(deal->andar, "");  // an empty text is one empty part
        const ParamObject& result = house.last("MR");
        const std::size_t bahar = deal->bahar.size();
        const std::size_t andar = deal->andar.size();
        // Bahar gets the first card and the sides alternate, so equal counts mean that Andar got
        // the last one. With 3 and 2 cards, the fifth and last went to Bahar.
        ASSERT_TRUE(bahar == andar || bahar == andar + 1) << bahar << " " << andar;
        const std::string last = bahar > andar ? deal->bahar.back() : deal->andar.back();
        // The second character of a card's text is its rank, so the suits may differ.
        EXPECT_EQ(last[1], houseCard[1]);
        EXPECT_EQ(result.getString("result"), bahar > andar ? "1" : "0");
        EXPECT_EQ(result.getString("dealerCard"), houseCard);
        // The wait outlasts the deal, half a second a card, and three seconds more.
        const double wait = *parseDouble(result.getString("nextHandStart"));
        EXPECT_EQ(wait, (kAndarBaharTimed.cycle - 40) * 1000);
        // The join test below finds 11 seconds left at second 45, a cycle of 56. The wait at
        // second 40 is then 16000 ms, which leaves room for 26 cards at most.
        EXPECT_GE(wait, 500.0 * static_cast<double>(bahar + andar) + 3000);
        // The next round's house card was told ahead.
        const std::string next = result.getString("nextHandDealerCard");
        house.at(start + kAndarBaharTimed.cycle + 1);
        house.table->join(house.account);
        EXPECT_EQ(house.last("LR").getString("dealerCard"), next);
    }
}

TEST(AndarBaharTable, AWinningAndarReturnsTwiceItsStakeABaharLessAndARoundWithoutOneTellsNoWin) {
    AndarBaharHouse house;
    bool wonBy[2] = {false, false};
    // Plays until each side has won once, because the two pay differently and a single round shows
    // only one of them.
    for (int round = 0; round < 40 && !(wonBy[0] && wonBy[1]); ++round) {
        const double start = round * kAndarBaharTimed.cycle;
        house.at(start + 2);
        const double before = house.account.balance;
        house.play({{ab::Side::Andar, 100}, {ab::Side::Bahar, 30}});
        EXPECT_EQ(house.account.balance, before - 130);
        house.at(start + 40);
        const ParamObject& result = house.last("MR");
        const bool andarWon = result.getString("result") == "0";
        wonBy[andarWon ? 0 : 1] = true;
        // The returns include the stake: 100 on Andar brings 200 and 30 on Bahar brings 57. From
        // 10000, an Andar win therefore ends at 10070 and a Bahar win at 9927.
        const double win = andarWon ? 100 * ab::kAndarReturns : 30 * ab::kBaharReturns;
        EXPECT_EQ(result.getString("winamount"), andarWon ? "200" : "57");
        EXPECT_NE(result.getString("handid"), "0");
        EXPECT_EQ(house.account.balance, before - 130 + win);
        EXPECT_EQ(result.getString("realchips"), formatPlain(house.account.balance));
    }
    EXPECT_TRUE(wonBy[0] && wonBy[1]) << "both sides won in 40 rounds";

    // The loop plays rounds 0 to 39 at most, so round 40 has no stake of this player. Its result
    // says so with a win of -1 and a hand id of 0, not with a win of 0.
    house.at(40 * kAndarBaharTimed.cycle + 40);
    EXPECT_EQ(house.last("MR").getString("winamount"), "-1");
    EXPECT_EQ(house.last("MR").getString("handid"), "0");
}

TEST(AndarBaharTable, StakesAreTakenUntilTheDealWithinTheTableAndTheBalance) {
    AndarBaharHouse house;
    house.at(36);
    house.play({{ab::Side::Andar, 9.99}});  // below the smallest chip
    EXPECT_EQ(house.last("INVALID_BET").getString("comment"), "Invalid Bet");
    EXPECT_EQ(house.account.balance, 10000);
    house.play({{ab::Side::Andar, 40000}});
    house.play({{ab::Side::Bahar, 10001}});  // past the table's 50000 with the first
    EXPECT_EQ(house.last("INVALID_BET").getString("comment"), "Invalid Bet");
    EXPECT_EQ(house.account.balance, 10000);  // 40000 was above the balance too
    // Now the balance covers both plays. Together they make exactly 50000, which is still accepted
    // and leaves 10000.
    house.account.balance = 60000;
    house.play({{ab::Side::Andar, 40000}});
    house.play({{ab::Side::Bahar, 10000}});
    EXPECT_EQ(house.account.balance, 10000);
    // Half a second after the deal the stake itself would be fine, so the refusal gives the time
    // as its reason.
    house.at(40.5);
    house.play({{ab::Side::Andar, 10}});
    EXPECT_EQ(house.last("INVALID_BET").getString("comment"), "Request Arrived At Invalid Time");
    // The count is taken after the refusal above, so that any answer to the empty play would show.
    const auto sent = house.sent.size();
    house.play({});  // an empty round is no refusal
    EXPECT_EQ(house.sent.size(), sent);
}

TEST(AndarBaharTable, TheJoinStateAndTheTimeTellTheRoundAndAtMostSixPastResults) {
    AndarBaharHouse house;
    // Seated as the house opens, into a round under way.
    EXPECT_EQ(house.last("LR").getInt("timer"), kFirstRoundUnderWay);
    EXPECT_EQ(house.last("LR").getString("resultToCome"), "1");
    // This is 45 seconds into the fourth round: its result is out, and 11 seconds remain until the
    // next.
    house.at(kAndarBaharTimed.cycle * 3 + 45);
    house.table->join(house.account);
    const ParamObject& state = house.last("LR");
    EXPECT_EQ(state.getString("resultToCome"), "0");
    EXPECT_EQ(state.getString("nextHandStart"), "11000");
    EXPECT_EQ(state.getInt("timer"), 45);
    EXPECT_EQ(split(state.getString("pastresults"), '`').size(), 6u);
    for (const std::string& entry : ab::SplitResult(state.getString("pastresults"))) {
        EXPECT_TRUE(ab::readPastResult(entry)) << entry;
    }
    // Two requests in a row must each get an answer, with nothing else sent after them.
    house.table->command(house.account, "GET_TIME", {});
    house.table->command(house.account, "GET_TIME", {});
    EXPECT_EQ(house.names().back(), "TIME");
    EXPECT_EQ(house.names()[house.names().size() - 2], "TIME");
    EXPECT_EQ(house.last("TIME").getInt("timer"), 45);
    EXPECT_EQ(house.last("TIME").getInt("nextHandStart"), 11000);
    // The timer counts from the start of the current round, so it is back at 3 and not at 59.
    house.at(kAndarBaharTimed.cycle * 4 + 3);
    house.table->command(house.account, "GET_TIME", {});
    EXPECT_EQ(house.last("TIME").getInt("timer"), 3);
}

}  // namespace
}  // namespace casino::house
