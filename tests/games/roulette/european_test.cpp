// The player-spun European table.
#include <gmock/gmock.h>

#include "games/roulette/roulette_table.h"
#include "games/roulette/rules/layout.h"
#include "platform/widgets/button.h"
#include "shared/camera/zoom.h"
#include "shared/table/chip_stack.h"
#include "shared/table/round_history.h"

namespace casino::roulette {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ERoulette : public testing::Test {
protected:
    void stakeAndSpin(int chip = 10) {
        table.bet(chip, {"1/17"});
        table.click("spinButton");
    }

    void settle(int pocket, double win, double balance) {
        table.push("MR", table.result(pocket, win, balance));
        table.awaitStop();
    }

    /// What the player is told on clicking the node.
    std::string answerTo(std::string_view node) {
        // The pause before the click keeps the answer apart from whatever the table said earlier.
        table.wait(2);
        table.click(node);
        return table.alert();
    }

    RouletteTable table = RouletteTable::scripted("ERoulette");
};

TEST(ERouletteAtTheHouse, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table("ERoulette");
    table.bet(10, {"1/17", "0/1", "2/5"});
    // The last pass also ends with a rebet, so the table is left with stakes lying on it.
    for (int round = 0; round < 5; ++round) {
        table.click("spinButton");
        EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/17:10", "0/1:10", "2/5:10"}));
        table.awaitStop();
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
        table.click("rebetButton");
    }
    table.click("ButtonLeave");
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST(ERouletteAtTheHouse, AChipOnEverySpotReturns36TimesTheShareOfTheNumber) {
    RouletteTable table("ERoulette");
    table.click("chips/2");
    std::vector<std::string> spots;
    // Takes the spots from the scene itself, so the count of 157 also checks that none is missing
    // or added.
    for (const auto& type : table.find("spots")->children()) {
        for (const auto& spot : type->children()) spots.push_back("spots/" + type->name + "/" + spot->name);
    }
    ASSERT_EQ(spots.size(), 157u);
    for (const std::string& spot : spots) table.tap(table.find(spot)->stageCenter());
    table.click("spinButton");
    EXPECT_EQ(table.sentBets().at(0).size(), 157u);
    table.awaitStop();

    const auto pocket = parseInt(table.audit().restingOn.value_or(""));
    double win = 0;
    // Works out the win from the rules' own coverage, apart from the house. A chip of 2 returns 72
    // shared over the numbers it covers: 72 for a straight, 36 for a split, 6 for a dozen. The
    // stakes are 157 times 2, so 314.
    for (const auto& [spot, numbers] : SingleZero().coverage) {
        if (std::ranges::count(numbers, pocket) > 0) win += 72 / static_cast<double>(numbers.size());
    }
    EXPECT_EQ(table.account().balance, 10000 - 314 + win);
}

TEST_F(ERoulette, SendsTheRecordsAndShowsTheRoundAtTheStop) {
    table.bet(10, {"1/17", "0/1", "1/17"});
    table.key("Return");
    EXPECT_EQ(toJson(table.sent("MD").at(0)),
              R"({"MDOS":[{"bettype":1,"betpos":"17","betamount":20.0,"maxbetlimit":10000},)"
              R"({"bettype":0,"betpos":"1","betamount":10.0,"maxbetlimit":10000}]})");

    // The padded comment must still read as zero, meaning an accepted round, and the padded hand
    // id appears trimmed in the history.
    table.push("MR", table.result(17, 720.125, 1690.5).put("comment", " 0 ").put("handid", " 77 "));
    // The result is already known here, but the table holds it back until the wheel stops: the
    // balance shows 1000 less the 30 staked, and the result label is empty.
    EXPECT_EQ(answerTo("spots/1/5"), "Please wait");
    EXPECT_EQ(table.balance(), "970.00");
    EXPECT_EQ(table.text("resultsLabel"), "");

    table.awaitStop();
    EXPECT_EQ(table.audit().restingOn, "17");
    EXPECT_EQ(table.balance(), "1690.50");
    EXPECT_EQ(table.text("resultsLabel"), "17");
    EXPECT_EQ(table.text("winLabel"), "<color=#11F02EFF> You Won  : 720.12</color>");
    EXPECT_EQ(table.text("previousResults"), "     17\n");
    EXPECT_EQ(table.find("marker")->stageCenter(), table.find("spots/1/17")->stageCenter());
    EXPECT_THAT(table.device().audio.played, Contains("numbers/17"));
    EXPECT_THAT(table.engine().root().findComponent<RoundHistory>()->rows(),
                ElementsAre(ElementsAre("17", "30", "720.12", "1", "77")));
    EXPECT_TRUE(table.shows("closeCam"));
    table.wait(0.5);
    EXPECT_FALSE(table.shows("closeCam"));
}

TEST_F(ERoulette, RemovingDoublingAndClearingMoveTheBalanceByTheStakes) {
    EXPECT_EQ(answerTo("spots/1/5"), "Please select a Chip before placing bets!");
    table.bet(50, {"1/5", "4/1", "7/2"});
    table.bet(5, {"1/5"});
    EXPECT_THAT(table.find("BetRegion")->findComponent<ChipStack>()->chips(), ElementsAre(50, 5));
    // A right click and a long press both take off a whole spot. Of the 155 staked, 55 remains, so
    // 945 is left; doubling charges 55 more, and clearing returns the 110.
    table.rclick("spots/4/1");
    table.hold("spots/7/2", 0.6);
    EXPECT_EQ(table.balance(), "945.00");
    table.key("D");
    EXPECT_EQ(table.balance(), "890.00");
    EXPECT_EQ(table.text("totalBetLabel"), "110");
    table.key("C");
    EXPECT_EQ(table.balance(), "1000.00");
    EXPECT_FALSE(table.shows("spinButton"));
}

// After a round its chips still lie on the table but are not paid for, so they cannot be removed.
// A new chip starts a fresh set of bets: the spin sends 1/3 alone, without the old 1/17.
TEST_F(ERoulette, LastRoundsChipsAreUnpaidUntilReplay) {
    stakeAndSpin(500);
    settle(1, 0, 500);
    table.rclick("spots/1/17");
    EXPECT_EQ(table.alert(), "Please Click on Replay button");
    table.bet(100, {"1/3", "1/3", "1/3"});
    EXPECT_EQ(table.balance(), "200.00");
    EXPECT_EQ(answerTo("doubleButton"), "Insufficient Balance!");
    table.sent();
    table.click("spinButton");
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/3:300"}));

    // The last bets cost 300 and 200 is left, so the rebet is refused whole. The balance stays,
    // and the old chips are cleared away.
    settle(1, 0, 200);
    EXPECT_EQ(answerTo("rebetButton"), "Insufficient Balance");
    EXPECT_EQ(table.balance(), "200.00");
    EXPECT_FALSE(table.shows("chip"));
}

TEST(ERouletteLimits, DoubleNamesTheFirstLimitItWouldPass) {
    auto table = RouletteTable::scripted("ERoulette", {{"realchips", 10000.0}});
    // 6000 on one spot would double to 12000, past its 10000. Shared over the numbers it covers,
    // that stays far below the straight limit, so the message is the one for single bets.
    table.bet(3000, {"0/1", "0/1"});
    table.click("doubleButton");
    EXPECT_EQ(table.alert(), "SomeBets Will Reach MaxBet Limit, While Doing Double");
    table.click("clearButton");
    // The fourth chip would bring 17 to 12000 and is refused, which leaves 9000. Doubling that
    // breaks the straight limit, and this is named before the spot's own limit or the short
    // balance.
    table.bet(3000, {"1/17", "1/17", "1/17", "1/17"});
    EXPECT_EQ(table.alert(), "Straight play should be less than 10000");
    table.click("doubleButton");
    EXPECT_EQ(table.alert(), "Max Straight Bet Reached ");
}

TEST(ERouletteLimits, OnlyTheWholePartOfTheBalanceIsStakedHoweverLargeItIs) {
    // With 11.99, the 10 leaves 1.99, too little for the chip of 2, so the cents stay untouched.
    // The other balance is beyond the range of a 32-bit integer and must lose exactly 12.
    for (const auto& [balance, left] : {std::pair{11.99, "01.99"}, {5e9 + 0.5, "4999999988.50"}}) {
        auto table = RouletteTable::scripted("ERoulette", {{"realchips", balance}});
        table.bet(10, {"1/1"});
        table.bet(2, {"1/2"});
        EXPECT_EQ(table.balance(), left);
    }
}

TEST_F(ERoulette, TheStakeTooltipFollowsItsStakeAndGoesWithIt) {
    table.bet(10, {"1/17"});
    // Passes over an empty spot first, so the tooltip has to pick up the staked one afterwards.
    // The pointer then stays still, so later changes come from the stakes alone.
    table.hover("spots/1/5");
    table.hover("spots/1/17");
    EXPECT_EQ(table.text("stakeTooltip/tooltip"), "10");
    table.key("D");
    EXPECT_EQ(table.text("stakeTooltip/tooltip"), "20");
    table.key("C");
    EXPECT_FALSE(table.shows("stakeTooltip/tooltip"));
}

TEST_F(ERoulette, AWindowCoversTheTableAndItsKeys) {
    table.bet(10, {"1/17"});
    table.click("ButtonHistory");
    // The driver throws when the node it should click is covered, which proves that the window
    // blocks the table.
    EXPECT_THROW(table.click("spots/1/5"), DriveError);
    table.key("Return");
    EXPECT_THAT(table.sentBets(), IsEmpty());
    table.click("closeButton");
    EXPECT_TRUE(table.shows("spinButton"));
}

TEST_F(ERoulette, TopUpsWaitForRefreshAndAddUpExceptBeforeReplay) {
    table.bet(10, {"1/17"});
    table.pushTopUp(100, 1100);
    table.pushTopUp(50, 1150);
    for (const char* node : {"spots/1/5", "spinButton", "doubleButton", "clearButton", "ButtonRules"}) {
        EXPECT_EQ(answerTo(node), "Accept Refresh Amount") << node;
    }
    // Accepting adds both amounts to what is in hand: 990 and 150 make 1140. The server's 1150 is
    // not copied, as the 10 is still staked.
    table.click("RefreshButton");
    EXPECT_EQ(table.balance(), "1140.00");

    table.click("spinButton");
    table.push("MR", table.result(1, 0, 1140));
    table.pushTopUp(60, 1200);
    table.awaitStop();
    EXPECT_EQ(table.balance(), "1200.00");
    EXPECT_FALSE(table.shows("RefreshButton"));

    // Between the stop and the replay the later top-up replaces the earlier one, so 1200 gains 50
    // and not 150.
    table.pushTopUp(100, 1300);
    table.pushTopUp(50, 1350);
    table.click("RefreshButton");
    EXPECT_EQ(table.balance(), "1250.00");
}

TEST_F(ERoulette, ATopUpThatIsNoMoneyIsDropped) {
    // A negative amount and a negative balance are each enough to drop the message. Were either
    // kept, the chip below would be refused until a refresh.
    table.pushTopUp(-100, 900);
    table.pushTopUp(100, -5);
    EXPECT_FALSE(table.shows("RefreshButton"));
    table.bet(10, {"1/17"});
    EXPECT_EQ(table.balance(), "990.00");
}

TEST_F(ERoulette, TheStopTakesTheNewerOfResultAndTopUp) {
    stakeAndSpin();
    // The top-up comes before the result, whose 1850 already holds it: 990 and 500 and the win of
    // 360. In the second round the order is reversed, and the top-up's 2700 is the newer balance.
    table.pushTopUp(500, 1490);
    settle(17, 360, 1850);
    EXPECT_EQ(table.balance(), "1850.00");
    EXPECT_FALSE(table.shows("RefreshButton"));

    table.click("rebetButton");
    table.click("spinButton");
    table.push("MR", table.result(17, 360, 2200));
    table.pushTopUp(500, 2700);
    table.awaitStop();
    EXPECT_EQ(table.balance(), "2700.00");
}

TEST_F(ERoulette, ARefusedRoundReturnsTheStakesAndFreesTheTableEvenAfterATopUp) {
    stakeAndSpin();
    table.push("MR", {{"comment", "1"}});
    EXPECT_EQ(table.alert(), "Internal server problem occured please try again");
    EXPECT_EQ(table.balance(), "1000.00");

    stakeAndSpin();
    table.pushTopUp(500, 1500);
    // The refusal carries no balance, so the table works it out: 990 in hand, the 10 returned and
    // the 500 topped up make 1500, with no refresh to accept.
    table.push("MR", {{"comment", "1"}});
    EXPECT_EQ(table.balance(), "1500.00");
    EXPECT_TRUE(table.engine().root().findComponent<ZoomLatest>()->iswheelstopped);
    table.sent();
    // The refused stake of 10 must be gone from the table, or this spin would send 15.
    stakeAndSpin(5);
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/17:5"}));
}

TEST(ERouletteFailure, AnUnreadableResultEndsTheVisit) {
    const struct {
        const char* key;
        // The highest pocket of this wheel is 36, so 37 is refused here although the double-zero
        // rooms accept it.
        const char* text;  ///< null: left out
        bool quits = false;
    } cases[] = {{"wheelresult", "37"},  {"wheelresult", "x"},        {"realchips", "x"},
                 {"realchips", nullptr}, {"winamount", "NaN"},        {"wheelresult", nullptr, true},
                 {"realchips", "-50"},   {"winamount", "-5"},         {"totalbet", "-10"},
                 {"totalbet", "x"},      {"winamount", nullptr, true}};
    for (const auto& c : cases) {
        auto table = RouletteTable::scripted("ERoulette");
        table.bet(10, {"1/17"});
        table.click("spinButton");
        ParamObject result = table.result(17, 360, 1350);
        // Taking the key out first lets a null text stand for a missing field. A missing pocket or
        // win quits the program, while a missing balance, like an unreadable value, leads to the
        // login.
        result.remove(c.key);
        if (c.text) result.put(c.key, c.text);
        table.push("MR", result);
        EXPECT_EQ(table.engine().hasQuit(), c.quits) << c.key;
        EXPECT_TRUE(c.quits || table.shows("loginbutton")) << c.key;
    }
}

TEST_F(ERoulette, ARepeatedHandEndsAtTheLogin) {
    // The same object is pushed in both rounds, so the second repeats the first one's hand id. The
    // wait lets the first round finish, so the second is a real new round.
    const ParamObject result = table.result(1, 0, 990);
    for (int round = 0; round < 2; ++round) {
        stakeAndSpin();
        table.push("MR", result);
        table.wait(5);
    }
    EXPECT_TRUE(table.shows("loginbutton"));
}

TEST_F(ERoulette, ALostConnectionEndsAtTheLogin) {
    table.drop();
    EXPECT_TRUE(table.shows("loginbutton"));
}

TEST(ERouletteAutoplay, PlaysTheCountAndSwitchesItselfOff) {
    RouletteTable table("ERoulette");
    // The count starts at 10, and five clicks lead through the choices and back to it.
    for (const char* count : {"25", "50", "100", "200", "10"}) {
        table.click("autoIncreaseButton");
        EXPECT_EQ(table.text("autospinvalue"), count);
    }
    table.bet(10, {"0/1"});
    table.click("Toggle");
    table.click("spinButton");
    // One round has been sent after 7 seconds, and the next 90 bring the other nine. An eleventh
    // would show up in the exact comparison.
    table.wait(7);
    EXPECT_EQ(table.sentBets().size(), 1u);
    table.wait(90);
    EXPECT_EQ(table.sentBets(), std::vector<Bets>(9, {"0/1:10"}));
    EXPECT_EQ(table.text("autospinvalue"), "10");
    EXPECT_FALSE(table.find("Toggle")->component<Toggle>()->isOn());
    EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
}

// Autoplay ends here in two ways: the player switches it off, or the lost 1000 leaves nothing for
// the next stake, which is also when the alert appears. The top-up of 7 came while it ran and is
// lost either way, so the balance reads zero.
TEST(ERouletteAutoplay, TopUpsAreDroppedOnlyUntilItEnds) {
    for (const bool byToggle : {true, false}) {
        auto table = RouletteTable::scripted("ERoulette");
        table.bet(1000, {"0/1"});
        table.click("Toggle");
        table.click("spinButton");
        table.pushTopUp(7, 7);
        if (byToggle) table.click("Toggle");
        table.push("MR", table.result(0, 0, 0));
        table.wait(8);
        EXPECT_EQ(table.alert(), byToggle ? "" : "Insufficient Balance");
        EXPECT_EQ(table.balance(), "00.00");

        // Once autoplay is over, a top-up is offered again and can be accepted.
        table.pushTopUp(100, 100);
        table.click("RefreshButton");
        EXPECT_EQ(table.balance(), "100.00");
    }
}

}  // namespace
}  // namespace casino::roulette
