// The two European tables whose rounds the server times.
#include <gmock/gmock.h>

#include <limits>

#include "games/roulette/roulette_table.h"
#include "platform/core/text.h"
#include "shared/table/round_history.h"

namespace casino::roulette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The seconds of one room's cycle, counted from the second at which betting opens. In both rows
// the order is firstSync, secondSync, closesAt, sendsAt, window, cycle, and the tests lean on it:
// a bet placed one second before secondSync, for example, still falls into open betting.
struct Room {
    const char* name;
    int cycle, window, closesAt, sendsAt, firstSync, secondSync;
    bool isMini;
};

class EuropeanTimer : public testing::TestWithParam<Room> {
protected:
    const Room& room = GetParam();
    // The clock starts at second 2, so a label that nothing has moved reads window - 2: 58 in the
    // large room, 38 in the mini room.
    RouletteTable table = RouletteTable::scripted(room.name, {{"timer", 2}});

    void closeBetting() { table.pushTime(room.sendsAt); }

    // Enters the time after the betting window and gives the early result. Without closeBetting()
    // before it, the clock jumps over the send, which one test below uses on purpose.
    void launch(int pocket) {
        table.pushTime(room.window + 1);
        table.push("PMR", {{"result", std::to_string(pocket)}});
    }

    /// From the send to second 0 of the next cycle.
    void finishRound(const ParamObject& result) {
        closeBetting();
        // The early result is pocket 1 for every caller, so `result` is built for pocket 1 as
        // well.
        launch(1);
        table.push("MR", result);
        table.awaitStop();
        runInto(0);
    }

    // Waits until the clock itself reaches `second`, at most one cycle, where pushTime() would
    // jump there. It reads the label, which counts down: second 29 of a 60 second window shows 31.
    // The label is blank after the window, so `second` must lie inside it. A failed ASSERT leaves
    // just this helper, and the calling test goes on.
    void runInto(int second) {
        const std::string left = "Time Left: " + std::to_string(room.window - second);
        ASSERT_TRUE(table.waitUntil([&] { return table.text("TimerLabel") == left; }, room.cycle)) << left;
    }
};

// The room's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rooms, EuropeanTimer,
                         testing::Values(Room{"ERouletteTimer", 69, 60, 50, 52, 30, 49, false},
                                         Room{"ERouletteMiniTimer", 49, 40, 35, 36, 20, 34, true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EuropeanTimer, WritesAHugeWinAndBalanceByTheirSize) {
    table.bet(10, {"1/17"});
    // The balance is the largest finite double. Rounded to two digits it is 1.8e308, which a
    // double cannot hold, so the rounding has to happen in the text and not in the number.
    finishRound(table.result(1, 0, 0).put("winamount", "1e308").put("realchips", "1.7976931348623157e308"));
    EXPECT_EQ(table.balance(), "1.8 × 10³⁰⁸");
    EXPECT_THAT(table.text("winLabel"), testing::HasSubstr("1 × 10³⁰⁸"));
    EXPECT_THAT(table.engine().root().findComponent<RoundHistory>()->rows().at(0), testing::Contains("1 × 10³⁰⁸"));
}

TEST_P(EuropeanTimer, PlaysStakedReplayedAndEmptyRoundsAtTheHousesBalance) {
    RouletteTable house(room.name);
    // Plays about one cycle: in the large room 64 seconds, then up to 10 more until the prompt of
    // the next round shows. The sent bets are read once a round, so each check sees the list of
    // its own round.
    const auto playRound = [&](const Bets& expected) {
        house.wait(room.cycle - 5);
        EXPECT_TRUE(house.waitUntil([&] { return house.alert().starts_with("Please"); }, 10));
        EXPECT_THAT(house.sentBets(), ElementsAre(expected));
        // The winning number is not fixed here, so the label is compared with the house's own
        // account instead of a written amount.
        EXPECT_EQ(house.balance(), formatPaddedMoney(house.account().balance));
    };
    house.bet(10, {"0/1", "1/0"});
    playRound({"0/1:10", "1/0:10"});
    EXPECT_EQ(house.alert(), "Please click on Replay button");
    house.click("rebetButton");
    playRound({"0/1:10", "1/0:10"});
    // Nothing is staked or replayed before this round. An empty list still goes out, and the
    // prompt afterwards asks for a bet instead of a replay.
    playRound({});
    EXPECT_EQ(house.alert(), "Please Place The Bet");
    EXPECT_EQ(house.text("handIdLabel"), "-----");
    EXPECT_EQ(house.text("winLabel"), " You Won  : 0");
    house.bet(5, {"8/2"});
    playRound({"8/2:5"});
    // A bare click stakes the chip chosen last, here the 5 of the bet before, although a round
    // lies between them.
    house.click("spots/7/1");
    playRound({"7/1:5"});
    // Five rounds were played, and the empty one adds no row.
    EXPECT_EQ(house.engine().root().findComponent<RoundHistory>()->rows().size(), 4u);
}

TEST_P(EuropeanTimer, SyncsClosesAndSendsAtItsSeconds) {
    // Entering the room asks for the time once. Reading the messages also clears them, so the
    // checks below count new ones.
    EXPECT_EQ(table.sent("GET_TIME").size(), 1u);
    for (const int second : {room.firstSync, room.secondSync}) {
        runInto(second - 1);
        // Runs in both passes, which makes the 20 on 1/5 that is sent at the end.
        table.bet(10, {"1/5"});
        EXPECT_THAT(table.sent("GET_TIME"), IsEmpty());
        runInto(second);
        EXPECT_EQ(table.sent("GET_TIME").size(), 1u);
        table.pushTime(second);
    }
    table.click("spots/1/6");
    runInto(room.closesAt);
    // From closesAt on, a click stakes nothing and a right click takes nothing back: 1/7 is
    // missing from the list below and 1/5 keeps its 20. The list itself waits for sendsAt, two
    // seconds later in the large room and one in the mini room.
    table.click("spots/1/7");
    EXPECT_EQ(table.alert(), "No More Play Please");
    table.rclick("spots/1/5");
    EXPECT_FALSE(table.shows("clearButton"));
    EXPECT_FALSE(Driver::isClickable(*table.find("menuButton")));
    EXPECT_THAT(table.sentBets(), IsEmpty());
    runInto(room.sendsAt);
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/5:20", "1/6:10"}));
}

TEST_P(EuropeanTimer, TakesTheTimeOfItsOwnRoomOnly) {
    table.push("TIME", {{"game_name", "CardRouletteTimer"}, {"timer", 10}});
    EXPECT_EQ(table.text("TimerLabel"), "Time Left: " + std::to_string(room.window - 2));
    // The name still matches in lower case and with a space behind it.
    table.push("TIME", {{"game_name", toLower(room.name) + " "}, {"timer", 10}});
    EXPECT_EQ(table.text("TimerLabel"), "Time Left: " + std::to_string(room.window - 10));
}

TEST_P(EuropeanTimer, ATimeOutsideTheCycleIsDropped) {
    // The cycle's own length is left out because it is a valid time that opens the next cycle, as
    // the jumps further down show. The smallest int is here because subtracting it from the window
    // would overflow.
    for (const int second : {-1, room.cycle + 1, std::numeric_limits<int>::min()}) {
        table.pushTime(second);
        EXPECT_EQ(table.text("TimerLabel"), "Time Left: " + std::to_string(room.window - 2)) << second;
    }
}

TEST_P(EuropeanTimer, ALateArrivalSendsAnEmptyListOnlyInsideTheWindow) {
    // Second 58 or 38 is past the send but inside the window, so the list goes out on arrival,
    // with no bets in it.
    auto inside = RouletteTable::scripted(room.name, {{"timer", room.window - 2}});
    EXPECT_THAT(inside.sentBets(), ElementsAre(Bets{}));
    // Second 64 or 44, and three more seconds end before the cycle wraps, so a list sent by the
    // next round cannot be mistaken for one of this arrival.
    auto after = RouletteTable::scripted(room.name, {{"timer", room.window + 4}, {"pastresults", "0`32`15"}});
    after.wait(3);
    EXPECT_THAT(after.sentBets(), IsEmpty());
    EXPECT_EQ(after.text("TimerLabel"), " ");
    EXPECT_THAT(after.texts(), testing::IsSupersetOf(
                                   {"<color=#11F02EFF>   0</color>\n", "<color=#ff0000ff>32</color>\n", "     15\n"}));
}

// One round is staked, one is replayed and then emptied by a right click, one is staked anew. The
// middle one must send an empty list and must not keep the replayed bet for the third. The balance
// goes from 1000 to 990, stays there, and ends at 980.
TEST_P(EuropeanTimer, FreshBetsGoOutAfterAReplayThatWasTakenBack) {
    table.bet(10, {"1/5"});
    finishRound(table.result(1, 0, 990));
    table.click("rebetButton");
    table.rclick("spots/1/5");
    finishRound(table.result(1, 0, 990).put("handid", "0"));
    table.click("spots/1/6");
    closeBetting();
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/5:10"}, Bets{}, Bets{"1/6:10"}));
    EXPECT_EQ(table.balance(), "980.00");
}

TEST_P(EuropeanTimer, EveryJumpIntoANewCycleReopensBettingAndRearmsTheSend) {
    // Back to an early second, the same by way of the time after the window, from there to a
    // second shortly before closing, and the cycle's last value, which counts as the start of the
    // next. In the third, 62 to 46 is a new cycle because the window had ended.
    const std::vector<int> jumps[] = {{3}, {room.window + 2, 3}, {room.window + 2, room.closesAt - 4}, {room.cycle}};
    for (const auto& jump : jumps) {
        closeBetting();
        for (const int second : jump) table.pushTime(second);
        // Drops what was sent before the new bet, such as the empty list of the first pass.
        table.sent();
        table.bet(10, {"1/5"});
        closeBetting();
        EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/5:10"})) << jump.back();
    }
}

TEST_P(EuropeanTimer, AClockPutBackALittleNeitherSendsNorChargesTwice) {
    table.bet(10, {"1/5"});
    closeBetting();
    // Back from 52 to 47, or from 36 to 32, without the window having ended: still the same round.
    // The eight seconds that follow pass sendsAt a second time, and the click on 1/6 must neither
    // be staked nor sent.
    table.pushTime(room.closesAt - 3);
    table.click("spots/1/6");
    table.wait(8);
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/5:10"}));
    EXPECT_EQ(table.balance(), "990.00");
}

TEST_P(EuropeanTimer, BetsThatAJumpKeptFromGoingOutAreRefunded) {
    table.bet(10, {"1/5"});
    // Jumps from second 2 past the send. The 10 had left the balance when it was staked and has to
    // come back, as the server never got the bet.
    launch(5);
    EXPECT_THAT(table.sentBets(), IsEmpty());
    EXPECT_EQ(table.balance(), "1000.00");
}

TEST_P(EuropeanTimer, AResultThatComesAfterTheWrapLeavesTheNewRoundPlayable) {
    table.bet(10, {"1/5"});
    closeBetting();
    // The new cycle begins before the old round's result is there. That result still sets the
    // balance to 1350, and the new bet of 10 then leaves 1340.
    table.pushTime(1);
    table.push("PMR", {{"result", "5"}});
    table.push("MR", table.result(5, 360, 1350));
    table.awaitStop();
    table.click("spots/1/6");
    closeBetting();
    EXPECT_THAT(table.sentBets(), ElementsAre(Bets{"1/5:10"}, Bets{"1/6:10"}));
    EXPECT_EQ(table.balance(), "1340.00");
}

TEST_P(EuropeanTimer, TopUpsAddUpAreAcceptedInTheRedZoneAndAreDroppedThere) {
    table.pushTopUp(100, 1100);
    table.pushTopUp(50, 1150);
    // Refused while a top-up waits to be accepted, so nothing is taken off: 1000 + 100 + 50 stays
    // 1150 once the red zone accepts the offer by itself.
    table.bet(10, {"1/5"});
    EXPECT_EQ(table.alert(), "Accept Refresh Amount");
    table.pushTime(room.closesAt + 1);
    table.wait(1);
    EXPECT_EQ(table.balance(), "1150.00");
    table.pushTopUp(7, 1157);
    table.wait(1);
    EXPECT_EQ(table.balance(), "1150.00");
    EXPECT_FALSE(table.shows("RefreshButton"));
}

TEST_P(EuropeanTimer, TheStopTakesTheNewerOfResultAndTopUp) {
    closeBetting();
    launch(1);
    // Both messages carry a whole balance, and the later one counts. Here the top-up follows the
    // result, so 1100 replaces 1000. In the second round the result follows and already contains
    // the 50; adding the top-up again would show 1200.
    table.push("MR", table.result(1, 0, 1000));
    table.pushTopUp(100, 1100);
    table.awaitStop();
    EXPECT_EQ(table.balance(), "1100.00");

    runInto(0);
    launch(2);
    table.pushTopUp(50, 1150);
    EXPECT_TRUE(table.shows("RefreshButton"));
    table.push("MR", table.result(2, 0, 1150));
    table.awaitStop();
    EXPECT_EQ(table.balance(), "1150.00");
    EXPECT_FALSE(table.shows("RefreshButton"));
}

TEST_P(EuropeanTimer, BetsThatTheBalanceNoLongerCoversAreNotOfferedAgain) {
    table.bet(1000, {"0/2"});
    // Replaying needs 1000 and the result leaves 1, so no replay is offered. The label pads the
    // amount to two digits before the point.
    finishRound(table.result(1, 0, 1));
    EXPECT_FALSE(table.shows("rebetButton"));
    EXPECT_EQ(table.balance(), "01.00");
    EXPECT_NE(table.alert(), "Please Place The Bet");
}

TEST_P(EuropeanTimer, TheNextChipHidesALimitAlertAndOnlyTheMiniRoomsPrompt) {
    table.bet(3000, {"1/5"});
    EXPECT_EQ(table.alert(), "Insufficient Balance To Place Bet");
    table.bet(10, {"1/5"});
    EXPECT_EQ(table.alert(), "");

    // Takes the bet back, so that the next cycle opens with the prompt for a bet.
    table.click("clearButton");
    table.pushTime(room.cycle - 1);
    runInto(1);
    table.click("spots/1/5");
    EXPECT_EQ(table.alert(), room.isMini ? "" : "Please Place The Bet");
}

TEST_P(EuropeanTimer, HasItsOwnWordsForDoubleAndReplay) {
    // The starting 1000 would not cover these stakes. With 6000 of 10000 staked, the 4000 left
    // could not pay for a double either, yet the alert names the limit.
    table.pushTopUp(9000, 10000);
    table.click("RefreshButton");
    table.bet(3000, {"0/1", "0/1"});
    table.click("doubleButton");
    EXPECT_EQ(table.alert(), "Some Bets Will Reach MaxBet Limit, While Doing Double");
    finishRound(table.result(1, 12000, 16000));
    runInto(3);
    EXPECT_FALSE(table.shows("chip"));
    table.rclick("spots/0/1");
    EXPECT_EQ(table.alert(), room.isMini ? "Please click on Replay button" : "Please Click on Replay button");
}

TEST_P(EuropeanTimer, TheRedZoneClosesAnOpenWindow) {
    table.click("menuButton");
    table.wait(1);
    table.click("rulesbtn");
    EXPECT_TRUE(table.shows("RulesWindow"));
    table.pushTime(room.closesAt);
    table.wait(0.5);
    EXPECT_FALSE(table.shows("RulesWindow"));
    EXPECT_FALSE(table.shows("rulesbtn"));
}

// Replay on offer keeps the menu free in the betting window, but every step of the red zone locks it again, through
// the send to the window's end: no way out, nor into a window, until the next cycle opens.
TEST_P(EuropeanTimer, TheRedZoneLocksTheMenuThoughReplayIsOffered) {
    // A button that is not there counts as locked, so the tabs of a closed menu pass too.
    const auto clickable = [&](std::string_view name) {
        Node* node = table.find(name);
        return node && Driver::isClickable(*node);
    };
    table.bet(10, {"1/5"});
    finishRound(table.result(1, 0, 990));
    ASSERT_TRUE(table.shows("rebetButton"));
    EXPECT_TRUE(clickable("menuButton"));
    for (const int second : {room.closesAt, room.closesAt + 1, room.sendsAt, room.window}) {
        SCOPED_TRACE(second);
        table.pushTime(second);
        table.wait(0.1);
        for (const char* button : {"menuButton", "historybtn", "rulesbtn", "closebtn"}) {
            EXPECT_FALSE(clickable(button)) << button;
        }
    }
    EXPECT_FALSE(table.shows("rebetButton"));
}

TEST_P(EuropeanTimer, OnlyTheMiniRoomsCloseUpComesOnWithAnUnreadableEarlyResult) {
    table.pushTime(room.window + 1);
    ASSERT_FALSE(table.shows("closeCam"));
    table.push("PMR", {{"result", "x"}});
    EXPECT_EQ(table.shows("closeCam"), room.isMini);
}

TEST_P(EuropeanTimer, LateBetsLeadToTheLobbyAndUnreadableRepliesToTheLogin) {
    constexpr const char* kLate = "Play request did not reach the server in time,Play amount not deducted";
    // The same comment means different things by command: "-1" is silent in INVALID_BET but means
    // a late bet in MR, even with spaces around it. An unreadable balance or early result takes
    // the network road.
    const struct {
        const char* cmd;
        ParamObject params;
        std::string_view alert;
    } cases[] = {
        {"INVALID_BET", {{"comment", "REQUEST ARRIVED AT INVALID TIME"}, {"realchips", "5"}}, kLate},
        {"INVALID_BET", {{"comment", "-1"}, {"realchips", "5"}}, ""},
        {"MR", table.result(1, 0, 5).put("comment", " -1 "), kLate},
        {"MR", table.result(1, 0, 5).put("comment", "1"), ""},
        {"MR", table.result(1, 0, 5).put("realchips", "x"), kNetworkAlert},
        {"PMR", {{"result", "x"}}, kNetworkAlert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toJson(c.params));
        // Some cases end the visit, so each gets a new seat.
        auto seat = RouletteTable::scripted(room.name, {{"timer", room.window + 1}});
        seat.push(c.cmd, c.params);
        // The alert stands for three seconds before the room is left: at 2.7 it is still up, at
        // 3.2 the road has been taken.
        seat.wait(2.7);
        EXPECT_EQ(seat.alert(), c.alert);
        seat.wait(0.5);
        EXPECT_EQ(seat.scene() == "MainMenu", c.alert == kLate);
        EXPECT_EQ(seat.shows("loginbutton"), c.alert == kNetworkAlert);
    }
}

TEST_P(EuropeanTimer, AStopWithoutAResultLeavesTheRoom) {
    launch(7);
    table.awaitStop();
    EXPECT_EQ(table.alert(), "Network Is Unstable To Fetch Results");
    table.wait(3);
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST_P(EuropeanTimer, OnlyTheMiniRoomIsKeptAcrossAPause) {
    table.pause();
    table.resume();
    EXPECT_EQ(table.scene(), room.isMini ? room.name : "MainMenu");
}

TEST_P(EuropeanTimer, ALostConnectionIsShownForThreeSeconds) {
    table.drop();
    table.wait(2.7);
    EXPECT_EQ(table.alert(), kNetworkAlert);
    table.wait(0.5);
    EXPECT_TRUE(table.shows("loginbutton"));
}

}  // namespace
}  // namespace casino::roulette
