// The four bet board rooms in the real app, against a server that says only what the test pushes: how long each waits
// for the result of its stakes, where it goes when the result does not come, and when Leave holds.
#include <gmock/gmock.h>

#include <functional>

#include "drive/seated_player.h"
#include "games/dice/sicbo/rules/messages.h"
#include "games/dice/sicbo/rules/table_values.h"

namespace casino {
namespace {

constexpr std::string_view kLostAlert = "Please Wait Network is not Responding";

struct BoardRoom {
    const char* room;
    ParamObject state;  ///< the join state beside the balance
    ParamObject limits;
    ParamObject payouts;
    const char* spot;
    bool plays;                     ///< Play sends; else the clock does, at its close
    double limit;                   ///< from the send to the overdue result
    std::optional<double> toLogin;  ///< from then; none where the room stays with its alert
};

ParamObject twisterLimits() {
    return {{"MINBET", 1.0}, {"MAXBET", 1000.0}, {"MAXSTRAIGHTPLAYS", 3}};
}

std::vector<BoardRoom> boardRooms() {
    const ParamObject sicboLimits = dice::sicbo::encodeBetLimits(dice::sicbo::practiceLimits());
    const ParamObject sicboPayouts = dice::sicbo::encodePayouts(dice::sicbo::practicePayouts());
    return {
        {"DiceTwister", {}, twisterLimits(), {}, "2/0", true, 10, 2},
        {"SicBo", {}, sicboLimits, sicboPayouts, "0/3", true, 10, 0},
        // Joined at 37: the close at 40 sends, and the dice come as the betting time ends at 45.
        {"DiceTwisterTimer",
         {{"timer", 37}, {"gametime", 45}, {"effectstime", 15}, {"pastresults", ""}},
         twisterLimits(),
         {},
         "2/0",
         false,
         45 - 40 + 10,
         3},
        // Joined at 47: the close at 50 sends, and the result comes as the betting time ends at 60.
        {"SicBoTimer",
         {{"timer", 47}, {"gametime", 60}, {"effectstime", 15}, {"pastresults", ""}},
         sicboLimits,
         sicboPayouts,
         "0/3",
         false,
         60 - 50 + 10,
         std::nullopt},
    };
}

/// The board's alert, or nothing while none shows.
std::string alertOf(SeatedPlayer& seat) {
    return seat.shows("Lbl_AlertMsg") ? seat.text("Lbl_AlertMsg") : "";
}

/// Seated in the room with the limits and payouts told.
void tellDetails(SeatedPlayer& seat, const BoardRoom& row) {
    seat.push("BETDETAILS", row.limits);
    seat.push("PAYOUTDETAILS", row.payouts);
}

/// Seated in the room with the limits told, and the stakes of one spot sent: returns when they went out.
double sendStakes(SeatedPlayer& seat, const BoardRoom& row) {
    tellDetails(seat, row);
    EXPECT_TRUE(roomOf(seat)->mayLeave()) << row.room << ": betting";
    seat.bet(10, {row.spot});
    if (row.plays) seat.click("Btn_PlayGame");
    EXPECT_TRUE(seat.waitUntil([&] { return roomOf(seat)->awaiting(); }, 5)) << row.room;
    EXPECT_EQ(seat.sentBets().size(), 1U) << row.room;
    return seat.engine().clock().gameTime;
}

TEST(BoardRooms, AResultHeldBackEndsAtTheRoomsLimitOnItsNetworkRoadWithLeaveFree) {
    for (const BoardRoom& row : boardRooms()) {
        SeatedPlayer seat(row.room, row.state, {});
        const double sent = sendStakes(seat, row);
        GameRoom& table = *roomOf(seat);
        ASSERT_TRUE(table.deadline()) << row.room;
        EXPECT_NEAR(*table.deadline() - sent, row.limit, 0.15) << row.room;
        EXPECT_FALSE(table.mayLeave()) << row.room << ": the round holds Leave";

        seat.wait(row.limit - 0.5);
        EXPECT_FALSE(table.mayLeave()) << row.room;
        EXPECT_NE(alertOf(seat), kLostAlert) << row.room;
        seat.wait(1);
        if (row.toLogin == 0) {
            EXPECT_EQ(seat.scene(), "Login") << row.room;
            continue;
        }
        EXPECT_EQ(alertOf(seat), kLostAlert) << row.room;
        EXPECT_TRUE(table.mayLeave()) << row.room << ": no lock holds past an overdue reply";
        if (row.toLogin) {
            seat.wait(*row.toLogin - 1);
            EXPECT_EQ(seat.scene(), row.room);
            seat.wait(1);
            EXPECT_EQ(seat.scene(), "Login") << row.room;
            continue;
        }
        // The room stays with its alert, and the menu leads out before the next round would free it.
        seat.wait(1);
        EXPECT_EQ(seat.scene(), row.room);
        seat.click("menuButton");
        seat.wait(1.2);
        seat.click("closebtn");
        seat.wait(1);
        EXPECT_EQ(seat.scene(), kLobbyScene) << row.room;
    }
}

TEST(BoardRooms, LimitsOrPayoutsThatDoNotComeReadableEndTheirWaitAtItsLimitOnTheNetworkRoad) {
    for (const BoardRoom& row : boardRooms()) {
        for (const char* missing : {"BETDETAILS", "PAYOUTDETAILS"}) {
            SCOPED_TRACE(std::string(row.room) + " without " + missing);
            SeatedPlayer seat(row.room, row.state, {});
            GameRoom& table = *roomOf(seat);
            ASSERT_TRUE(table.deadline());
            const double limit = *table.deadline() - seat.engine().clock().gameTime;
            EXPECT_NEAR(limit, kReplyMargin, 0.3);
            // The other comes, and this one only unreadable, which changes nothing and ends no wait.
            for (const char* cmd : {"BETDETAILS", "PAYOUTDETAILS"}) {
                const bool told = std::string_view(cmd) != missing;
                seat.push(cmd, told ? (std::string_view(cmd) == "BETDETAILS" ? row.limits : row.payouts)
                                    : ParamObject{{"MINBET", "x"}, {"minbet", "x"}, {"ONEOFAKINDBETSPAY", "x"}});
            }
            EXPECT_TRUE(table.awaiting());
            seat.wait(limit - 0.6);
            EXPECT_EQ(seat.scene(), row.room);
            EXPECT_NE(alertOf(seat), kLostAlert);
            seat.wait(0.8);
            if (row.toLogin == 0) {
                EXPECT_EQ(seat.scene(), "Login");
                continue;
            }
            EXPECT_EQ(alertOf(seat), kLostAlert);
            EXPECT_TRUE(table.mayLeave());
        }
    }
}

struct Garbled {
    const char* room;
    std::vector<std::pair<std::string, ParamObject>> replies;  ///< the first is the awaited one
    double freeWithin;  ///< Leave is free again this long after it: the dice, or the rest of the round
    std::string balance;
};

TEST(BoardRooms, AResultWhosePartsCannotBeReadIsPlayedAsTheyCameAndEndsTheWait) {
    const ParamObject unreadable{{"comment", 0},   {"dice1result", "x"},   {"facesflag", 3},      {"handid", 7},
                                 {"result1", "3"}, {"smallbigpos", "big"}, {"winamount", "a lot"}};
    const std::vector<Garbled> rows{
        {"DiceTwister", {{"MR", unreadable}}, 2.1, "990"},
        {"SicBo", {{"MR", unreadable}}, 2.1, "990"},
        {"DiceTwisterTimer", {{"PMR", unreadable}, {"MR", unreadable}}, 2.1, "990"},
        {"SicBoTimer", {{"MR", unreadable}}, 2.1, "990"},
    };
    const std::vector<BoardRoom> rooms = boardRooms();
    for (const Garbled& row : rows) {
        const BoardRoom& room = *std::ranges::find(rooms, std::string_view(row.room), &BoardRoom::room);
        SeatedPlayer seat(row.room, room.state, {});
        sendStakes(seat, room);
        GameRoom& table = *roomOf(seat);
        for (const auto& [cmd, params] : row.replies) seat.push(cmd, params);
        EXPECT_FALSE(table.awaiting()) << row.room;
        EXPECT_TRUE(seat.waitUntil([&] { return table.mayLeave(); }, row.freeWithin)) << row.room;
        EXPECT_FALSE(table.audit().awaitsResult) << row.room;
        EXPECT_EQ(seat.balance(), row.balance) << row.room << ": the stake played, and no win read";
        seat.wait(room.limit);
        EXPECT_EQ(seat.scene(), row.room);
        EXPECT_NE(alertOf(seat), kLostAlert) << row.room;
    }
}

/// The board's rooms compare the top-up's name upper-cased, as every other reply's.
TEST(BoardRooms, TakeTheTopUpInAnyCaseOfItsNameAndCreditItOnceWithRefresh) {
    for (const BoardRoom& room : boardRooms()) {
        SeatedPlayer seat(room.room, room.state, {});
        seat.push("REFRESHCHIPS", {{"realchips", 1050.0}, {"refreshAmount", 50.0}});
        EXPECT_TRUE(seat.shows("Btn_Refresh")) << room.room;
        seat.push("RefreshChips", {{"realchips", 1080.0}, {"refreshAmount", 30.0}});
        seat.click("Btn_Refresh");
        EXPECT_EQ(seat.balance(), "1080") << room.room;
        EXPECT_FALSE(seat.shows("Btn_Refresh")) << room.room;
    }
}

/// The timed dice twister leaves the table by itself 3 s after its alerts: through the one Leave, which the round
/// must not hold by then.
TEST(BoardRooms, TheTimedTwisterLeavesAfterAResultMissingFromItsDiceOrStakesThatCameTooLate) {
    const std::vector<std::pair<const char*, std::vector<std::pair<std::string, ParamObject>>>> cases{
        {"no \"MR\" by the time the dice rest",
         {{"PMR", {{"dice1result", "2"}, {"dice2result", "5"}, {"dice3result", "6"}}}}},
        {"the stakes came too late", {{"INVALID_BET", {{"comment", "Request Arrived At Invalid Time"}}}}},
    };
    const std::vector<BoardRoom> rooms = boardRooms();
    const BoardRoom& room = rooms[2];
    for (const auto& [what, replies] : cases) {
        SeatedPlayer seat(room.room, room.state, {});
        sendStakes(seat, room);
        for (const auto& [cmd, params] : replies) seat.push(cmd, params);
        EXPECT_TRUE(seat.waitUntil([&] { return seat.scene() == kLobbyScene; }, 6)) << what;
    }
}

}  // namespace
}  // namespace casino
