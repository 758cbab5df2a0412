/*
 * Drives Protocol without a socket or a scene. Requests land in `sent`, replies go in through
 * processResponse, and results for the screen come out of takeHandOff. Time moves only when a test
 * calls wait(). The openSession() and logIn() helpers bring the protocol to a known state and then
 * discard the requests and results gathered on the way.
 */
#include "text_socket/protocol/protocol.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace casino::text_socket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kTableList =
    "RNAME=4&G0=id=101,name=EARealRoulette&G1=id=202,name=realroulettetimer&G2=id=303,name=zivra36minitimer";

struct ProtocolTest : testing::Test {
    void wait(double seconds) {
        // The clock moves in a single jump, and the ticks then catch up on everything that fell
        // due, so one long wait can produce many requests.
        clock.realTime += seconds;
        scheduler.runBackgroundTicks();
    }
    // Leaves `sent` empty, so the next check sees only what was sent after this call.
    std::vector<std::string> takeSent() { return std::exchange(sent, {}); }

    void openSession() {
        protocol.start();
        wait(5);
        protocol.processResponse("CSID=s1");
        takeSent();
        protocol.takeHandOff();
    }
    void logIn(const std::string& tableList = kTableList) {
        openSession();
        protocol.sendLoginRequest("ann", "pw");
        protocol.processResponse("CR=1&URW=50");
        protocol.processResponse(tableList);
        takeSent();
        protocol.takeHandOff();
    }
    // The details are appended straight after "id=1", so they must be empty or start with a comma.
    bool join(const std::string& room, const std::string& details) {
        protocol.sendGameJoinRequest(room);
        protocol.processResponse("RNAME=6&T=id=1" + details);
        return protocol.takeHandOff().isloadgamesucess;
    }

    LogCapture log;
    Clock clock;
    Scheduler scheduler{clock};
    Subject subject;
    TableDirectory tables;
    std::vector<std::string> sent;
    // Stands last among the objects it is given, as it must be destroyed before them. Each send
    // reports success, and the sequence number is ignored.
    Protocol protocol{{.send =
                           [this](std::int32_t, std::string_view payload) {
                               sent.emplace_back(payload);
                               return true;
                           },
                       .clock = clock,
                       .scheduler = scheduler,
                       .subject = subject,
                       .tables = tables},
                      "aff"};
    TableClock& tableClock = protocol.tableClock();
};

TEST_F(ProtocolTest, ASessionInReplyToTheLastAttemptStopsTheRetries) {
    protocol.start();
    wait(4.99);
    EXPECT_THAT(sent, IsEmpty());
    // The two waits add up to 105 seconds, enough for exactly 21 attempts at five-second
    // intervals. The last one is still open when the reply arrives.
    wait(100.01);
    EXPECT_EQ(takeSent(), std::vector<std::string>(21, "CSID=null&CN=199"));

    protocol.processResponse("RNAME=199&CSID=s1&X=2");
    wait(10);
    EXPECT_THAT(sent, ElementsAre("CSID=s1&CN=3", "CSID=s1&CN=3"));
    EXPECT_FALSE(protocol.takeHandOff().isconnectionFailed);
}

TEST_F(ProtocolTest, OnlyTheCodeOneLogsIn) {
    openSession();
    // These replies would fool a search for the text "CR=1": it begins a longer number, ends
    // another key or sits inside another value. An empty or absent code counts as a failure too.
    for (const char* reply : {"CR=10&URW=5", "CR=19", "CR=100", "SCR=1&CR=0", "CR=0&MSG=CR=1", "CR=", "URW=5"}) {
        protocol.sendLoginRequest("ann", "pw");
        takeSent();
        protocol.processResponse(reply);
        EXPECT_TRUE(protocol.takeHandOff().isloginfailed) << reply;
        EXPECT_THAT(sent, IsEmpty()) << reply;
    }
    EXPECT_EQ(protocol.userID(), "");
}

TEST_F(ProtocolTest, HeartbeatsAndTheirAnswersLeaveAnAwaitedReplyAlone) {
    openSession();
    wait(5);
    protocol.sendLoginRequest("ann", "pw");
    wait(5);
    protocol.processResponse("RNAME=3");
    protocol.processResponse("RNAME=3");
    // The login reply does not name its command, so it is matched to the request still waiting.
    // Neither the heartbeats sent since then nor their answers, even a repeated one, may take that
    // place.
    protocol.processResponse("CR=1&URW=7");
    wait(5);
    protocol.processResponse("RNAME=3");
    protocol.processResponse(kTableList);

    const HandOff handOff = protocol.takeHandOff();
    EXPECT_FALSE(handOff.isloginfailed);
    EXPECT_TRUE(handOff.isloginsuccess);
}

TEST_F(ProtocolTest, AHeartbeatTakesThePlaceOfAnAnsweredCommand) {
    openSession();
    protocol.sendLoginRequest("ann", "pw");
    protocol.processResponse("CR=23");
    wait(5);
    // The login was already answered with code 23, so the heartbeat is now the latest command. A
    // CR=1 in its answer must not log anyone in.
    protocol.processResponse("RNAME=3&CR=1");
    EXPECT_EQ(protocol.userID(), "");
}

TEST_F(ProtocolTest, AReplyThatDoesNotParseIsDroppedWholeAndNotQuoted) {
    protocol.start();
    wait(5);
    // A dropped reply does not use up the request: the session is still awaited, and the
    // well-formed reply that follows is accepted.
    protocol.processResponse("CSID");
    EXPECT_FALSE(protocol.takeHandOff().isconnectionDone);
    protocol.processResponse("CSID=s1");

    protocol.sendLoginRequest("ann", "pw");
    takeSent();
    // The code alone would log in, but the unreadable amount rejects the reply as a whole. The log
    // names the faulty key without quoting the text, which here contains the password.
    protocol.processResponse("CR=1&URW=plenty&UP=pw");
    EXPECT_EQ(protocol.userID(), "");
    EXPECT_THAT(sent, IsEmpty());

    protocol.setRealChips(12);
    protocol.leaveTable("EARealRoulette");
    // Three replies that leave the balance at 12: an amount that is not a number, one under a
    // different reply name, and one without an amount.
    for (const char* reply : {"RNAME=20&URW=NaN", "RNAME=7&URW=3", "RNAME=20"}) protocol.processResponse(reply);
    EXPECT_EQ(protocol.DRealChips(), 12);
    EXPECT_THAT(log.text(), HasSubstr("Reply dropped: CSID has no value"));
    EXPECT_THAT(log.text(), HasSubstr("Reply dropped: URW is not a number"));
    EXPECT_THAT(log.text(), Not(HasSubstr("UP=")));
}

TEST_F(ProtocolTest, APasswordChangeCannotAddPairs) {
    openSession();
    EXPECT_FALSE(protocol.sendChangePasswordRequest("ann", "old", "new&UN=bob", "new"));
    // An equals sign is allowed because only & separates pairs. The two new passwords are not
    // compared here, so "a=b" and "c" go out as they are.
    EXPECT_TRUE(protocol.sendChangePasswordRequest("ann", "old", "a=b", "c"));
    EXPECT_THAT(sent, ElementsAre("CSID=s1&UN=ann&UP=old&NP1=a=b&NP2=c&CN=53"));
}

TEST_F(ProtocolTest, JoinsOnlyATableWithAUsableId) {
    // The longer name in the first row must not match EARealRoulette. The second row gives that
    // game the id 13, from its last field and not the 12 at its start, and the later row with id
    // 14 is turned away because the game already has one.
    logIn(
        "RNAME=4&A=id=11,name=EARealRouletteTwo&B=id=12,name=earealroulette=x,C=id=13&D=id=14,name=EARealRoulette"
        "&E=id=7,name=RealRouletteTimer&F=id=x1,name=TripleWheel&G=id=55,name=Poker");
    EXPECT_EQ(tables.getGameId("triplewheel"), "x1");
    EXPECT_TRUE(log.contains("EARealRoulette already has a table id"));

    // None of these can be joined: the ids 7 and x1 are not accepted, though x1 is stored, and
    // Poker is not a known game.
    for (const char* game : {"RealRouletteTimer", "TripleWheel", "Poker"}) protocol.sendGameJoinRequest(game);
    protocol.sendRequest(Commands::C_LOGOUT);
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(tables.currentTid, -1);

    // Blanks and letter case in the room name do not matter.
    protocol.sendGameJoinRequest(" eaRealRoulette ");
    EXPECT_THAT(sent, ElementsAre("CSID=s1&CN=6&TID=13&VER=18"));
    EXPECT_EQ(tables.currentTid, 13);
}

TEST_F(ProtocolTest, TakesTheTableClockAndSitsInEvenWhenTheRoundIsOver) {
    logIn();
    // In order: a row without a round length of its own keeps the last one.
    const struct {
        const char* room;
        const char* details;
        bool loads;
        int timeValue;
    } cases[] = {
        {"EARealRoulette", "", true, -1},
        {"RealRouletteTimer", ",timer=69,x=1", true, -9},
        {"RealRouletteTimer", ",timer=70,x=1", false, -10},
        {"zivra36minitimer", ",timer=15", true, 25},
        {"zivra36minitimer", ",timer=soon,", true, 25},
        {"realroulettetimer", ",timer=50,", false, -10},
        {"EARealRoulette", ",timer=500,", true, -460},
        {"EARealRoulette", ",timer=-2147483648,", true, 2147483647},
    };
    // The value is the round length minus the timer, so 60 - 69 = -9 still loads the game and -10
    // does not. The mini timer has rounds of 40, and the lower-case room name keeps that length:
    // 40 - 50 = -10. EARealRoulette loads even at -460. An unreadable timer keeps the value, and a
    // result too big for an int stops at 2147483647.
    for (const auto& [room, details, loads, timeValue] : cases) {
        SCOPED_TRACE(std::string(room) + details);
        EXPECT_EQ(join(room, details), loads);
        EXPECT_EQ(tableClock.getTimeValue(), timeValue);
        EXPECT_THAT(takeSent(), ElementsAre(HasSubstr("CN=6"), HasSubstr("MV=10")));
    }
}

TEST_F(ProtocolTest, ClockOperationsWrapAtTheirOwnPeriods) {
    const struct {
        void (TableClock::*set)(int);
        int from;
        int v;
        int to;
    } cases[] = {
        {&TableClock::setTimeValue, 10, 63, 10},          {&TableClock::setTimeValue, 10, 64, 0},
        {&TableClock::setTimeValue, -5, 5, -5},           {&TableClock::setZivra36TimerValue, 10, 57, 3},
        {&TableClock::setTimeValue12, 10, 80, 2},         {&TableClock::setQorZivra36TimerValue, 10, 60, 1},
        {&TableClock::setQorZivra36TimerValue, -5, 5, 0}, {&TableClock::setMiniTimerValue, 10, 43, 4},
        {&TableClock::setMiniTimerValue, -5, 5, 0},       {&TableClock::setMiniTimerValue, -5, 6, -5},
    };
    for (const auto& [set, from, v, to] : cases) {
        SCOPED_TRACE(testing::Message() << from << " + " << v);
        // A round lasts 60 in this game, so a timer of 60 - from starts the clock at `from`; a
        // timer of 50 gives 10.
        tableClock.enter("RealRouletteTimer", 60 - from);
        EXPECT_FALSE(std::exchange(tableClock.totflag, true));
        wait(2);
        std::invoke(set, tableClock, v);
        EXPECT_EQ(tableClock.getTimeValue(), to);
        // Only a call that changes the value clears totflag and restarts the stopwatch. Where the
        // value stays the same, the flag stays set and the two seconds remain.
        EXPECT_EQ(tableClock.totflag, to == from);
        EXPECT_EQ(tableClock.st.wholeSeconds(), to == from ? 2 : 0);
    }
}

}  // namespace
}  // namespace casino::text_socket
