/*
 * Plays the timed rooms against a scripted server, from the second a player joins to the prompt of
 * the next round. A round follows the helpers' order: stakeAndSend() waits until the room has
 * closed betting and sent the stakes, pushResult() answers them, and startNextRound() answers the
 * room's request for the time. The pushed "timer" counts up while the label counts down from 40,
 * so 3 reads 37. Each helper empties the record of sent messages, so that a later wait cannot be
 * met by an old one.
 */
#include "games/number_wheels/wheel_seat.h"

namespace casino::number_wheels {
namespace {

using testing::IsEmpty;

constexpr std::string_view kTimeOver = "Betting Time is over Now!";

// The stakes go out by themselves once betting has closed, so nothing is pressed here.
void stakeAndSend(WheelSeat& seat) {
    seat.bet(10, {"1/3"});
    ASSERT_TRUE(seat.awaitCommand("MD"));
    seat.sent();
}

/// Answers the next "GET_TIME", and runs until the prompt has come.
void startNextRound(WheelSeat& seat) {
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 9.1));
    seat.sent();
    seat.push("TIME", {{"game_name", seat.scene()}, {"timer", 0}});
    seat.wait(1.5);
}

class ZoneTimed : public testing::TestWithParam<const char*> {
protected:
    WheelSeat sitAt(int second) { return WheelSeat::scripted(GetParam(), {{"timer", second}}); }

    // Comparing with a string_view compares the text and not the pointers. This member must stay
    // above `rebetPrompt`, which reads it while the fixture is being built.
    const bool cards = GetParam() == std::string_view("CardRouletteTimer");
    const std::string rebetPrompt = cards ? "Please click on Rebet button" : "Please click on Repeat button";
};

// Joining at 25 leaves a few seconds to bet before the label reaches 10. After that nothing is
// sent for 1.4 s, and 20 s later there is still just one message.
TEST_P(ZoneTimed, TheRedZoneClosesTheTableAndSendsOnceAfterAMoment) {
    auto seat = sitAt(25);
    seat.bet(10, {"1/3"});
    seat.useMenu("rulesbtn");
    ASSERT_TRUE(seat.awaitAlert(kTimeOver));
    EXPECT_EQ(seat.text("TimerLabel"), "10");
    EXPECT_FALSE(seat.shows("RulesWindow") || seat.isLit("menuButton") || seat.isLit("clearButton"));
    seat.wait(1.4);
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    seat.wait(0.2);
    EXPECT_EQ(seat.text("waitNotice"), cards ? "Please Wait!!" : "Please wait!!");
    seat.wait(0.6);
    seat.rclick("spots/1/3");
    EXPECT_EQ(seat.alert(), "No More Play Please");
    seat.wait(20);
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
}

TEST_P(ZoneTimed, JoiningLateSendsAnEmptyMessageAtOnce) {
    auto seat = sitAt(33);
    EXPECT_EQ(seat.sentBets(), Messages{kNoList});
    EXPECT_EQ(seat.alert(), "");
    // A hand id of "0" means that the player had no hand in this round, so the label shows dashes
    // and the history stays empty.
    seat.pushResult(5, 0, 1000, {{"handid", "0"}});
    seat.awaitStop();
    EXPECT_EQ(seat.text("handIdLabel"), "-----");
    EXPECT_THAT(seat.history(), IsEmpty());
}

TEST_P(ZoneTimed, JoiningBetweenRoundsWaitsAndAsksForTheTime) {
    auto seat = WheelSeat::scripted(GetParam(), {{"resultToCome", "0"}, {"timer", 45}, {"nextHandStart", "4000"}});
    seat.click("chips/10");  // once the scene takes presses, 0.3 s after it is shown
    seat.key("1");
    EXPECT_FALSE(seat.awaitCommand("GET_TIME", 3.2));
    startNextRound(seat);
    seat.click("spots/1/3");
    // Only this chip was taken, 1000 - 10. The key pressed before the prompt staked nothing.
    EXPECT_EQ(seat.balance(), "990.00");
}

TEST_P(ZoneTimed, BetsThatAreNotRepeatedAreDroppedWithoutARefund) {
    // Also when the server calls the round no hand at all.
    for (const char* handid : {"7", "0"}) {
        auto seat = sitAt(25);
        stakeAndSend(seat);
        seat.pushResult(5, 0, 990, {{"handid", handid}});
        startNextRound(seat);
        EXPECT_EQ(seat.alert(), rebetPrompt);
        ASSERT_TRUE(seat.awaitCommand("MD"));
        EXPECT_EQ(seat.sentBets(), Messages{kNoList});
        EXPECT_EQ(seat.balance(), "990.00");
    }
}

TEST_P(ZoneTimed, BetsOfNoHandThatTheBalanceCannotRepeatAreClearedWithoutARefund) {
    auto seat = sitAt(25);
    stakeAndSend(seat);
    seat.pushResult(5, 0, 5, {{"handid", "0"}});
    startNextRound(seat);
    EXPECT_EQ(seat.alert(), "Please Place The Bet");
    EXPECT_EQ(seat.balance(), "5.00");
    EXPECT_FALSE(seat.shows("1/3/BetPos") || seat.isLit("rebetButton") || seat.isLit("clearButton"));
    EXPECT_EQ(seat.audit().balance, 5);
}

// The balance of 10 equals the last stake, which is enough here. The first key press spends it and
// the second finds nothing to repeat; with 9 left the offer is not made.
TEST_P(ZoneTimed, ABalanceThatJustCoversTheLastStakeMayRepeatItOnce) {
    auto seat = sitAt(25);
    stakeAndSend(seat);
    seat.pushResult(5, 0, 10);
    startNextRound(seat);
    EXPECT_TRUE(seat.isLit("rebetButton"));
    seat.key("Keypad .");
    seat.key("Keypad .");
    EXPECT_EQ(seat.balance(), "00.00");
    ASSERT_TRUE(seat.awaitCommand("MD"));
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});

    seat.pushResult(5, 0, 9);
    startNextRound(seat);
    EXPECT_EQ(seat.alert(), "Please Place The Bet");
    EXPECT_FALSE(seat.isLit("rebetButton"));
}

// The result's balance already includes the top-up, 1000 - 10 + 100 + 90 = 1180, so the offer must
// go with it.
TEST_P(ZoneTimed, ATopUpThatWasNotAcceptedComesInWithTheResult) {
    auto seat = sitAt(25);
    stakeAndSend(seat);
    seat.pushTopUp(100, 1090);
    seat.pushResult(3, 90, 1180);
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), "1180.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
}

TEST_P(ZoneTimed, OnlyTheDigitWheelChecksWhoseTimeItIsToldAndLeavesAtSecondOne) {
    auto seat = sitAt(33);
    seat.pushResult(5, 0, 1000);
    ASSERT_TRUE(seat.awaitCommand("GET_TIME"));
    seat.push("TIME", {{"game_name", "SingleChance"}, {"timer", 3}});
    EXPECT_EQ(seat.text("TimerLabel"), cards ? "37" : "");
    seat.push("TIME", {{"game_name", " singlechancetimer "}, {"timer", 3}});
    EXPECT_EQ(seat.text("TimerLabel"), "37");

    auto early = sitAt(1);
    early.wait(0.3);
    EXPECT_EQ(early.scene(), cards ? GetParam() : kLobbyScene);
}

TEST_P(ZoneTimed, ATimeOutsideTheRoundIsDropped) {
    auto seat = sitAt(33);
    seat.pushResult(5, 0, 1000);
    ASSERT_TRUE(seat.awaitCommand("GET_TIME"));
    // A dropped time must leave the room waiting, as the valid 3 is still taken afterwards. The
    // first value lies so low that 40 minus it would overflow a 32-bit int.
    for (const int second : {-2147483646, -1, 50}) {
        seat.push("TIME", {{"game_name", seat.scene()}, {"timer", second}});
        EXPECT_EQ(seat.text("TimerLabel"), "") << second;
    }
    seat.push("TIME", {{"game_name", seat.scene()}, {"timer", 3}});
    EXPECT_EQ(seat.text("TimerLabel"), "37");
}

TEST_P(ZoneTimed, ComingBackFromTheBackgroundLeavesTheRoom) {
    auto seat = sitAt(5);
    seat.pause();
    seat.resume();
    seat.wait(0.3);
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

// On the digit wheel the comment makes the reply a refusal, so the stake stays down and is sent
// again. The card room plays the result, and the bets, not being repeated, are dropped. Both read
// 990, one with the stake still on the table and one with it lost.
TEST_P(ZoneTimed, ACommentRefusesOnlyOnTheDigitWheelAndTheNextRoundStillComes) {
    auto seat = sitAt(25);
    stakeAndSend(seat);
    seat.pushResult(5, 0, 990, {{"comment", "Closed"}});
    EXPECT_EQ(seat.alert(), cards ? "" : "ERROR - Server response: Closed");
    startNextRound(seat);
    ASSERT_TRUE(seat.awaitCommand("MD"));
    EXPECT_EQ(seat.sentBets(), Messages{cards ? kNoList : Bets{"1/3:10"}});
    EXPECT_EQ(seat.balance(), "990.00");
}

INSTANTIATE_TEST_SUITE_P(In, ZoneTimed, testing::Values("CardRouletteTimer", "SingleChanceTimer"),
                         [](const auto& info) { return info.param; });

// In every zone-timed room the wait notice comes a moment after the message that closed betting, and goes with it
// when that message's time is up, however much of its own is left.
TEST(ZoneTimedRooms, TheWaitNoticeGoesWithTheMessageThatClosedBetting) {
    const struct {
        const char* room;
        std::string_view notice;
        double after;
    } rooms[] = {
        {"CardRouletteTimer", "Please Wait!!", 1.54},
        {"SingleChanceTimer", "Please wait!!", 1.5},
        {"RezevOduzaTimer", "Please Wait!!", 1.54},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE(room.room);
        auto seat = WheelSeat::scripted(room.room, {{"timer", 25}});
        const auto now = [&] { return seat.engine().clock().gameTime; };
        ASSERT_TRUE(seat.awaitAlert(kTimeOver));
        const double closed = now();
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("waitNotice"); }, 3));
        EXPECT_NEAR(now() - closed, room.after, 0.05);
        EXPECT_EQ(seat.text("waitNotice"), room.notice);
        ASSERT_TRUE(seat.waitUntil([&] { return !seat.shows("waitNotice"); }, 3));
        // Measured from the closing message and not from the notice, so a notice that came at 1.5
        // s and one that came at 1.54 s must both be gone at 2 s.
        EXPECT_NEAR(now() - closed, 2, 0.05);
        EXPECT_FALSE(seat.shows("AlertMsg"));
    }
}

}  // namespace
}  // namespace casino::number_wheels
