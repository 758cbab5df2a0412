/*
 * Follows a timed room in which a win is not added to the balance but waits until the player asks
 * for it. Bets go out by themselves late in each countdown, or earlier through the OK button. In
 * most tests the script plays the server, so each one pushes the result, and later the answer to
 * the take, in the order a real round would have. The last test uses the practice house instead,
 * to show that a win survives absence and leaving the room.
 */
#include "games/number_wheels/wheel_seat.h"

namespace casino::number_wheels {
namespace {

using testing::IsEmpty;

constexpr const char* kRoom = "KelTargetTimer";

// Seats the player at the given second of the round; other entries of the state describe what the
// server remembers of them.
WheelSeat sitAt(int second, ParamObject state = {}) {
    state.put("timer", second);
    return WheelSeat::scripted(kRoom, state);
}

// Gives up after 50 seconds. The short wait at the end moves past the moment the label changes.
void runUntil(WheelSeat& seat, std::string_view countdown) {
    ASSERT_TRUE(seat.waitUntil([&] { return seat.text("TimerLabel") == countdown; }, 50)) << countdown;
    seat.wait(0.05);
}

/// Stakes 10 on the 3 and lets the round run to its stop.
void playRound(WheelSeat& seat, double win) {
    seat.bet(10, {"1/3"});
    runUntil(seat, "00:00");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
    // The 3 carries the stake, so a loss has to land elsewhere. The 5555 is deliberately unlike
    // any real balance: if the room showed it too early, a test would notice.
    seat.pushResult(win > 0 ? 3 : 4, win, 5555);
    seat.awaitStop();
}

// The server's answer to a take. Its hand id decides whether the history gets a row of its own for
// it.
void pushTake(WheelSeat& seat, double balance, int handid = 0) {
    seat.push("TAKE", {{"game_name ", kRoom},
                       {"realchips", balance},
                       {"winamt", 90.0},
                       {"betssent", "0"},
                       {"betamt", 5.0},
                       {"bonus", 1},
                       {"lastresult", "6"},
                       {"handid", handid}});
}

TEST(TakeWinWheel, EveryRoundSendsOnceAtSecond36WheneverThePlayerJoined) {
    for (const int joinedAt : {0, 9, 13, 20}) {
        SCOPED_TRACE(joinedAt);
        auto seat = sitAt(joinedAt);
        runUntil(seat, "00:00");
        // A round without stakes still sends its list, an empty one.
        EXPECT_EQ(seat.sentBets(), Messages{kNoList});
        seat.pushResult(4, 0, 1000, {{"handid", "0"}});
        runUntil(seat, "00:39");
        seat.bet(10, {"1/3"});
        runUntil(seat, "00:05");
        seat.click("spots/1/3");
        EXPECT_EQ(seat.alert(), "No More Play Please");
        // At 00:05 betting is already closed but nothing has gone out; the bets leave at 00:04,
        // which is second 36.
        EXPECT_THAT(seat.sentBets(), IsEmpty());
        runUntil(seat, "00:04");
        EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
    }
}

TEST(TakeWinWheel, JoiningAfterTheWindowWithBetsSentDoesNotCostTheNextRound) {
    auto seat = sitAt(41, {{"betssent", "1"}});
    EXPECT_EQ(seat.sentBets(), Messages{kNoList});
    // Stakes sent on an earlier visit are unknown to this seat, so the row takes its 25 from the
    // reply.
    seat.pushResult(4, 0, 1000, {{"totalbet", "25"}});
    runUntil(seat, "00:38");
    EXPECT_EQ(seat.history(), (Rows{{"1", "101", "4", "25", "0"}}));
    playRound(seat, 0);
}

TEST(TakeWinWheel, AnEarlierVisitThatEndedLateDoesNotCloseBetting) {
    auto seat = sitAt(38);
    seat.wait(4);
    // Set by hand to what an earlier visit could leave behind. The LR message then starts the room
    // anew at second 5, where bets must be accepted again.
    seat.session().totflag = true;
    seat.push("LR", {{"realchips", 1000.0}, {"resultToCome", "1"}, {"timer", 5}, {"pastresults", ""}});
    seat.sent();
    playRound(seat, 0);
}

TEST(TakeWinWheel, OkSendsAtOnceAndNothingChangesTheBetsAfterIt) {
    auto seat = sitAt(5);
    seat.bet(10, {"1/3"});
    seat.click("betButton");
    EXPECT_EQ(seat.sentBets(), Messages{{"1/3:10"}});
    seat.hold("spots/1/3", 0.6);
    EXPECT_EQ(seat.alert(), "Bet are confirmed, cant cancel now !");
    seat.useMenu("historybtn");
    seat.click("closeButton");
    seat.wait(1);
    seat.click("doubleButton");
    EXPECT_EQ(seat.alert(), "Bets already placed");
    runUntil(seat, "00:00");
    // The bets went out with OK, so the end of the countdown must not send them a second time.
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    EXPECT_EQ(seat.balance(), "990.00");
}

TEST(TakeWinWheel, TheStakeTooltipGoesWithItsStake) {
    auto seat = sitAt(5);
    seat.bet(10, {"1/3", "1/3"});
    seat.hover("spots/1/3");
    EXPECT_EQ(seat.text("tooltip"), "20");
    seat.key("D");
    seat.wait(0.05);
    EXPECT_EQ(seat.text("tooltip"), "40");
    seat.key("C");
    // The tooltip follows the stake without the pointer moving, but needs a moment to catch up.
    seat.wait(0.05);
    EXPECT_FALSE(seat.shows("tooltip"));
    seat.bet(10, {"1/3"});
    seat.hover("spots/1/3");
    EXPECT_EQ(seat.text("tooltip"), "10");
    runUntil(seat, "00:00");
    seat.pushResult(4, 0, 5555);
    seat.awaitStop();
    runUntil(seat, "00:40");
    EXPECT_FALSE(seat.shows("tooltip"));
}

TEST(TakeWinWheel, AWinWaitsAcrossRoundsAndIsAskedForOnlyUntilItIsTaken) {
    auto seat = sitAt(30);
    playRound(seat, 90);
    // Only the stake has moved the balance: 1000 - 10. The win of 90 is not in it yet.
    EXPECT_EQ(seat.balance(), "990.00");
    runUntil(seat, "00:40");
    EXPECT_EQ(seat.alert(), "Please click on Take Win button");
    // While the win waits, the board cannot be clicked at all.
    EXPECT_THROW(seat.click("spots/1/0"), DriveError);

    runUntil(seat, "00:00");
    EXPECT_EQ(seat.sentBets(), Messages{kNoList});
    seat.pushResult(1, 45, 5555);
    // Refused while the wheel turns, so no request goes out before the stop.
    seat.click("takeWinButton");
    EXPECT_EQ(seat.alert(), "Please Wait!");
    seat.awaitStop();
    EXPECT_EQ(seat.text("handIdLabel"), "-----");
    seat.click("takeWinButton");
    EXPECT_EQ(seat.sent("REQ_TAKE"), std::vector{ParamObject{}});
    pushTake(seat, 1080.5, 101);
    EXPECT_EQ(seat.balance(), "1080.50");
    // Two rounds ran, but the second had no stake, and the take names hand 101, which is already
    // listed.
    EXPECT_EQ(seat.history().size(), 1u);
}

TEST(TakeWinWheel, TakeWinStandsInItsOwnPanelClearOfTheBoard) {
    auto seat = sitAt(30);
    playRound(seat, 90);
    runUntil(seat, "00:40");
    Node* button = seat.find("takeWinButton");
    Node* panel = seat.find("winOfferPanel");
    ASSERT_TRUE(button && panel);
    // Measured in screen pixels so that nodes from different parents can be compared.
    const Rect place = seat.pixelsOf(*button);
    EXPECT_TRUE(place.intersection(seat.pixelsOf(*seat.find("board"))).empty());
    // The union equals the panel only if the button lies wholly inside it.
    EXPECT_EQ(seat.pixelsOf(*panel).united(place), seat.pixelsOf(*panel));
    seat.click("takeWinButton");
    pushTake(seat, 1080);
    EXPECT_FALSE(seat.shows("winOfferPanel"));
}

TEST(TakeWinWheel, AfterATakenWinTheNextRoundAsksForPrev) {
    auto seat = sitAt(30);
    playRound(seat, 90);
    seat.click("takeWinButton");
    pushTake(seat, 1080);
    runUntil(seat, "00:40");
    EXPECT_EQ(seat.alert(), "Please click on Prev button");
    seat.click("rebetButton");
    // The 1080 from the take less the 10 staked again.
    EXPECT_EQ(seat.balance(), "1070.00");
}

// The 1190 already holds the top-up of 100 and the win of 90, but not the 10 staked since, which
// the server has yet to see. That leaves 1180, with no top-up left to accept.
TEST(TakeWinWheel, TheBalanceOfATakeCountsTopUpsAndNewStakesOnce) {
    auto seat = sitAt(5, {{"takebtnflag", "1"}});
    seat.click("takeWinButton");
    seat.bet(10, {"1/3"});
    seat.pushTopUp(100, 1100);
    pushTake(seat, 1190, 512);
    EXPECT_EQ(seat.balance(), "1180.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
    EXPECT_EQ(seat.history(), (Rows{{"1", "512", "6 (2X)", "5", "90"}}));
}

TEST(TakeWinWheel, StakesThatAPauseKeptFromGoingOutAreRefunded) {
    auto seat = sitAt(30);
    seat.bet(10, {"1/3"});
    seat.pause();
    // Eight seconds from second 30 lead to 38, past the sending at 36. The staked 3 even comes up,
    // but bets that never left can only be returned.
    seat.wait(8);
    seat.resume();
    seat.pushResult(3, 0, 1000, {{"handid", "0"}});
    seat.awaitStop();
    EXPECT_THAT(seat.sentBets(), IsEmpty());
    EXPECT_EQ(seat.balance(), "1000.00");
}

TEST(TakeWinWheel, ARefusalLeavesThePaidStakesForTheNextRound) {
    auto seat = sitAt(30);
    seat.bet(10, {"1/3"});
    runUntil(seat, "00:00");
    seat.sent();
    // The bets did go out, but the server turned them down. They stay on the board as paid, so
    // Clear in the next round gives back the 10.
    seat.push("MR", {{"handid", "9"}, {"comment", "Closed"}});
    EXPECT_EQ(seat.alert(), "ERROR - Server response: Closed");
    runUntil(seat, "00:30");
    seat.click("clearButton");
    EXPECT_EQ(seat.balance(), "1000.00");
}

TEST(TakeWinWheel, TheHouseHoldsAWinAcrossVisitsAndALongAbsence) {
    WheelSeat seat(kRoom);
    // Ten numbers at 10 each cost 100, so one is sure to win and 9900 is left.
    seat.bet(10, {"2/0", "2/1"});
    seat.click("betButton");
    seat.pause();
    // Long enough for several rounds to pass, of which only the one with stakes may reach the
    // history.
    seat.wait(150);
    seat.resume();
    seat.awaitStop();
    EXPECT_TRUE(seat.shows("takeWinButton"));
    const Rows played = seat.history();
    ASSERT_EQ(played.size(), 1u);

    seat.useMenu("closebtn");
    seat.wait(0.5);
    seat.enter(kRoom);
    EXPECT_EQ(seat.balance(), "9900.00");
    seat.click("takeWinButton");
    // At least 90 is added, more if the round carried a bonus.
    EXPECT_GE(seat.account().balance, 9990);
    EXPECT_EQ(seat.balance(), formatMoney(seat.account().balance));
    // Taking the win adds no row, and the row written before leaving is still there.
    EXPECT_EQ(seat.history(), played);
}

}  // namespace
}  // namespace casino::number_wheels
