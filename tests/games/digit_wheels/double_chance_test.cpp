// The player-spun double chance, played by clicks in the real app against a server that says only what the test
// pushes.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/digit_wheels/scene/table_view.h"

namespace casino::digit_wheels {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Plays the two-ring game as a player would, with clicks, while each test decides when and with
// what the server answers. A round goes from chips to Spin, then a pushed result, then awaitStop,
// when the balance and the history are settled. After that the rings need about four more seconds
// before Rebet is offered, which is why many tests wait 4.2 seconds or a little longer. Stakes
// leave the balance when they are put down, not at the spin, and most of the sums below follow
// from that.
class DoubleChanceSeat : public SeatedPlayer {
public:
    DoubleChanceSeat() : SeatedPlayer("DoubleChance", {{"resultToCome", "1"}}, {}) {}

    /// An "MR" of this result with a new hand id, but for `changes`.
    void pushResult(int number, double win, double balance, const ParamObject& changes = {}) {
        // The two digits go to the two rings: 37 is sent as 3 outer and 7 inner, and 4 as 0 and 4.
        // The first hand id is 101.
        ParamObject params{{"comment", "0"},
                           {"handid", std::to_string(++handId_)},
                           {"outerwheelresult", std::to_string(number / 10)},
                           {"innerwheelresult", std::to_string(number % 10)},
                           {"bonus", "0"},
                           {"winamount", formatPlain(win)},
                           {"realchips", formatPlain(balance)}};
        // Put in last, so a change replaces the value of the same key. The counter has moved on by
        // then even if the hand id itself is replaced.
        for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
        push("MR", params);
    }
    /// 10 on the number 37 and on the row of 20 to 29, then Spin.
    void betAndSpin() {
        // Costs 110: the row spot puts 10 on each of its ten numbers, and 37 adds another 10. The
        // bets are sent number by number, eleven of them, with no trace of the row.
        bet(10, {"1/37", "3/2"});
        click("spinButton");
    }
    Rows history() { return engine().root().findComponent<DigitTableView>()->chrome.history.rows(); }

private:
    int handId_ = 100;
};

TEST(DoubleChance, ARoundFromTheClicksToTheBalanceAndItsRebet) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    const std::vector<Bets> expected{{"1/37:10", "1/20:10", "1/21:10", "1/22:10", "1/23:10", "1/24:10", "1/25:10",
                                      "1/26:10", "1/27:10", "1/28:10", "1/29:10"}};
    EXPECT_EQ(seat.sentBets(), expected);
    EXPECT_EQ(seat.balance(), "890.00");
    seat.wait(1);
    EXPECT_TRUE(seat.audit().awaitsResult) << "the rings turn before the result";
    seat.pushResult(37, 900, 1790, {{"bonus", "2"}});
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1790.00");
    EXPECT_EQ(seat.audit().restingOn, "37");
    EXPECT_EQ(seat.history(), (Rows{{"1", "3 , 7", "110", "900", "101"}}));
    EXPECT_EQ(seat.text("resultlabel"), "37");
    EXPECT_FALSE(seat.shows("rebetButton")) << "the rings go back first";

    // Lets the rings go back, after which Rebet is offered. Until it is pressed, a click on a spot
    // only brings the alert and places nothing.
    seat.wait(4.2);
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please Click on Rebet button");
    seat.click("rebetButton");
    // 1790 - 110: Rebet itself takes the stakes from the balance, so the spin after it must not
    // take them again.
    EXPECT_EQ(seat.balance(), "1680.00");
    seat.key("Keypad .");
    seat.click("spinButton");
    // One set of bets, although both a key and the button were used. The first round's set is not
    // in it, as it was already read above.
    EXPECT_EQ(seat.sentBets(), expected) << "paid once, sent once";
}

TEST(DoubleChance, AStakeTakenOffBeforeRebetShowsIsPlayedAndTheRestIsPaidForAgain) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    seat.pushResult(37, 0, 890);
    seat.awaitStop();
    seat.wait(1);
    ASSERT_FALSE(seat.shows("rebetButton"));
    // Done in the gap between the settlement and Rebet. Touching a played stake here brings the
    // others back into play at once: 890 - 100 = 790, with 37 left out.
    seat.rclick("spots/1/37");
    EXPECT_NE(seat.alert(), "Please Click on Rebet button");
    EXPECT_EQ(seat.balance(), "790.00") << "the 10 on 37 is not refunded, the row's 100 is paid again";
    EXPECT_EQ(seat.text("totalBetLabel"), "100");
    seat.wait(4.2);
    EXPECT_FALSE(seat.shows("rebetButton")) << "nothing is left to offer";
    seat.click("spinButton");
    EXPECT_EQ(seat.sentBets().back(), (Bets{"1/20:10", "1/21:10", "1/22:10", "1/23:10", "1/24:10", "1/25:10", "1/26:10",
                                            "1/27:10", "1/28:10", "1/29:10"}));
    // Unchanged by the spin, since the row was paid for when it came back.
    EXPECT_EQ(seat.balance(), "790.00");
}

TEST(DoubleChance, ARebetBeyondTheBalanceClearsTheTableWithoutARefund) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    // Leaves 100 for stakes of 110. The refused Rebet must not leave the old stakes or the result
    // on the table, and must not add them to the balance either.
    seat.pushResult(4, 0, 100);
    seat.awaitStop();
    seat.wait(4.2);
    seat.click("rebetButton");
    EXPECT_EQ(seat.alert(), "Insufficient Balance");
    EXPECT_EQ(seat.balance(), "100.00");
    EXPECT_EQ(seat.text("resultlabel"), "");
    EXPECT_FALSE(seat.shows("rebetButton"));
    seat.bet(10, {"1/4"});
    EXPECT_EQ(seat.balance(), "90.00") << "a new chip on an open table";
}

// Two things are kept apart here: the rings stopping and the round being settled. Rings that stop
// without a result leave the stakes, the balance and the history as they were; the late result
// sets them turning again, and the round is settled once, when they stop on 25.
TEST(DoubleChance, AResultSlowerThanTheRingsTurnsThemAgainAndOnlyItSettles) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    // Within the limit on the result, the rings come to rest without it.
    const auto& wheels = seat.engine().root().findComponent<DigitTableView>()->wheels;
    seat.wait(1);
    ASSERT_TRUE(wheels.isTurning());
    ASSERT_TRUE(seat.waitUntil([&] { return !wheels.isTurning(); }, 13));
    EXPECT_TRUE(seat.audit().awaitsResult) << "no result, no settlement";
    EXPECT_TRUE(seat.history().empty());
    EXPECT_EQ(seat.balance(), "890.00");

    seat.pushResult(25, 10, 900);
    seat.wait(1);
    EXPECT_TRUE(seat.audit().awaitsResult);
    seat.awaitStop();
    EXPECT_EQ(seat.audit().restingOn, "25");
    EXPECT_EQ(seat.balance(), "900.00");
    EXPECT_EQ(seat.history().size(), 1u);
}

TEST(DoubleChance, StopEndsTheAutomaticRunAndNothingSpinsUnasked) {
    // Runs the same check for two ways of ending the automatic run: the Stop button, and a top-up
    // that arrives while it is on.
    for (const bool topUp : {false, true}) {
        SCOPED_TRACE(topUp);
        DoubleChanceSeat seat;
        seat.bet(10, {"1/37"});
        seat.click("Toggle");
        seat.click("spinButton");
        EXPECT_EQ(seat.text("autospinvalue"), "9");
        // Empties the list of what was sent, so that the checks for "MD" below see only a spin
        // made after this point.
        seat.sent();
        seat.pushResult(12, 0, 990);
        seat.awaitStop();
        seat.wait(1);
        if (topUp) {
            seat.pushTopUp(100, 1090);  // the automatic Rebet cannot go on past it
            seat.wait(3.5);
        } else {
            seat.click("stopButton");
        }
        seat.wait(5);
        EXPECT_THAT(seat.sent("MD"), testing::IsEmpty());
        if (topUp) seat.click("RefreshButton");
        seat.click("rebetButton");
        seat.wait(2);
        EXPECT_THAT(seat.sent("MD"), testing::IsEmpty()) << "Rebet puts the stakes back, and does not spin";
        // One Rebet of 10 in both runs: 990 - 10 = 980, or 1090 - 10 = 1080 after the top-up of
        // 100.
        EXPECT_EQ(seat.balance(), topUp ? "1080.00" : "980.00");
        EXPECT_EQ(seat.text("autospinvalue"), "9");
        EXPECT_TRUE(seat.shows("Toggle"));
    }
}

TEST(DoubleChance, ThePlayedChipsStayWhileTheRingsTurnAndGoAtTheSettlement) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    // Finds the chip afresh at each call, so it answers for the table as it is at that moment.
    const auto chipShown = [&] {
        return seat.engine().root().findComponent<DigitTableView>()->board.cellNode({1, 37})->find("chip")->isShown();
    };
    seat.pushResult(37, 0, 890);
    // The result is in but the rings still turn. The chips must not go yet, or they would give
    // away that the round is decided.
    seat.wait(1);
    ASSERT_TRUE(seat.audit().awaitsResult);
    EXPECT_TRUE(chipShown());
    seat.awaitStop();
    EXPECT_FALSE(chipShown());
}

TEST(DoubleChance, EachAlertKeepsItsOwnTimeSoAnEarlierOneHidesALaterOne) {
    DoubleChanceSeat seat;
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "Please select a Chip before placing bets!");
    // The second alert begins at 1 second, so at 1.5 it is only half a second old and would still
    // be up on its own time.
    seat.wait(1);
    seat.click("spots/1/6");
    seat.wait(0.5);
    EXPECT_EQ(seat.alert(), "") << "1.5 s after the first";
}

TEST(DoubleChance, ARoundTheServerDidNotPlaySettlesOnItsBalanceAndOffersNoRebet) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    // The balance of 1000 gives back the 110, because the settlement shows what the server says.
    // The round still gets its history row, with dashes in place of the hand id 0.
    seat.pushResult(4, 0, 1000, {{"comment", "Invalid Bet"}, {"handid", "0"}});
    EXPECT_EQ(seat.alert(), "Internal server problem occured please try again");
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1000.00");
    seat.wait(4.5);
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.history(), (Rows{{"1", "0 , 4", "110", "0", "-----"}}));
    // Clears what the first round sent, so that the count below is of the new round alone, and
    // shows that the table takes bets again.
    seat.sent();
    seat.betAndSpin();
    EXPECT_EQ(seat.sentBets().size(), 1u);
}

TEST(DoubleChance, AHandIdThatComesTwiceEndsTheVisit) {
    DoubleChanceSeat seat;
    seat.betAndSpin();
    // Fixes the hand id in place of the counted one, so that both rounds carry the same. The first
    // use is accepted and settles as usual; only the repeat raises the network alert.
    seat.pushResult(4, 0, 890, {{"handid", "7"}});
    seat.awaitStop();
    seat.wait(4.5);
    seat.click("rebetButton");
    seat.click("spinButton");
    seat.pushResult(4, 0, 780, {{"handid", "7"}});
    EXPECT_EQ(seat.alert(), kNetworkAlert);
}

}  // namespace
}  // namespace casino::digit_wheels
