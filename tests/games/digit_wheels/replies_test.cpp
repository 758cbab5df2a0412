// Every digit room against a server that holds back or garbles its replies: no table waits past the limit of the reply
// that it awaits, none hands back or keeps a stake on its own, and Leave goes whenever the round does not lock it.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/digit_wheels/rooms/double_chance.h"
#include "games/digit_wheels/rooms/double_chance_timer.h"
#include "games/digit_wheels/rooms/triple_wheel.h"
#include "games/digit_wheels/rooms/triple_wheel_timer.h"

namespace casino::digit_wheels {
namespace {

// What differs between the rooms as far as these tests care. A join second of 0 stands for a room
// without a clock, where Spin sends the bets.
struct RoomCase {
    std::string_view room;
    const DigitRoom& (*data)();
    int joinSecond = 0;  ///< of a timed room's running round
    std::string_view spot;
    /// A result that never comes leaves the round to run on into the next, rather than taking the network road.
    bool lostResultRunsOn = false;

    bool timed() const { return joinSecond > 0; }
    bool doubleChance() const { return room.starts_with("DoubleChance"); }
};

// The order counts: the test of the time reply takes the timed triple wheel by its index, 3. The
// join seconds lie shortly before the send, so the bets go out within the 20 s that stakeAndSend()
// waits.
const RoomCase kRooms[] = {
    {"DoubleChance", DCGameLogic::data, 0, "1/37"},
    {"TripleWheel", TripleWheelGameLogic::data, 0, "2/7"},
    {"DoubleChanceTimer", DCTimerGameLogic::data, 40, "1/37", true},
    {"TripleWheelTimer", TripleWheelTimerLogic::data, 70, "2/7"},
};

// Plays one round in whichever room the case names. It keeps a reference to the case, which must
// therefore outlive the seat, as the entries of kRooms do.
class Seat : public SeatedPlayer {
public:
    explicit Seat(const RoomCase& room) : SeatedPlayer(std::string(room.room), joinState(room), {}), room_(room) {}

    /// 10 on the room's spot, sent by Spin or by the round's clock.
    void stakeAndSend() {
        bet(10, {room_.spot});
        if (!room_.timed()) click("spinButton");
        const auto isBets = [](const ParamObject& message) { return message.findString("cmd") == "MD"; };
        // Looks at the record of sent messages without emptying it, as it is asked again and again
        // until the bets appear.
        ASSERT_TRUE(waitUntil([&] { return std::ranges::any_of(wiretap().sent, isBets); }, 20));
        // Clears what the join and the bets sent, so that the tests count only the messages that
        // follow.
        sent();
    }
    /// An "MR" of 7, or of 307, with nothing won; `changes` garble it.
    ParamObject result(double balance, const ParamObject& changes = {}) const {
        ParamObject params{{"comment", "0"}, {"handid", "h1"}, {"bonus", "0"}, {"winamount", "0"}};
        if (room_.doubleChance()) {
            params.put("outerwheelresult", "0").put("innerwheelresult", "7");
        } else {
            // The triple wheel's digits are ints where the double chance has texts; either form in
            // the other game makes the result unreadable.
            params.put("wheel1result", 3).put("wheel2result", 0).put("wheel3result", 7);
        }
        params.put("realchips", formatPlain(balance));
        // Put last, so that a change replaces the good value of the same key. A key that the
        // room's own game lacks is merely added, which lets one set of changes serve both games.
        for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
        return params;
    }
    GameRoom& room() {
        auto* room = engine().root().findComponent<GameRoom>();
        // Fails with the name of the scene when the player is no longer in a room, instead of
        // handing back null.
        if (!room) throw DriveError("no room is loaded, but " + scene());
        return *room;
    }
    double now() { return engine().clock().gameTime; }
    double limit() const { return room_.data().result.seconds; }
    bool inRoom() { return scene() == room_.room; }
    bool loggedOut() {
        // The login screen comes 2 s after the alert, so 3 s are enough.
        return waitUntil([&] { return scene() == "Login"; }, 3);
    }
    /// Through the menu, as a player does.
    void clickLeave() {
        click("menuButton");
        wait(1.1);
        click("closebtn");
    }

private:
    static ParamObject joinState(const RoomCase& room) {
        ParamObject state{{"resultToCome", "1"}};
        if (room.timed()) state.put("timer", room.joinSecond);
        return state;
    }

    const RoomCase& room_;
};

TEST(DigitReplies, AResultHeldBackEndsWithinItsLimitAndNoStakeComesBack) {
    for (const RoomCase& room : kRooms) {
        SCOPED_TRACE(room.room);
        Seat seat(room);
        seat.stakeAndSend();
        const auto deadline = seat.room().deadline();
        ASSERT_TRUE(deadline.has_value());
        // The deadline is set when the bets go out; the tolerance takes up the time until the test
        // sees them sent.
        EXPECT_NEAR(*deadline - seat.now(), seat.limit(), 0.25);
        // Stops 0.3 s short of the deadline, and the wait of 0.6 s further down ends 0.3 s beyond
        // it, so the two sets of checks stand on either side of the limit.
        seat.wait(*deadline - seat.now() - 0.3);
        EXPECT_TRUE(seat.inRoom());
        EXPECT_NE(seat.alert(), kNetworkAlert) << "not before its limit";
        EXPECT_EQ(seat.audit().balance, 990);

        seat.wait(0.6);
        EXPECT_TRUE(seat.room().overdue());
        EXPECT_EQ(seat.audit().balance, 990) << "the stake was sent, and is not handed back";
        if (room.lostResultRunsOn) {
            EXPECT_TRUE(seat.inRoom());
            seat.clickLeave();
            // The round that runs on must still let the player go: the one "getchips" is the leave
            // request.
            EXPECT_EQ(seat.sent("getchips").size(), 1U);
            continue;
        }
        EXPECT_EQ(seat.alert(), kNetworkAlert);
        // With the 0.3 s since the deadline this makes 1.8 s, just short of the 2 s after which
        // the login screen comes.
        seat.wait(1.5);
        EXPECT_TRUE(seat.inRoom()) << "the login screen comes 2 s after the alert";
        EXPECT_TRUE(seat.loggedOut());
    }
}

TEST(DigitReplies, AnUnreadableResultMovesNoStakeLeavesTheServersBalanceAndTakesTheNetworkRoadAtOnce) {
    struct Garble {
        ParamObject changes;
        std::string shown;  ///< the balance after it
        bool readableFollows;
    };
    // The first spoils a digit of either game but leaves the balance readable, so 1090 is shown.
    // The second has the comment as an int instead of a text. The third spoils the balance as
    // well, so the table stays at 990, with the stake gone.
    const std::vector<Garble> garbles{
        {{{"wheel3result", "x"}, {"innerwheelresult", "12"}}, "1090.00", true},
        {{{"comment", 0}}, "1090.00", false},
        {{{"winamount", "x"}, {"realchips", "x"}}, "990.00", false},
    };
    for (const RoomCase& room : kRooms) {
        for (const Garble& garble : garbles) {
            SCOPED_TRACE(std::string(room.room) + " " + garble.shown + (garble.readableFollows ? " then read" : ""));
            Seat seat(room);
            seat.stakeAndSend();
            seat.push("MR", seat.result(1090, garble.changes));
            if (room.timed()) {
                // The road of a timed room goes to the login screen with its alert.
                seat.wait(0.1);
                EXPECT_EQ(seat.scene(), "Login");
                continue;
            }
            seat.wait(0.5);
            EXPECT_EQ(seat.alert(), kNetworkAlert);
            EXPECT_EQ(seat.balance(), garble.shown) << "the server's balance, where it can be read";
            EXPECT_EQ(seat.audit().unsentStakes, 0) << "the stake is not the player's again";
            EXPECT_FALSE(seat.room().awaiting()) << "the wait is over";
            EXPECT_TRUE(seat.room().mayLeave());
            if (garble.readableFollows) {
                // A good result with another balance, 1100. If it were still played, the rings
                // would come to rest on a number and the balance would move.
                seat.push("MR", seat.result(1100));
                seat.wait(1);
                EXPECT_FALSE(seat.audit().restingOn.has_value()) << "a result after the road plays nothing";
                EXPECT_EQ(seat.balance(), garble.shown);
            }
            EXPECT_TRUE(seat.inRoom());
            EXPECT_TRUE(seat.loggedOut());
        }
    }
}

TEST(DigitReplies, LeaveGoesWhileAResultIsAwaitedExceptInTheTimedTripleWheelsRedZone) {
    for (const RoomCase& room : kRooms) {
        SCOPED_TRACE(room.room);
        Seat seat(room);
        seat.stakeAndSend();
        const bool locked = room.room == "TripleWheelTimer";
        if (locked) {
            // From the red zone until the next count, the menu is out of reach; leaving the app still leaves.
            EXPECT_FALSE(seat.room().mayLeave());
            EXPECT_FALSE(Driver::isClickable(*seat.find("menuButton")));
            // The pause sends the same "getchips" as the Leave button, although the menu is
            // locked.
            seat.pause();
        } else {
            EXPECT_TRUE(seat.room().mayLeave());
            seat.clickLeave();
        }
        EXPECT_EQ(seat.sent("getchips").size(), 1U);
        // The lobby is reached only once the app runs again.
        if (locked) seat.resume();
        EXPECT_TRUE(seat.waitUntil([&] { return seat.scene() == kLobbyScene; }, 3));
    }
}

TEST(DigitReplies, TheTimedTripleWheelsTimeHeldBackEndsWithinItsLimitAndFreesLeave) {
    const RoomCase& room = kRooms[3];
    Seat seat(room);
    seat.stakeAndSend();
    seat.push("MR", seat.result(990));
    seat.awaitStop();
    // The room asks for the time by itself after the result has been played, and that starts a
    // second wait with a limit of its own.
    const auto isTimeAsked = [&] { return !seat.sent("GET_TIME").empty(); };
    ASSERT_TRUE(seat.waitUntil(isTimeAsked, 12));
    const auto deadline = seat.room().deadline();
    ASSERT_TRUE(deadline.has_value());
    EXPECT_NEAR(*deadline - seat.now(), kReplyMargin, 0.25);

    // Names the untimed room. Were it taken for an answer, the deadline would go and the next
    // count would begin.
    seat.push("TIME", {{"game_name", "TripleWheel"}, {"timer", 0}});
    seat.wait(1);
    EXPECT_EQ(seat.room().deadline(), deadline) << "another room's time is not this one's";
    EXPECT_FALSE(seat.room().mayLeave()) << "the round is not over before its next count";
    EXPECT_EQ(seat.audit().balance, 990);

    seat.wait(*deadline - seat.now() + 0.1);
    EXPECT_EQ(seat.alert(), kNetworkAlert);
    EXPECT_TRUE(seat.room().mayLeave());
    EXPECT_TRUE(Driver::isClickable(*seat.find("menuButton")));
    // Counts from 0.1 s after the deadline, so the check falls at about 1.7 s of the 2.
    seat.wait(1.6);
    EXPECT_TRUE(seat.inRoom()) << "the login screen comes 2 s after the alert";
    EXPECT_TRUE(seat.loggedOut());
}

}  // namespace
}  // namespace casino::digit_wheels
