// How long each room waits for the replies it has asked for, and that Leave is never held past them.
#include "games/number_wheels/rules/packed_bets.h"
#include "games/number_wheels/wheel_seat.h"

namespace casino::number_wheels {
namespace {

constexpr std::array kRooms{"CardRoulette", "CardRouletteTimer", "SingleChance", "SingleChanceTimer", "KelTargetTimer",
                            "RezevOduza",   "RezevOduzaTimer",   "ZivraCricket", "ZivraCricketTimer"};

/// The cricket rooms' result, which the others do not read.
const ParamObject kCricketKey{{"result", "4"}};

bool sends(const ParamObject& message) {
    const auto cmd = message.findString("cmd");
    return cmd == "MD" || cmd == kPackedBetsCommand;
}

/// Stakes 10 and runs until the stakes have gone out, by Spin or by the clock.
void stakeAndSend(WheelSeat& seat) {
    seat.bet(10, {"1/3"});
    if (seat.shows("spinButton")) seat.click("spinButton");
    ASSERT_TRUE(seat.waitUntil([&] { return std::ranges::any_of(seat.wiretap().sent, sends); }, 60));
}

/// The longest that a sound server takes to give the result once the stakes have gone out, from the room's clock:
/// player-spun rooms are answered at once, the zone-timed ones as their count ends, at most 10 seconds after betting
/// closes, and the clock-timed ones at second 40, 4 seconds after their send.
double soundWait(std::string_view room) {
    if (room == "KelTargetTimer" || room == "ZivraCricketTimer") return 4;
    return room.ends_with("Timer") ? 10 : 0;
}

TEST(ReplyLimits, ALostResultFreesLeaveAtItsLimitAndEndsAtLogin) {
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        auto seat = WheelSeat::scripted(room);
        stakeAndSend(seat);
        const double limit = seat.secondsToDeadline();
        EXPECT_GE(limit, soundWait(room) + 9) << "no more than a sound server takes, and a margin";
        EXPECT_LE(limit, soundWait(room) + 11);
        seat.wait(limit - 0.1);
        EXPECT_EQ(seat.scene(), room);
        EXPECT_EQ(seat.audit().balance, 990);
        seat.wait(0.2);
        EXPECT_TRUE(seat.room().overdue());
        EXPECT_TRUE(seat.room().mayLeave());
        EXPECT_EQ(seat.alert(), kNetworkAlert);
        EXPECT_EQ(seat.audit().balance, 990);
        seat.wait(3.1);
        EXPECT_EQ(seat.scene(), "Login");
    }
}

TEST(ReplyLimits, AResultInTimeEndsTheWaitAndTheRoundPlaysOn) {
    for (const char* room : kRooms) {
        SCOPED_TRACE(room);
        auto seat = WheelSeat::scripted(room);
        stakeAndSend(seat);
        seat.wait(soundWait(room));
        seat.pushResult(4, 0, 990, kCricketKey);
        EXPECT_FALSE(seat.room().awaiting());
        seat.awaitStop();
        seat.wait(8);
        EXPECT_EQ(seat.scene(), room);
        EXPECT_FALSE(seat.room().overdue());
    }
}

// Where the clock asks for the time, the count waits on it for no longer than a sound server takes and a margin.
TEST(ReplyLimits, ALostTimeEndsAtLoginAtItsLimit) {
    for (const char* room : {"CardRouletteTimer", "SingleChanceTimer", "RezevOduzaTimer"}) {
        SCOPED_TRACE(room);
        auto seat = WheelSeat::scripted(room, {{"timer", 25}});
        stakeAndSend(seat);
        seat.pushResult(4, 0, 990);
        seat.awaitStop();
        ASSERT_TRUE(seat.awaitCommand("GET_TIME", 10));
        const double limit = seat.secondsToDeadline();
        EXPECT_NEAR(limit, 10, 0.1);
        // Another room's time is not this one's, where the room's own is named.
        if (room != std::string("CardRouletteTimer")) {
            seat.push("TIME", {{"game_name", "Elsewhere"}, {"timer", 0}});
            EXPECT_TRUE(seat.room().awaiting());
        }
        seat.wait(limit + 0.1);
        EXPECT_TRUE(seat.room().mayLeave());
        EXPECT_EQ(seat.alert(), kNetworkAlert);
        seat.wait(3.1);
        EXPECT_EQ(seat.scene(), "Login");
    }
}

// Part of a round's menu may be locked, but these rooms let the player go at any moment.
TEST(ReplyLimits, LeaveWorksAtAnyMomentOfTheRoundWhereTheRoomAllowsIt) {
    for (const char* room : {"RezevOduza", "RezevOduzaTimer", "ZivraCricketTimer"}) {
        for (const double after : {0.0, 2.0, 6.0}) {
            SCOPED_TRACE(std::string(room) + " " + std::to_string(after));
            auto seat = WheelSeat::scripted(room, {{"timer", 20}});
            stakeAndSend(seat);
            if (after > 0) seat.pushResult(4, 0, 990, kCricketKey);
            seat.wait(after);
            EXPECT_TRUE(seat.room().mayLeave());
            seat.click("menuButton");
            seat.wait(1.1);
            // Betting is over: the windows wait for the next round.
            if (after == 0 && std::string_view(room).ends_with("Timer")) {
                EXPECT_FALSE(seat.isLit("historybtn"));
            }
            seat.click("closebtn");
            seat.wait(0.5);
            EXPECT_EQ(seat.scene(), kLobbyScene);
        }
    }
}

}  // namespace
}  // namespace casino::number_wheels
