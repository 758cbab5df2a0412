// The timed double chance, played by clicks in the real app against a server that says only what the test pushes.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/digit_wheels/rooms/double_chance_timer.h"
#include "games/digit_wheels/scene/table_view.h"

namespace casino::digit_wheels {
namespace {

using testing::IsEmpty;
using Messages = std::vector<Bets>;

// Also the name of the scene while the player is seated, so the tests compare scene() with it to
// see whether he has left.
constexpr std::string_view kRoom = "DoubleChanceTimer";

// The timer field carries the second of the round at which the player comes in, so a test picks
// its place in the round by it.
ParamObject joinState(int second) {
    return {{"resultToCome", "1"}, {"timer", second}};
}

// Adds this room's clock and its "MR" message to the seated player. The tests steer by the second
// of the round rather than by elapsed time, since a pushed result moves the clock.
class TimedSeat : public SeatedPlayer {
public:
    /// Joins at `second` of a running round, with a balance of 1000.
    explicit TimedSeat(int second, std::string pastResults = "")
        : SeatedPlayer(std::string(kRoom), joinState(second), {{"pastresults", std::move(pastResults)}}) {}

    // The clock is a base second and a stopwatch running from it, so the two must be added: a join
    // at 40 reads 42 two seconds later.
    int second() { return session().timeValue + session().st.wholeSeconds(); }
    // Waits for the very second, not for one at or after it. A second already past, or one that a
    // result skips by putting the clock at 60, is met only in the following round, and the default
    // of 75 s leaves room for that.
    bool awaitSecond(int second, double within = 75) {
        return waitUntil([&] { return this->second() == second; }, within);
    }
    // The two rings carry the tens and the units, so 37 goes out as "3" and "7", and 5 as "0" and
    // "5". `balance` is the whole balance after the round, with the win in it, and a hand id of
    // "0" stands for a round without a stake.
    void pushResult(int number, double win, double balance, std::string handId) {
        push("MR", {{"comment", "0"},
                    {"handid", std::move(handId)},
                    {"outerwheelresult", std::to_string(number / 10)},
                    {"innerwheelresult", std::to_string(number % 10)},
                    {"bonus", "0"},
                    {"winamount", formatPlain(win)},
                    {"realchips", formatPlain(balance)}});
    }
    /// From the second of the send to the settlement, with this result.
    void playRound(int number, double win, double balance, std::string handId) {
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(awaitSecond(55));
        pushResult(number, win, balance, std::move(handId));
        awaitStop();
        // Empties the record of sent messages, so that a later sentBets() sees the next round's
        // alone.
        sent();
    }
    /// Joins the room again at `second`, in the same session.
    void rejoin(int second) {
        join(std::string(kRoom));
        ParamObject state = joinState(second);
        state.put("realchips", 1000.0);
        push("LR", state);
    }
    // The table must be loaded when this is called, since the component found is dereferenced
    // directly.
    DigitTableView& view() { return *engine().root().findComponent<DigitTableView>(); }
};

TEST(DoubleChanceTimer, ATopUpIsOfferedHeldOrLeftByTheSecondOfTheRound) {
    struct Case {
        int second;
        bool pending, settled;
        DCTopUp route;
    };
    // Up to second 50 a top-up is offered whatever the flags say, and at 55 it is ignored. From 60
    // on a pending result makes it wait, even if the round counts as settled. With nothing pending
    // it is ignored at 60, and at 64 it is offered only once the round is settled.
    for (const Case& c : std::vector<Case>{{30, false, false, DCTopUp::Offer},
                                           {50, true, false, DCTopUp::Offer},
                                           {55, true, false, DCTopUp::Ignore},
                                           {60, true, true, DCTopUp::Hold},
                                           {60, false, true, DCTopUp::Ignore},
                                           {64, true, false, DCTopUp::Hold},
                                           {64, false, false, DCTopUp::Ignore},
                                           {64, false, true, DCTopUp::Offer}}) {
        EXPECT_EQ(dcTimerTopUp(c.second, c.pending, c.settled), c.route) << c.second;
    }
}

TEST(DoubleChanceTimer, ARoundFromTheClicksToTheBalanceAndItsRebetPaidOnce) {
    TimedSeat seat(40);
    seat.wait(2);
    EXPECT_EQ(seat.second(), 42) << "the first round counts once a second";
    // The row 2 puts 10 on each of 20 to 29, so with the 10 on 37 the click costs 110 of the 1000.
    seat.bet(10, {"1/37", "3/2"});
    EXPECT_EQ(seat.balance(), "890.00");
    ASSERT_TRUE(seat.awaitSecond(50));
    seat.step();
    seat.click("spots/1/5");
    EXPECT_EQ(seat.alert(), "No More Play Please");
    ASSERT_TRUE(seat.awaitSecond(55));
    // The row is sent as its ten numbers, not as a group, and the records keep the order in which
    // they were placed.
    const Messages expected{{"1/37:10", "1/20:10", "1/21:10", "1/22:10", "1/23:10", "1/24:10", "1/25:10", "1/26:10",
                             "1/27:10", "1/28:10", "1/29:10"}};
    EXPECT_EQ(seat.sentBets(), expected);
    // The balance is the 890 left after the stakes plus the win of 90.
    seat.pushResult(37, 90, 980, "h1");
    EXPECT_EQ(seat.second(), 60) << "the result puts the clock at its second";
    seat.awaitStop();
    EXPECT_EQ(seat.audit().restingOn, "37");
    EXPECT_EQ(seat.balance(), "980.00");
    EXPECT_EQ(seat.view().chrome.history.rows(),
              (std::vector<std::vector<std::string>>{{"1", "3 , 7", "110", "90", "h1"}}));

    ASSERT_TRUE(seat.awaitSecond(0, 10));
    seat.step();
    EXPECT_EQ(seat.alert(), "Please click on Rebet button");
    EXPECT_TRUE(seat.shows("rebetButton"));
    seat.click("rebetButton");
    // Rebet pays the whole 110 again, from 980.
    EXPECT_EQ(seat.balance(), "870.00");
    // Neither the key nor a closed window brings the paid stakes back as an offer.
    seat.key("Delete");
    seat.click("menuButton");
    seat.wait(1.1);
    seat.click("historybtn");
    EXPECT_FALSE(seat.shows("rebetButton"));
    seat.click("closeButton");
    seat.wait(1);
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.balance(), "870.00");
    ASSERT_TRUE(seat.awaitSecond(55));
    // Reading the sent bets empties them, so this sees the second round alone: one message, with
    // the stakes in it once.
    EXPECT_EQ(seat.sentBets(), expected);
}

TEST(DoubleChanceTimer, AnOfferNotTakenLapsesAndThatRoundGoesOutEmpty) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    seat.playRound(5, 0, 990, "h1");
    ASSERT_TRUE(seat.awaitSecond(2, 10));
    seat.click("spots/1/6");
    EXPECT_EQ(seat.alert(), "Please Click on Rebet button");
    ASSERT_TRUE(seat.awaitSecond(55));
    // One message without records, not no message: the clock sends the round even when nothing is
    // staked.
    EXPECT_EQ(seat.sentBets(), (Messages{{}}));
    EXPECT_EQ(seat.balance(), "990.00") << "the lapsed stakes were played";
    EXPECT_FALSE(seat.shows("rebetButton"));
}

TEST(DoubleChanceTimer, ARoundWhoseResultNeverCameLeavesItsStakesOfferedAndTheTableOpen) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    // Runs through the send at 55 and past the end of the round without a single "MR".
    ASSERT_TRUE(seat.awaitSecond(2, 40));
    EXPECT_FALSE(seat.audit().awaitsResult);
    EXPECT_TRUE(seat.shows("rebetButton"));
    seat.click("rebetButton");
    // The first 10 is not refunded, and Rebet pays another 10: 1000 - 10 - 10.
    EXPECT_EQ(seat.balance(), "980.00");
    // Drops the first round's message, which holds the same bet and would otherwise be read along
    // with the second's.
    seat.sent();
    ASSERT_TRUE(seat.awaitSecond(55));
    EXPECT_EQ(seat.sentBets(), (Messages{{"1/5:10"}}));
}

TEST(DoubleChanceTimer, ThePlayedChipsStayUntilTheNextGreenZoneOffersThemAndRebetBringsThemBack) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    // Looks the chip up anew at each call, so it tells what the board shows at that moment.
    const auto chipShown = [&] { return seat.view().board.cellNode({1, 5})->find("chip")->isShown(); };
    ASSERT_TRUE(seat.awaitSecond(55));
    seat.pushResult(5, 0, 990, "h1");
    seat.wait(1);
    // Makes sure that the rings still turn; otherwise the check below would say nothing about the
    // time before the settlement.
    ASSERT_TRUE(seat.audit().awaitsResult);
    EXPECT_TRUE(chipShown()) << "while the rings turn";
    seat.awaitStop();
    EXPECT_TRUE(chipShown()) << "after the settlement";
    ASSERT_TRUE(seat.awaitSecond(68, 10));
    seat.step();
    EXPECT_TRUE(chipShown()) << "at the period's end";
    ASSERT_TRUE(seat.awaitSecond(0, 10));
    seat.step();
    ASSERT_TRUE(seat.shows("rebetButton"));
    EXPECT_FALSE(chipShown()) << "the offer has them";
    // A window hides the button for a while; the chips stay with the offer.
    seat.click("menuButton");
    seat.wait(1.1);
    seat.click("historybtn");
    EXPECT_FALSE(chipShown());
    seat.click("closeButton");
    seat.wait(0.5);
    EXPECT_FALSE(chipShown());
    seat.click("rebetButton");
    EXPECT_TRUE(chipShown());
}

TEST(DoubleChanceTimer, AtSecondSixtyEightOnlyStakesThatTheBalanceCoversAgainStayOffered) {
    // The stake is 10, so a balance of 10 just covers it once more and 9.5 does not. The balance
    // itself must stay as settled in both cases, with no refund for a dropped offer.
    for (const double balance : {10.0, 9.5}) {
        TimedSeat seat(40);
        seat.bet(10, {"1/5"});
        seat.playRound(7, 0, balance, "h1");
        ASSERT_TRUE(seat.awaitSecond(1, 10));
        seat.wait(0.5);
        EXPECT_EQ(seat.shows("rebetButton"), balance == 10) << balance;
        EXPECT_EQ(seat.audit().balance, balance);
    }
}

TEST(DoubleChanceTimer, AnUntakenTopUpIsInTheLateResultsBalanceAndAHeldOneBringsItsOwn) {
    TimedSeat seat(40);
    seat.pushTopUp(200, 1200);
    // The waiting top-up refuses this click, so nothing is staked, and the round below is played
    // with the hand id "0".
    seat.bet(10, {"1/5"});
    EXPECT_EQ(seat.alert(), "Accept Refresh Amount");
    ASSERT_TRUE(seat.awaitSecond(53));
    EXPECT_EQ(seat.balance(), "1200.00") << "not taken, it takes itself in as betting closes";
    EXPECT_FALSE(seat.shows("RefreshButton"));
    seat.playRound(12, 0, 1200, "0");
    // The next result is late: a top-up after second 60 but before it is offered, and the result's balance has it.
    ASSERT_TRUE(seat.awaitSecond(62));
    seat.pushTopUp(500, 1700);
    EXPECT_TRUE(seat.shows("RefreshButton"));
    // The 1700 has the 500 in it already, so the offer must go without being added; taking both
    // would make 2200.
    seat.pushResult(12, 0, 1700, "0");
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1700.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));

    // One that comes while the result is being shown waits for the settlement, and brings its newer balance.
    ASSERT_TRUE(seat.awaitSecond(55));
    seat.pushResult(12, 0, 1700, "0");
    // Comes after the result, so its 1800 is newer than the result's 1700 and must survive the
    // settlement.
    seat.pushTopUp(100, 1800);
    EXPECT_FALSE(seat.shows("RefreshButton"));
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1800.00");
}

TEST(DoubleChanceTimer, AWinOnTheWinScreenKeepsTheNextMessageAway) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    seat.playRound(5, 90, 1080, "h1");
    EXPECT_EQ(seat.text("LblWinScreen"), "90");
    // Betting is closed by now, so the click has a message to give, but it is held back while the
    // win is on the screen. The same click after 1.6 s does show it.
    seat.click("spots/1/6");
    EXPECT_EQ(seat.alert(), "") << "the win screen has the turn";
    seat.wait(1.6);
    EXPECT_EQ(seat.text("LblWinScreen"), "");
    seat.click("spots/1/6");
    EXPECT_EQ(seat.alert(), "No More Play Please");
}

TEST(DoubleChanceTimer, AnAmountOfAFaultyServerIsWrittenByItsSizeAndOrdinaryOnesAsBefore) {
    TimedSeat seat(40);
    seat.bet(2, {"1/5"});
    seat.bet(10, {"1/6"});
    EXPECT_EQ(seat.text("totalBetLabel"), "12");
    ASSERT_TRUE(seat.awaitSecond(55));
    // Pushed by hand so that the amounts arrive as the text "1e308". That is still a finite
    // double, whose largest is about 1.8e308. The stake of 12 in the history row keeps its plain
    // form beside it.
    seat.push("MR", {{"comment", "0"},
                     {"handid", "h1"},
                     {"outerwheelresult", "0"},
                     {"innerwheelresult", "5"},
                     {"bonus", "0"},
                     {"winamount", "1e308"},
                     {"realchips", "1e308"}});
    seat.awaitStop();
    const std::string huge = "1 × 10³⁰⁸";
    EXPECT_EQ(seat.balance(), huge);
    EXPECT_EQ(seat.text("winLabel"), huge);
    EXPECT_EQ(seat.text("LblWinScreen"), huge);
    EXPECT_EQ(seat.view().chrome.history.rows(),
              (std::vector<std::vector<std::string>>{{"1", "0 , 5", "12", huge, "h1"}}));
}

TEST(DoubleChanceTimer, AnUnstakedRoundRefundsAndARepeatedHandLeadsToLogin) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    // The hand id "0" and the untouched 1000 together say that the stake of 10 never counted, so
    // the table goes back to 1000 and writes no history row.
    seat.playRound(5, 0, 1000, "0");
    EXPECT_EQ(seat.balance(), "1000.00") << "the server took no stake";
    EXPECT_EQ(seat.text("handIdLabel"), "-----");
    EXPECT_THAT(seat.view().chrome.history.rows(), IsEmpty());
    seat.playRound(5, 0, 1000, "0");
    EXPECT_EQ(seat.scene(), kRoom) << "unstaked rounds all come as 0";

    seat.playRound(5, 0, 1000, "h7");
    ASSERT_TRUE(seat.awaitSecond(55));
    // Pushed without playRound(), which would wait for the rings to stop: a repeated id of a
    // played hand ends the visit before they matter.
    seat.pushResult(6, 0, 1000, "h7");
    EXPECT_NE(seat.scene(), kRoom) << "at once";
}

TEST(DoubleChanceTimer, TheClearAndDoubleKeysTellWhyTheyAreRefusedThoughTheirButtonsAreHidden) {
    TimedSeat seat(40);
    seat.bet(10, {"1/5"});
    ASSERT_TRUE(seat.awaitSecond(50));
    seat.step();
    ASSERT_FALSE(seat.shows("clearButton"));
    for (const char* key : {"C", "D"}) {
        // Lets the alert of the previous key go, so that the one read below is this key's own.
        seat.wait(1.6);
        seat.key(key);
        EXPECT_EQ(seat.alert(), "No More Play Please") << key;
    }
    EXPECT_EQ(seat.balance(), "990.00");
}

TEST(DoubleChanceTimer, ARejoinCountsAndTakesBetsThoughAnEarlierVisitLeftTheWindowOver) {
    TimedSeat seat(58);
    ASSERT_TRUE(seat.awaitSecond(62, 10));
    seat.rejoin(20);
    seat.wait(0.5);
    // The label counts down to second 60, so a join at 20 shows 40. The clock of the first visit,
    // which had passed 60, must not show through.
    EXPECT_EQ(seat.text("TimerLabel"), "40");
    seat.bet(10, {"1/5"});
    EXPECT_EQ(seat.balance(), "990.00");
}

TEST(DoubleChanceTimer, TheStripShowsTheLastFivePastResultsOldestOnTop) {
    // The entry "x" cannot be read and is skipped, and of the eight others the last five are
    // shown. Each row has the tens, the units, the number in two digits and the bonus: 0 gives N,
    // 1 gives 2X and 2 gives 3X. The 7 is cut to the highest bonus, 2.
    TimedSeat seat(10, "1-0`2-0`3-0`37-1`x`5-0`8-7`9-2`64-0");
    EXPECT_EQ(seat.view().strip.rows(), (std::deque<std::vector<std::string>>{{"3", "7", "37", "2X"},
                                                                              {"0", "5", "05", "N"},
                                                                              {"0", "8", "08", "3X"},
                                                                              {"0", "9", "09", "3X"},
                                                                              {"6", "4", "64", "N"}}));
}

TEST(DoubleChanceTimer, BackFromAPauseThePlayerLeaves) {
    TimedSeat seat(10);
    seat.pause();
    // The pause alone does not change the scene; the player is taken out on the resume.
    EXPECT_EQ(seat.scene(), kRoom);
    seat.resume();
    seat.wait(0.3);
    EXPECT_NE(seat.scene(), kRoom);
}

}  // namespace
}  // namespace casino::digit_wheels
