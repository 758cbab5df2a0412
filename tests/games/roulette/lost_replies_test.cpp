// A reply that never comes, in every round mode of the roulettes: the table waits for it only until its limit, then
// takes its network road, and Leave works whenever no live round locks it.
#include <gmock/gmock.h>

#include "games/roulette/american_table.h"

namespace casino::roulette {
namespace {

constexpr double kMargin = 10;

/// The room's own Leave: its bar button, or the tab of its slide menu.
bool leaveIsClickable(RouletteTable& table) {
    Node* leave = table.find("ButtonLeave");
    return Driver::isClickable(leave ? *leave : *table.find("menuButton"));
}

void clickLeave(RouletteTable& table) {
    if (table.shows("ButtonLeave")) return table.click("ButtonLeave");
    table.click("menuButton");
    table.wait(1);
    table.click("closebtn");
}

/// In the room and not told of the network until `seconds` have passed, and on its road a second later.
void expectNetworkRoadAfter(RouletteTable& table, const std::string& room, double seconds) {
    table.wait(seconds - 0.5);
    EXPECT_EQ(table.scene(), room);
    EXPECT_NE(table.alert(), kNetworkAlert);
    table.wait(1);
    EXPECT_TRUE(table.shows("loginbutton") || table.alert() == kNetworkAlert) << table.scene();
}

class PlayerSpun : public testing::TestWithParam<const char*> {
protected:
    const std::string room = GetParam();
    RouletteTable table = RouletteTable::scripted(room);

    void stakeAndSpin() {
        table.bet(10, {"1/7"});
        table.click("spinButton");
        ASSERT_EQ(table.sentBets(), (std::vector<Bets>{{"1/7:10"}}));
    }
};

INSTANTIATE_TEST_SUITE_P(Rooms, PlayerSpun,
                         testing::Values("ERoulette", "CRRoulette", "RouletteNeighbours", "SpecialRoulette12"),
                         [](const auto& info) { return info.param; });

TEST_P(PlayerSpun, AResultHeldBackEndsAtTheLoginWithinItsLimit) {
    stakeAndSpin();
    expectNetworkRoadAfter(table, room, kMargin);
    EXPECT_TRUE(table.shows("loginbutton"));
}

TEST_P(PlayerSpun, LeaveWorksWhileTheResultIsAwaited) {
    stakeAndSpin();
    table.wait(3);
    ASSERT_TRUE(leaveIsClickable(table));
    clickLeave(table);
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST_P(PlayerSpun, LeaveWorksWhileTheWheelTurnsUnlessTheRoomLocksItThere) {
    stakeAndSpin();
    table.push("MR", table.result(7, 360, 1350));
    table.wait(1);
    ASSERT_TRUE(table.audit().awaitsResult);
    const bool locks = room == "RouletteNeighbours";
    ASSERT_EQ(leaveIsClickable(table), !locks);
    if (locks) return;
    clickLeave(table);
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST_P(PlayerSpun, TheServersBalanceStandsAfterARefusal) {
    stakeAndSpin();
    table.push("MR", {{"comment", "1"}, {"realchips", "1200"}});
    EXPECT_EQ(table.balance(), "1200.00");
    EXPECT_EQ(table.audit().balance, 1200);
}

struct TickRoom {
    const char* name;
    int cycle, window, closesAt, sendsAt, lastSync;
    bool locksLeave;  ///< from the red zone on
};

class TickTimed : public testing::TestWithParam<TickRoom> {
protected:
    const TickRoom& room = GetParam();
    RouletteTable table = RouletteTable::scripted(room.name, {{"timer", 2}});

    /// Stakes, and runs into the red zone and the send.
    void stakeAndSend() {
        table.bet(10, {"1/7"});
        table.pushTime(room.closesAt);
        table.wait(0.5);
        EXPECT_EQ(leaveIsClickable(table), !room.locksLeave);
        table.pushTime(room.sendsAt);
        ASSERT_EQ(table.sentBets(), (std::vector<Bets>{{"1/7:10"}}));
    }
};

INSTANTIATE_TEST_SUITE_P(Rooms, TickTimed,
                         testing::Values(TickRoom{"ERouletteTimer", 69, 60, 50, 52, 49, true},
                                         TickRoom{"ERouletteMiniTimer", 49, 40, 35, 36, 34, true},
                                         TickRoom{"RouletteNeighboursTimer", 59, 50, 40, 41, 49, true},
                                         TickRoom{"RouletteNeighboursMiniTimer", 49, 35, 30, 31, 34, false}),
                         [](const auto& info) { return info.param.name; });

TEST_P(TickTimed, AnEarlyResultHeldBackEndsTheVisitWithinItsLimit) {
    stakeAndSend();
    // The early result comes before the cycle ends.
    expectNetworkRoadAfter(table, room.name, room.cycle - room.sendsAt + kMargin);
    table.wait(3);
    EXPECT_TRUE(table.shows("loginbutton"));
}

TEST_P(TickTimed, AResultHeldBackPastTheStopLeavesTheRoomThoughTheRedZoneLocksLeave) {
    stakeAndSend();
    table.pushTime(room.window + 1);
    table.push("PMR", {{"result", "7"}});
    table.awaitStop();
    EXPECT_EQ(table.alert(), "Network Is Unstable To Fetch Results");
    table.wait(3.5);
    EXPECT_EQ(table.scene(), "MainMenu");
}

// The second counts on by itself, and "TIME" only corrects it: one that never comes is no overdue reply. A fixed
// second after an unanswered ask asks nothing, and the round plays on to its stop and beyond.
TEST_P(TickTimed, ATimeHeldBackLeavesTheRoundPlayingOn) {
    table.answersTime = false;
    table.bet(10, {"1/7"});
    table.sent();
    std::vector<std::string> commands;
    const auto collect = [&] {
        for (const ParamObject& message : table.sent()) commands.push_back(message.getString("cmd"));
    };
    table.wait(std::max(room.sendsAt, room.lastSync) - 2 + 0.5);
    collect();
    EXPECT_EQ(commands, (std::vector<std::string>{"GET_TIME", "MD"})) << "one ask, at the first fixed second";
    EXPECT_EQ(table.scene(), room.name);
    EXPECT_NE(table.alert(), kNetworkAlert);

    table.push("PMR", {{"result", "7"}});
    table.push("MR", table.result(7, 360, 1350));
    table.awaitStop();
    table.wait(kMargin + 1);
    EXPECT_EQ(table.scene(), room.name);
    EXPECT_NE(table.alert(), kNetworkAlert);
    EXPECT_EQ(table.balance(), "1350.00");
}

TEST_P(TickTimed, LeaveWorksWhileBettingIsOpenAndWhereTheRedZoneDoesNotLockIt) {
    for (const int second : {5, room.closesAt + 1}) {
        SCOPED_TRACE(second);
        auto seat = RouletteTable::scripted(room.name, {{"timer", second}});
        seat.wait(0.5);
        if (second > room.closesAt && room.locksLeave) {
            EXPECT_FALSE(leaveIsClickable(seat));
            continue;
        }
        clickLeave(seat);
        EXPECT_EQ(seat.scene(), "MainMenu");
    }
}

class ClockTimed : public testing::TestWithParam<const char*> {
protected:
    const std::string room = GetParam();
    RouletteTable table = RouletteTable::scripted(room, {{"timer", 30}});
};

INSTANTIATE_TEST_SUITE_P(Rooms, ClockTimed, testing::Values(kAmerican, kTakeWin),
                         [](const auto& info) { return info.param; });

TEST_P(ClockTimed, AResultHeldBackEndsAtTheLoginWithinItsLimit) {
    table.bet(10, {"1/7"});
    runTo(table, 44);
    ASSERT_EQ(table.sentBets(), (std::vector<Bets>{{"1/7:10"}}));
    // "MR" comes as the window ends, at 50.
    expectNetworkRoadAfter(table, room, 50 - 44 + kMargin - 0.1);
    EXPECT_TRUE(table.shows("loginbutton"));
}

TEST_P(ClockTimed, LeaveWorksWhileBettingIsOpen) {
    clickLeave(table);
    EXPECT_EQ(table.scene(), "MainMenu");
}

TEST(TakeWinLostReply, ATakeHeldBackEndsAtTheLoginWithinItsLimit) {
    auto table = RouletteTable::scripted(kTakeWin, {{"timer", 30}});
    table.bet(10, {"1/1"});
    playOut(table, table.result(1, 360, 99999));
    ASSERT_TRUE(table.shows("takeWinButton"));
    table.sent();
    table.click("takeWinButton");
    ASSERT_EQ(table.sent("REQ_TAKE").size(), 1u);
    expectNetworkRoadAfter(table, kTakeWin, kMargin);
    EXPECT_TRUE(table.shows("loginbutton"));
}

}  // namespace
}  // namespace casino::roulette
