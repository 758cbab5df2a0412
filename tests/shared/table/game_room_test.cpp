/*
 * Runs a minimal GameRoom against a server that stays silent, so the replies under test come from
 * driver.push. The room writes what reaches it into Seen, and the tests compare that record with
 * the room's own view of its waits: awaiting, deadline and overdue. A wait begins with send or
 * await and ends by a readable reply of an awaited name, by its time running out, by stopAwaiting
 * or by leaving the room. A lapse marks the room overdue, which also opens a locked Leave.
 */
#include "shared/table/game_room.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/core/text.h"

namespace casino {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a room saw, kept apart from the room, which goes with its scene.
struct Seen {
    std::vector<std::string> replies;
    std::vector<std::string> overdue;
    std::vector<std::string> alerts;
    int left = 0;
};

/// The least room: a reply is readable when it has "ok"; Leave is locked while `locked`.
class TinyRoom final : public GameRoom {
public:
    TinyRoom(Node& node, Seen& seen) : GameRoom(node), seen_(seen) {}

    TableAudit audit() const override { return {}; }

    using GameRoom::await;
    using GameRoom::repeatsHand;
    using GameRoom::send;
    using GameRoom::stopAwaiting;

    bool locked = false;
    bool ownRoad = true;        ///< Or the base's, the login screen.
    bool anyCaseTopUp = false;  ///< Takes the top-up by its name in any case.
    NetworkRoad road;

protected:
    void OnGameMoveResponse(const CommandResponse& reply) override {
        // Recorded before the check, so an unreadable reply shows in Seen as well. The call to
        // replyUnreadable is what keeps the wait open; without it the reply's name alone would end
        // it.
        seen_.replies.push_back(reply.cmd);
        if (!reply.params.contains("ok")) replyUnreadable();
    }
    // A timer beyond this makes a TIME reply unreadable: 50 is refused while 0 and 20 pass.
    std::optional<int> roundCycle() const override { return 49; }
    void onRoundTime(const TimeReply& reply) override {
        seen_.replies.push_back("TIME " + std::to_string(reply.timer));
    }
    // Writes a fixed name and not the one received, so a test can tell this handler from
    // OnGameMoveResponse.
    void onChipTopUp(const ChipTopUp&) override { seen_.replies.push_back("refreshChips"); }
    bool namesChipTopUp(std::string_view cmd) const override {
        return anyCaseTopUp ? namesChipTopUpInAnyCase(cmd) : GameRoom::namesChipTopUp(cmd);
    }
    void onReplyOverdue(const std::string& awaited) override {
        seen_.overdue.push_back(awaited);
        // By default the lapse is only recorded and the scene stays; with ownRoad false the base
        // goes on to the login screen.
        if (!ownRoad) GameRoom::onReplyOverdue(awaited);
    }
    const NetworkRoad& networkRoad() const override { return road; }
    void showRoadAlert(std::string_view text) override { seen_.alerts.emplace_back(text); }
    bool leaveLocked() const override { return locked; }
    void onLeave() override {
        ++seen_.left;
        GameRoom::onLeave();
    }

private:
    Seen& seen_;
};

/// A tiny room in the lobby's scene, against a server that says only what the test pushes. It has joined a room that
/// sends no state, so the lobby stays.
struct Room : testing::Test {
    Room() {
        driver.login();
        driver.join("ERoulette");
        room = &driver.engine().root().add("tiny").attach<TinyRoom>(seen);
        // Empties the log of login and join, so the first commandsSent of a test holds just its
        // own commands.
        driver.sent();
    }

    double now() { return driver.engine().clock().gameTime; }
    /// The commands sent since the last call, to the room or the zone.
    std::vector<std::string> commandsSent() {
        std::vector<std::string> cmds;
        // driver.sent() hands over the messages and forgets them, so calling this without using
        // the result discards what was sent before.
        for (const ParamObject& message : driver.sent()) {
            if (message.findString("type") == "command") cmds.push_back(message.getString("cmd"));
        }
        return cmds;
    }

    // At 50 frames a second a frame lasts 0.02 seconds, so the 0.05 allowed on deadlines is about
    // two frames.
    Driver driver{{.server = "silent", .fps = 50}};
    Seen seen;
    Ref<TinyRoom> room;
};

TEST_F(Room, AReadableMatchingReplyEndsTheWaitAndNoOtherDoes) {
    const double sent = now();
    // Either name ends this one wait, so PMR below settles it though MR never came readable.
    room->send("MD", {}, {{"MR", "PMR"}, 10});
    EXPECT_THAT(commandsSent(), ElementsAre("MD"));
    EXPECT_TRUE(room->awaiting());
    EXPECT_NEAR(*room->deadline(), sent + 10, 0.05);

    // Another reply, and one of the awaited that cannot be read, leave the wait as it was.
    driver.push("RES", {{"ok", true}});
    driver.push("MR", {});
    EXPECT_TRUE(room->awaiting());
    EXPECT_NEAR(*room->deadline(), sent + 10, 0.05);

    driver.push("PMR", {{"ok", true}});
    EXPECT_FALSE(room->awaiting());
    EXPECT_FALSE(room->deadline());
    driver.wait(12);
    EXPECT_THAT(seen.replies, ElementsAre("RES", "MR", "PMR"));
    EXPECT_THAT(seen.overdue, IsEmpty());
    EXPECT_FALSE(room->overdue());
}

TEST_F(Room, AWaitLapsesAtItsLimitOnceAndTheEarliestDeadlineIsTold) {
    room->send("MD", {}, {{"MR"}, 8});
    driver.wait(3);
    // The first wait has 5 of its 8 seconds left and this one 2, so the deadline told is this
    // one's.
    room->await({{"TIME"}, 2});
    EXPECT_NEAR(*room->deadline(), now() + 2, 0.05);
    // The reply to the send comes, unreadable: the later wait is still the one that lapses first.
    driver.push("MR", {{"realchips", "junk"}});
    driver.wait(1.8);
    EXPECT_FALSE(room->overdue());
    EXPECT_THAT(seen.overdue, IsEmpty());
    driver.wait(0.2);
    EXPECT_TRUE(room->overdue());
    EXPECT_THAT(seen.overdue, ElementsAre("TIME"));
    // One lapse ends every wait, so the road is taken once.
    EXPECT_FALSE(room->awaiting());
    // Passes the end of the first wait's 8 seconds too; had it survived, MR would be recorded as
    // well.
    driver.wait(10);
    EXPECT_THAT(seen.overdue, ElementsAre("TIME"));
    EXPECT_EQ(driver.scene(), kLobbyScene);

    // A fresh wait that its reply ends clears the mark.
    room->send("MD", {}, {{"MR"}, 8});
    driver.push("MR", {{"ok", true}});
    EXPECT_FALSE(room->overdue());
}

TEST_F(Room, AnUnreadableTimeOrTopUpDoesNotEndItsWait) {
    struct Case {
        const char* cmd;
        ParamObject unreadable;
        ParamObject readable;
        const char* seen;
    };
    for (const Case& c : {Case{"TIME", {{"timer", "junk"}}, {{"timer", 20}}, "TIME 20"},
                          Case{"TIME", {{"timer", 50}}, {{"timer", 0}}, "TIME 0"},
                          Case{"refreshChips",
                               {{"realchips", -5.0}, {"refreshAmount", 5.0}},
                               {{"realchips", 1005.0}, {"refreshAmount", 5.0}},
                               "refreshChips"}}) {
        SCOPED_TRACE(toJson(c.unreadable));
        seen.replies.clear();
        room->await({{c.cmd}, 5});
        driver.push(c.cmd, c.unreadable);
        EXPECT_TRUE(room->awaiting());
        // An unreadable TIME or top-up is stopped before the room's handler, unlike a reply to
        // OnGameMoveResponse, so nothing is recorded.
        EXPECT_THAT(seen.replies, IsEmpty());
        driver.push(c.cmd, c.readable);
        EXPECT_FALSE(room->awaiting());
        EXPECT_THAT(seen.replies, ElementsAre(c.seen));
    }
    EXPECT_THAT(seen.overdue, IsEmpty());
}

TEST_F(Room, TheTopUpIsTakenByItsExactNameUnlessTheRoomTakesAnyCaseOfIt) {
    // The "ok" is there for names that are not taken as a top-up: they fall through to
    // OnGameMoveResponse, which would call them unreadable without it.
    const ParamObject push{{"realchips", 1005.0}, {"refreshAmount", 5.0}, {"ok", true}};
    for (const char* cmd : {"refreshChips", "REFRESHCHIPS", "refreshchips"}) driver.push(cmd, push);
    EXPECT_THAT(seen.replies, ElementsAre("refreshChips", "REFRESHCHIPS", "refreshchips"));
    seen.replies.clear();
    room->anyCaseTopUp = true;
    for (const char* cmd : {"refreshChips", "REFRESHCHIPS", "refreshchips"}) driver.push(cmd, push);
    EXPECT_THAT(seen.replies, ElementsAre("refreshChips", "refreshChips", "refreshChips"));
}

TEST_F(Room, WithoutARoadOfItsOwnAnOverdueRoomGoesToTheLoginScreen) {
    room->ownRoad = false;
    room->send("MD", {}, {{"MR"}, 6});
    driver.wait(5.9);
    EXPECT_EQ(driver.scene(), kLobbyScene);
    driver.wait(0.3);
    EXPECT_EQ(driver.scene(), "Login");
}

TEST_F(Room, AnUnreadableReplyThatTheRoadNamesTakesItAtOnceAndTheLoginComesItsSecondsLater) {
    room->ownRoad = false;
    room->road = {.seconds = 2, .unreadableAtOnce = {"MR"}};
    // The login screen has to come 2 seconds after MR, by the road, and not at the end of these 8.
    room->send("MD", {}, {{"MR", "TIME"}, 8});
    driver.push("TIME", {{"timer", "junk"}});
    EXPECT_TRUE(room->awaiting()) << "a reply that the road does not name waits on";
    EXPECT_THAT(seen.alerts, IsEmpty());
    driver.push("MR", {});
    EXPECT_FALSE(room->awaiting());
    EXPECT_TRUE(room->overdue());
    EXPECT_TRUE(room->mayLeave());
    EXPECT_THAT(seen.overdue, ElementsAre("MR"));
    EXPECT_THAT(seen.alerts, ElementsAre(std::string(kNetworkAlert)));
    driver.wait(1.9);
    EXPECT_EQ(driver.scene(), kLobbyScene);
    driver.wait(0.2);
    EXPECT_EQ(driver.scene(), "Login");
}

TEST_F(Room, AnUnreadableReplyThatNoWaitAwaitsTakesNoRoad) {
    room->road = {.seconds = 2, .unreadableAtOnce = {"MR"}};
    // No wait is open, so the name in unreadableAtOnce has no effect, even after the road's 2
    // seconds.
    driver.push("MR", {});
    driver.wait(3);
    EXPECT_THAT(seen.overdue, IsEmpty());
    EXPECT_EQ(driver.scene(), kLobbyScene);
}

TEST_F(Room, AHandIdIsRepeatedOnlyTheSecondTimeItComesAndARoundWithoutAStakeNever) {
    // Ids are remembered beyond the hand before: 4101 counts as repeated although others came
    // between. 0 is exempt when it comes again, while ----- is treated like an ordinary id.
    const std::pair<const char*, bool> hands[] = {{"4101", false}, {"0", false},     {"4102", false}, {"0", false},
                                                  {"4101", true},  {"-----", false}, {"-----", true}};
    for (const auto& [hand, repeated] : hands) EXPECT_EQ(room->repeatsHand(hand), repeated) << hand;
}

TEST_F(Room, ReLoginAgainShowsAndTheLoginScreenComesTheRoadsSecondsLater) {
    room->road = {.reloginSeconds = 1.5};
    room->reLoadLoginScreen();
    // The alert waits too: nothing shows at 1.4 seconds, and by 1.6 both the alert and the login
    // screen are there.
    driver.wait(1.4);
    EXPECT_THAT(seen.alerts, IsEmpty());
    EXPECT_EQ(driver.scene(), kLobbyScene);
    driver.wait(0.2);
    EXPECT_THAT(seen.alerts, ElementsAre("ReLogin Again"));
    EXPECT_EQ(driver.scene(), "Login");
}

TEST_F(Room, LeaveHonoursTheRoundsLockUntilAReplyIsOverdue) {
    // The lock stays on to the end, so the leave that succeeds after 5.1 seconds is owed to the
    // overdue reply alone.
    room->locked = true;
    EXPECT_FALSE(room->mayLeave());
    EXPECT_FALSE(room->leave());
    room->send("MD", {}, {{"MR"}, 5});
    EXPECT_FALSE(room->leave());
    driver.wait(4.9);
    EXPECT_FALSE(room->mayLeave());
    EXPECT_EQ(seen.left, 0);
    driver.wait(0.2);
    EXPECT_TRUE(room->overdue());
    EXPECT_TRUE(room->mayLeave());
    EXPECT_TRUE(room->leave());
    EXPECT_EQ(seen.left, 1);
    EXPECT_TRUE(room->hasExited());
    // Once out, it neither leaves again nor says it might.
    EXPECT_FALSE(room->mayLeave());
    EXPECT_FALSE(room->leave());
    EXPECT_EQ(seen.left, 1);
}

TEST_F(Room, LeaveGoesAtOnceWithoutALockAndTheLeaveGoesOut) {
    room->send("MD", {}, {{"MR"}, 5});
    commandsSent();
    EXPECT_TRUE(room->mayLeave());
    EXPECT_TRUE(room->leave());
    EXPECT_EQ(seen.left, 1);
    // Reads the raw messages because commandsSent drops those of type "leave", which carry no cmd
    // and so end in a space here.
    std::vector<std::string> sent;
    for (const ParamObject& message : driver.sent()) {
        sent.push_back(message.getString("type") + " " + message.findString("cmd").value_or(""));
    }
    EXPECT_THAT(sent, ElementsAre("leave ", "command getchips"));
}

TEST_F(Room, ExitingEndsEveryWaitAndEveryLaterSend) {
    room->send("MD", {}, {{"MR"}, 5});
    room->await({{"TIME"}, 3});
    commandsSent();
    room->exitRoom();
    EXPECT_FALSE(room->awaiting());
    EXPECT_FALSE(room->deadline());
    // After the exit, send does nothing and await opens no wait; getchips, the one command logged,
    // comes from the exit.
    room->send("MD", {}, {{"MR"}, 5});
    room->send("GET_TIME");
    room->await({{"TIME"}, 3});
    EXPECT_FALSE(room->awaiting());
    EXPECT_THAT(commandsSent(), ElementsAre("getchips"));
    // The replies that were awaited come no more to the room, and the lobby's "chips" reloads the lobby without it.
    driver.push("MR", {{"ok", true}});
    driver.wait(6);
    EXPECT_THAT(seen.replies, IsEmpty());
    EXPECT_THAT(seen.overdue, IsEmpty());
    // The lobby's reload destroys the room with its node, and the Ref then tests false.
    EXPECT_FALSE(room);
}

TEST_F(Room, StopAwaitingEndsTheWaitsButNotTheVisit) {
    room->locked = true;
    room->send("MD", {}, {{"MR"}, 5});
    // Unlike a lapse this does not set overdue, so the round's lock still holds Leave until it is
    // lifted.
    room->stopAwaiting();
    EXPECT_FALSE(room->awaiting());
    driver.wait(6);
    EXPECT_THAT(seen.overdue, IsEmpty());
    EXPECT_FALSE(room->overdue());
    EXPECT_FALSE(room->mayLeave());
    room->locked = false;
    EXPECT_TRUE(room->leave());
}

}  // namespace
}  // namespace casino
