// The two neighbours tables whose rounds the server times.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "games/roulette/roulette_table.h"
#include "house/table.h"
#include "support/log_capture.h"

namespace casino::roulette {
namespace {

constexpr const char* kMini = "RouletteNeighboursMiniTimer";
constexpr const char* kTimer = "RouletteNeighboursTimer";

struct TimedRoom {
    const char* name;
    const char* otherName;
    // All in seconds of the cycle. The label counts down from `window`, so second 10 of the Mini
    // Timer reads 25. Chips are refused from `closesAt` on, the list goes out one second later at
    // `sendsAt`, and `syncsAt` holds the two asks for the time, one before the sending and one
    // after.
    int cycle, window, closesAt, sendsAt;
    std::array<int, 2> syncsAt;
};

class NeighboursTimed : public testing::TestWithParam<TimedRoom> {
protected:
    const TimedRoom& room = GetParam();
};

INSTANTIATE_TEST_SUITE_P(Rooms, NeighboursTimed,
                         testing::Values(TimedRoom{kMini, "ERouletteMiniTimer", 49, 35, 30, 31, {20, 34}},
                                         TimedRoom{kTimer, "ERouletteTimer", 59, 50, 40, 41, {30, 49}}),
                         [](const auto& row) { return row.param.name; });

bool awaitAlert(RouletteTable& table, std::string_view text) {
    // Longer than either cycle (49 and 59 seconds), so a prompt that comes once a round is met
    // from whichever second the wait starts. False means that it did not come.
    return table.waitUntil([&] { return table.alert() == text; }, 70);
}

/// Plays what is on a scripted Timer table up to the flat wheel's stop.
void playTimerRound(RouletteTable& table, int pocket, double win, double balance) {
    // 41 is the second at which the Timer sends its list, and 52 lies past its window of 50, so
    // the stakes are out before the pocket comes. The PMR names only the pocket; the MR brings the
    // money.
    table.pushTime(41);
    table.pushTime(52);
    table.push("PMR", {{"result", std::to_string(pocket)}});
    table.push("MR", table.result(pocket, win, balance));
    table.awaitStop();
}

TEST_P(NeighboursTimed, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table(room.name);
    table.bet(10, {"10/0", "0/1"});
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(table.waitUntil([&] { return table.audit().awaitsResult; }, 70));
        table.awaitStop();
        EXPECT_EQ(table.sentBets(),
                  (std::vector<Bets>{{"1/0:10", "1/3:10", "1/15:10", "1/26:10", "1/32:10", "0/1:10"}}));
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
        ASSERT_TRUE(awaitAlert(table, "Please click on Replay button"));
        table.wait(1);
        table.click("rebetButton");
    }
}

TEST_P(NeighboursTimed, ClosesSendsAndAsksTheTimeAtItsSeconds) {
    auto table = RouletteTable::scripted(room.name);
    // At 2 a click and one click a second, the 1000 lasts through the window, so a refused chip
    // can only be the clock's doing.
    table.click("chips/2");
    table.sent();
    std::vector<std::pair<int, std::string>> commands;
    int accepted = 0;
    for (int second = 2; second <= room.window; ++second) {
        const std::string countdown = "Time Left: " + std::to_string(room.window - second);
        const bool reached = table.waitUntil([&] { return table.text("TimerLabel") == countdown; }, 1.1);
        EXPECT_TRUE(reached || second == room.window) << second;
        const std::string before = table.balance();
        table.click("spots/1/17");
        // A chip that lands lowers the balance, so `accepted` ends as the last second at which
        // betting was open: 29 for the Mini Timer, which closes at 30.
        if (table.balance() != before) accepted = second;
        for (const ParamObject& message : table.sent()) {
            commands.emplace_back(second, message.getString("cmd"));
            if (commands.back().second == "GET_TIME") table.pushTime(second);
        }
    }
    EXPECT_EQ(table.alert(), "No More Play Please");
    EXPECT_EQ(accepted, room.closesAt - 1);
    EXPECT_EQ(commands,
              (decltype(commands){{room.syncsAt[0], "GET_TIME"}, {room.sendsAt, "MD"}, {room.syncsAt[1], "GET_TIME"}}));
}

TEST_P(NeighboursTimed, AsksTheTimeAgainOnlyOnceItWasAnswered) {
    auto table = RouletteTable::scripted(room.name);
    table.answersTime = false;
    table.sent();
    ASSERT_TRUE(table.waitUntil([&] { return table.sent("GET_TIME").size() == 1; }, room.syncsAt[0]));
    // A "TIME" under another room's name answers none of this room's asks.
    table.push("TIME", {{"game_name", "SingleChanceTimer"}, {"timer", 3}});
    table.wait(room.syncsAt[1] - room.syncsAt[0] + 1);
    EXPECT_THAT(table.sent("GET_TIME"), testing::IsEmpty()) << "the ask at the first second is still unanswered";

    const std::string countdown = table.text("TimerLabel");
    table.pushTime(room.syncsAt[0]);
    EXPECT_EQ(table.text("TimerLabel"), countdown) << "an answer that repeats the second it was asked at is stale";
    // With the ask answered, the next one is free to go out: set to 32, the Mini Timer passes 34
    // within the three seconds and sends one GET_TIME.
    table.pushTime(room.syncsAt[1] - 2);
    table.wait(3);
    EXPECT_EQ(table.sent("GET_TIME").size(), 1u);
}

TEST_P(NeighboursTimed, TakesTheTimeUnderBothItsNamesAndNoOther) {
    auto table = RouletteTable::scripted(room.name);
    // The name is matched despite its leading space, and the clock jumps to 10: 25 left on the
    // Mini Timer, 40 on the Timer. The 15 that follows belongs to another room and must not move
    // it.
    table.push("TIME", {{"game_name", std::string(" ") + room.otherName}, {"timer", 10}});
    table.push("TIME", {{"game_name", "SingleChanceTimer"}, {"timer", 15}});
    EXPECT_EQ(table.text("TimerLabel"), "Time Left: " + std::to_string(room.window - 10));
}

TEST_P(NeighboursTimed, SendsTheNextRoundAfterTheClockJumpedOverTheClosingSeconds) {
    auto table = RouletteTable::scripted(room.name);
    table.pushTime(room.sendsAt + 2);
    table.pushTime(room.window + 5);
    // A sound server plays out the round that the empty list went out for.
    table.push("PMR", {{"result", "3"}});
    table.push("MR", table.result(3, 0, 1000).put("handid", "0"));
    // Runs out the rest of the cycle and about five seconds of the next (40 + 14 - 49 = 5 for the
    // Mini Timer), so the bet falls in an open window.
    table.wait(room.cycle - room.window);
    EXPECT_FALSE(table.audit().awaitsResult);
    table.bet(10, {"1/17"});
    table.wait(room.sendsAt);
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{}, {"1/17:10"}}));
}

TEST_P(NeighboursTimed, SendsFreshBetsAfterAReplayWasTakenOffAgain) {
    RouletteTable table(room.name);
    table.bet(10, {"1/17"});
    ASSERT_TRUE(awaitAlert(table, "Please click on Replay button"));
    table.click("rebetButton");
    table.rclick("spots/1/17");
    // A whole cycle lets the emptied layout go out as an empty list, and the ten seconds more
    // reach the betting time of the round after.
    table.wait(room.cycle + 10);
    table.click("spots/1/5");
    table.wait(room.sendsAt);
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/17:10"}, {}, {"1/5:10"}}));
}

TEST_P(NeighboursTimed, ATopUpBeforeTheResultIsNeitherLostNorAddedTwice) {
    RouletteTable table(room.name);
    // Just after the next round's stakes went out: the house opened into its first round.
    table.wait(room.cycle + room.window + 1.3 - house::kFirstRoundUnderWay);
    table.topUp(500);
    table.wait(30);
    // No chip was laid, so a lost top-up would read 10000 and a doubled one 11000.
    EXPECT_EQ(table.balance(), "10500.00");
    EXPECT_FALSE(table.shows("RefreshButton"));
}

TEST_P(NeighboursTimed, LeavesWhenTheWheelStopsWithoutAResult) {
    // Seated two seconds after the window, the player sees only the end of a round. The PMR is
    // enough to stop the wheel, but without an MR there is nothing to settle by.
    auto table = RouletteTable::scripted(room.name, {{"timer", room.window + 2}});
    table.push("PMR", {{"result", "4"}});
    ASSERT_TRUE(awaitAlert(table, "Network Is Unstable To Fetch Results"));
    table.wait(3.3);
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST_P(NeighboursTimed, ShowsTheNetworkAlertOverTheMiddleOfTheTableOnANarrowAndAWideScreen) {
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        RouletteTable table(room.name, {.width = width, .height = height, .fps = 20});
        table.bet(10, {"0/1"});
        table.wiretap().withholding = true;
        ASSERT_TRUE(awaitAlert(table, "Please Wait Network is not Responding"));
        // The wheel stands on the left, so an alert at its foot would lie off to the side, over the racetrack's end.
        const Rect alert = table.pixelsOf(*table.find("AlertMsg"));
        // Two per cent allows 16 pixels at 800 and 38 at 1920. The edges are tested too, since a
        // centred alert may still be wider than the screen.
        EXPECT_NEAR(alert.center().x, width / 2.0, width * 0.02);
        EXPECT_GE(alert.x, 0);
        EXPECT_LE(alert.right(), width);
    }
}

TEST(NeighboursTimedRooms, OnlyTheMiniTimerLeavesOnResumeAndWatchesTheConnection) {
    for (const auto& [name, reacts] : {std::pair{kMini, true}, {kTimer, false}}) {
        RouletteTable paused(name);
        paused.pause();
        paused.resume();
        paused.wait(1);
        EXPECT_EQ(paused.scene(), reacts ? "MainMenu" : name);

        RouletteTable cutOff(name);
        cutOff.drop();
        cutOff.wait(3.5);
        ASSERT_EQ(cutOff.shows("loginbutton"), reacts);
        if (reacts) continue;
        cutOff.click("menuButton");
        cutOff.wait(1);
        cutOff.click("closebtn");
        EXPECT_EQ(cutOff.alert(), "Server Disconnected, please close the game !");
    }
}

TEST(NeighboursTimer, StaysThroughAPauseAndRefundsTheStakesWhoseSendItMissed) {
    RouletteTable table(kTimer);
    table.bet(10, {"1/17"});
    table.wait(30);
    table.pause();
    table.wait(30);
    table.resume();
    table.wait(0.5);
    EXPECT_EQ(table.scene(), kTimer);
    // The list was due at 41, which passed during the pause. It is not sent late: the 10 goes back
    // to the balance, yet the bet is kept for the replay below.
    EXPECT_TRUE(table.sentBets().empty());
    EXPECT_EQ(table.balance(), "10000.00");

    ASSERT_TRUE(awaitAlert(table, "Please click on Replay button"));
    table.click("rebetButton");
    ASSERT_TRUE(table.waitUntil([&] { return table.audit().awaitsResult; }, 70));
    table.awaitStop();
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/17:10"}}));
    EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
}

TEST(NeighboursMiniTimer, DropsAReplayThatTheBalanceNoLongerCovers) {
    auto table = RouletteTable::scripted(kMini);
    table.bet(500, {"1/17", "1/5"});
    // 31 is the Mini Timer's sending second and 37 lies past its window of 35. Both stakes of 500
    // are lost, so a replay needs 1000 and finds 0.
    table.pushTime(31);
    table.pushTime(37);
    table.push("PMR", {{"result", "4"}});
    table.push("MR", table.result(4, 0, 0));
    ASSERT_TRUE(awaitAlert(table, "Insufficient Balance to Replay"));
    table.wait(4);
    EXPECT_FALSE(table.shows("rebetButton"));
    EXPECT_EQ(table.balance(), "00.00");
}

TEST(NeighboursTimer, AHeldMouseRepeatsAndAHeldFingerRemoves) {
    auto table = RouletteTable::scripted(kTimer);
    table.click("chips/10");
    const Vec2 at = table.engine().toPixels(table.find("spots/1/17")->stageCenter());
    // Posted raw because a click would let go again. One chip at the press and two repeats within
    // 1.2 seconds make 30.
    table.engine().input().post(PointerAction{PointerAction::Kind::Down, at});
    table.wait(1.2);
    EXPECT_EQ(table.text("totalBetLabel"), "30");
    // Leaving the spot ends the repeating although the button is still down.
    table.hover("spots/1/5");
    table.wait(1);
    table.engine().input().post(PointerAction{PointerAction::Kind::Up, at});
    EXPECT_EQ(table.text("totalBetLabel"), "30");

    table.hold("spots/1/17", 0.7);
    EXPECT_EQ(table.balance(), "1000.00");
}

TEST(NeighboursTimer, RepeatsTheStraightStakesOnTheRacetrack) {
    auto table = RouletteTable::scripted(kTimer);
    const auto chip = [&](int number) { return table.text("NeighbourbetTable/" + std::to_string(number)); };
    table.bet(5, {"10/9", "1/14", "0/1"});
    table.click("doubleButton");
    // The group puts 5 on each of 9, 14, 18, 22 and 31, and the straight chip another 5 on 14;
    // doubled, that is 10 and 20. The 0/1 is no straight bet, so the racetrack's 1 stays blank.
    EXPECT_EQ((Bets{chip(9), chip(14), chip(1)}), (Bets{"10", "20", ""}));
    table.rclick("spots/1/14");
    EXPECT_EQ((Bets{chip(9), chip(14)}), (Bets{"10", ""}));

    LogCapture log;
    table.pushTime(41);
    // The line opens with the number of bets, then gives type, position and amount of each; the 14
    // is gone with its 20.
    EXPECT_TRUE(log.contains("Checking ... 5,1'9'10,1'18'10,1'22'10,1'31'10,0'1'10,"));
}

TEST(NeighboursTimer, TheFlatWheelSettlesTheRoundAndReplayWaitsForThePrompt) {
    auto table = RouletteTable::scripted(kTimer);
    table.bet(10, {"1/17"});
    playTimerRound(table, 17, 360, 1350);
    EXPECT_EQ(table.audit().restingOn, "17");
    EXPECT_EQ(table.text("HighLightText"), "17");
    EXPECT_EQ(table.text("winLabel"), "<color=#11F02EFF>360</color>");
    EXPECT_TRUE(table.device().audio.looping.empty());

    table.wait(4.5);
    // Too early: the wheel panel is still up and the click changes nothing. The prompt comes
    // within the next 1.2 seconds, the panel goes, and from then on a replay costs its 10.
    table.click("rebetButton");
    EXPECT_EQ(table.balance(), "1350.00");
    EXPECT_TRUE(table.shows("NewWheelPanel"));
    table.wait(1.2);
    EXPECT_EQ(table.alert(), "Please click on Replay button");
    EXPECT_FALSE(table.shows("NewWheelPanel"));
    table.click("rebetButton");
    EXPECT_EQ(table.balance(), "1340.00");
}

TEST(NeighboursTimer, DropsAnUnaffordableReplaySilentlyAndKeepsItsLabels) {
    auto table = RouletteTable::scripted(kTimer);
    table.bet(1000, {"1/17"});
    playTimerRound(table, 4, 0, 0);
    EXPECT_EQ(table.alert(), "");
    ASSERT_TRUE(awaitAlert(table, "Insufficient Balance to Play"));
    EXPECT_FALSE(table.shows("rebetButton"));
    EXPECT_FALSE(table.shows("NeighbourbetTable/17"));
    // The chips are gone, but the labels still tell of the lost round until play goes on. The hand
    // id stays at 101, the first that `result` gives out.
    EXPECT_EQ(table.text("totalBetLabel"), "1000");
    EXPECT_EQ(table.text("winLabel"), "0");

    table.pushTopUp(100, 100);
    table.click("RefreshButton");
    table.bet(10, {"1/5"});
    EXPECT_EQ(table.text("winLabel"), "");
    EXPECT_EQ(table.text("handIdLabel"), "101");
}

}  // namespace
}  // namespace casino::roulette
