/*
 * Takes a player from the lobby into rooms and back: a test joins, pushes server messages by hand,
 * lets time pass and checks the session's balance, clock and scene. A join takes effect with the
 * LR reply, which loads the room's scene. Leaving ends in the lobby once a readable balance
 * arrives, and at the login screen when none comes in time.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "session/payout_details.h"
#include "session/room_traits.h"
#include "support/log_capture.h"

namespace casino {
namespace {

using testing::ElementsAre;

struct Session : testing::Test {
    void SetUp() override {
        // Without a scene of its own a room is not entered, as "Nowhere" shows below, so "Room"
        // gets an empty one.
        driver.engine().addScene({"Room", [](Node&) {}});
        driver.login();
    }

    // The pastresults text splits into four entries, the third empty, since a doubled separator
    // keeps its gap. With resultToCome "1" the countdown runs in an ordinary room, with "0" it
    // rests.
    void joinTimed(const std::string& room, const char* resultToCome = "1") {
        driver.join(room);
        driver.push("LR",
                    {{"realchips", 50.5}, {"resultToCome", resultToCome}, {"timer", 10}, {"pastresults", "7`12``3"}});
    }

    Driver driver{{.server = "silent"}};
    NetworkManager& session = driver.session();
};

TEST_F(Session, TheJoinStateLoadsTheRoomAndLeavingLoadsTheLobby) {
    joinTimed("Room");
    EXPECT_EQ(driver.scene(), "Room");
    EXPECT_TRUE(driver.shows("SFX/soundButton"));
    EXPECT_EQ(session.dRealChips, 50.5);
    EXPECT_THAT(session.gamePastResult, ElementsAre("7", "12", "", "3"));

    // Discards what the login and the join sent, so that the list read below starts with the
    // leave.
    driver.sent();
    session.LeaveRoom();
    driver.wait(0.1);
    const auto sent = driver.sent();
    EXPECT_EQ(toJson(ParamArray(sent.begin(), sent.end())),
              R"([{"type":"leave"},{"type":"command","cmd":"getchips","room":null,"params":{}}])");
    EXPECT_EQ(driver.text("realChips"), "1000");
}

TEST_F(Session, ARoomLeftWithoutAReadableBalanceInTimeEndsAtTheLoginScreen) {
    for (const bool garbled : {false, true}) {
        SCOPED_TRACE(garbled ? "garbled" : "lost");
        // The first pass ends at the login screen, so the second logs in again and fetches its
        // session anew; the fixture's reference was bound before that login.
        if (driver.scene() != "MainMenu") driver.login();
        NetworkManager& current = driver.session();
        joinTimed("Room");
        driver.wiretap().letThrough = [](const ParamObject& message) {
            return message.findString("cmd") != std::optional<std::string>("chips");
        };
        current.LeaveRoom();
        driver.wait(0.1);
        driver.wiretap().letThrough = nullptr;
        // The filter above swallows the server's own chips reply and is lifted before this one is
        // pushed. A balance that is an object does not count as an answer.
        if (garbled) driver.push("chips", {{"realchips", ParamObject{}}});
        // With the 0.1 s before, this stops 0.4 s short of the patience; the next wait passes it
        // by 0.6 s.
        driver.wait(kLeavePatience - 0.5);
        EXPECT_EQ(driver.scene(), "Room");
        driver.wait(1);
        EXPECT_EQ(driver.text("errorLabel"), "Network is not Responded Properly..Please try to login Again");
    }
    // A balance in time loads the lobby, and nothing follows it.
    driver.login();
    joinTimed("Room");
    driver.session().LeaveRoom();
    driver.push("chips", {{"realchips", 20.0}});
    driver.wait(kLeavePatience + 1);
    EXPECT_EQ(driver.scene(), "MainMenu");
}

TEST_F(Session, ARoomThatMissesALostConnectionIsLeftForTheLoginScreen) {
    joinTimed("Room");
    driver.drop();
    driver.wait(9.5);
    EXPECT_EQ(driver.scene(), "Room");
    driver.wait(1);
    EXPECT_EQ(driver.text("errorLabel"), "Network is not Responded Properly..Please try to login Again");
}

TEST_F(Session, TheCountdownRunsOnceFromTheJoinUntilTheFirstResult) {
    joinTimed("Room");
    driver.wait(0.25);
    EXPECT_EQ(session.timeValue, 10);
    driver.wait(1.2);
    EXPECT_EQ(session.timeValue, 12);

    joinTimed("Room");
    driver.wait(3);
    driver.push("MR");
    driver.wait(3);
    // Three seconds carry the value from 10 to 13 and MR holds it there. A counter left over from
    // the first join would have pushed it higher.
    EXPECT_EQ(session.timeValue, 13);
}

TEST_F(Session, TheCountdownRestsBetweenRoundsAndInTheStopwatchRooms) {
    for (const auto& [room, resultToCome] : {std::pair{"Room", "0"}, {"Stopwatch", "1"}}) {
        driver.engine().shared<RoomTraitsByName>().add("Stopwatch", {.countsOwnFirstRound = true});
        joinTimed(room, resultToCome);
        driver.wait(3);
        EXPECT_EQ(session.timeValue, 10) << room;
        EXPECT_EQ(session.st.wholeSeconds(), 3) << room;
    }
}

TEST_F(Session, TheWrapRebasesTheClockOnlyAtThePeriod) {
    joinTimed("Room", "0");
    driver.wait(5);
    session.totflag = true;
    session.setCorrection(55);
    // The correction of 55 less the 5 s on the clock makes 50, whatever the 8 says. A value of 10,
    // equal to the timer sent at the join, restarts the clock instead.
    session.setTimeValue(8);
    EXPECT_EQ(session.timeValue, 50);
    EXPECT_TRUE(session.totflag);
    session.setTimeValue(10);
    EXPECT_EQ(session.timeValue, 1);
    EXPECT_EQ(session.st.wholeSeconds(), 0);
    EXPECT_FALSE(session.totflag);
}

TEST_F(Session, BadRepliesChangeNothingAndLaterOnesAreHandled) {
    LogCapture log;
    driver.join("Room");
    // A balance that is text, an integer, negative or absent spoils its whole message: the
    // readable timer beside it is not taken either, and timeValue keeps its -1.
    driver.push("LR", {{"realchips", "7"}, {"timer", 3}});
    driver.push("LR", {{"realchips", -7.0}, {"timer", 3}});
    driver.push("JOINROOM_RES");
    driver.push("JOINROOM_RES", {{"realchips", -7.0}});
    driver.push("refreshChips", {{"realchips", 7}});
    driver.push("refreshChips", {{"realchips", -500.0}, {"refreshAmount", 10.0}});
    driver.push("chips", {{"realchips", -1.0}});
    driver.push("availRooms", {{"listrooms", " NOROOM "}});
    driver.push("CHANGE_PWD_RES", {{"success", true}});
    EXPECT_EQ(driver.scene(), "MainMenu");
    EXPECT_EQ(session.dRealChips, 1000);
    EXPECT_EQ(driver.text("realChips"), "1000");
    EXPECT_EQ(session.games.size(), 30u);
    EXPECT_EQ(session.timeValue, -1);

    joinTimed("Nowhere");
    EXPECT_EQ(driver.scene(), "MainMenu");
    EXPECT_TRUE(log.contains("\"Nowhere\" has no scene"));

    driver.join("Room");
    driver.push("LR", {{"realchips", 7.0}, {"timer", "soon"}});
    EXPECT_EQ(session.timeValue, -1) << "the second of the join before is not this room's";
    driver.push("chips", {{"realchips", -1.0}});
    EXPECT_EQ(driver.scene(), "Room");
    EXPECT_FALSE(log.contains(kUncaughtPrefix));
}

TEST_F(Session, ListsOfNumbersAreReadAndOnlyMalformedValuesAreLogged) {
    driver.join("Room");
    {
        LogCapture log;
        driver.push("MR", parseJson(R"({"total":[3,4,5],"paircombinationwinpositions":[[1,2],[3]],"dice":["1","6"],
            "wins":[{"spot":4,"pays":[2.5,3.0]}],"empty":[],"flags":[true,false]})")
                              ->object());
        EXPECT_FALSE(log.contains("ERROR - Server Response")) << log.text();
    }

    for (const char* malformed : {R"({"total":null})", R"({"total":[3,"4"]})", R"({"wins":[{"pays":[1,{}]}]})"}) {
        // A fresh capture for each pass keeps one logged error from satisfying the next check. The
        // list of text alone passed above; a number and a text mixed do not.
        LogCapture bad;
        driver.push("MR", parseJson(malformed)->object());
        EXPECT_TRUE(bad.contains("ERROR - Server Response: ")) << malformed;
    }
}

TEST_F(Session, TheWheelOfRichesKeepsItsBalanceInASubObject) {
    driver.join("WheelOfRiches");
    driver.push("LR", {{"userinfo", ParamObject{{"realchips", 12.5}}}, {"timer", 3}});
    EXPECT_EQ(session.dRealChips, 12.5);
    EXPECT_EQ(session.timeValue, -1);
}

TEST_F(Session, PayoutDetailsAreTakenOnlyWithTheirWheelFlag) {
    ParamObject details = parseJson(R"({"wt":2,"outsideBets":{"DOZEN":0.3,"EVENODD":0.2},"insideBets":{
        "STRAIGHTBETSPAY":3.6,"SPLITBETSPAY":1.8,"STREETBETSPAY":1.2,"CORNERBETSPAY":0.9,"LINEBETSPAY":0.6,
        "DOUBLEZEROONEROWPAY":0.7,"DOUBLEZEROSPLITPAY":1.7}})")
                              ->object();
    const auto& payouts = driver.engine().shared<WheelGamesPayoutDetails>();
    driver.push("payoutdetails", details);
    EXPECT_EQ(payouts.straightBet, 0);
    // The presence of aw decides, even when its value is false; wt, present in both messages, is
    // not enough.
    driver.push("payoutdetails", details.put("aw", false));
    EXPECT_EQ(payouts.carnorBet, 0.9);
    EXPECT_EQ(payouts.evenoddBet, 0.2);
}

}  // namespace
}  // namespace casino
