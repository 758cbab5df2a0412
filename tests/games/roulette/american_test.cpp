// The clock-timed double-zero table, and what the take-win room has in common with it.
#include <gmock/gmock.h>

#include "games/roulette/american_table.h"
#include "platform/widgets/label.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

TEST(American, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table(kAmerican);
    table.bet(10, {"1/37", "5/9", "0/1", "0/2", "1/37"});
    for (int round = 0; round < 4; ++round) {
        runTo(table, 44);
        EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/37:20", "5/9:10", "0/1:10", "0/2:10"}}));
        table.awaitStop();
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
        runTo(table, 0);
        EXPECT_EQ(table.alert(), "Please click on Rebet button");
        table.click("rebetButton");
    }
}

TEST(American, FollowsTheClockFromBettingToTheRebetOffer) {
    auto table = RouletteTable::scripted(kAmerican, {{"timer", 30}, {"resultToCome", "1"}, {"pastresults", "5`37"}});
    table.bet(5, {"1/37"});
    // Drops what was sent on joining, so that at(0) further down is the stake message.
    table.sent();
    table.wait(5);
    EXPECT_EQ(table.text("TimerLabel"), "15") << "the session's countdown must not run as well";
    EXPECT_TRUE(table.says("<color=#11F02EFF>   00</color>\n"));

    // Betting is shut by second 40 although the stakes go out at 44: a new chip is refused and the
    // clear button is hidden, so the bets about to be sent stay as they are.
    runTo(table, 40);
    table.click("spots/1/1");
    EXPECT_EQ(table.alert(), "No More Play Please");
    EXPECT_FALSE(table.shows("clearButton"));
    runTo(table, 44);
    EXPECT_EQ(toJson(table.sent().at(0)),
              R"({"type":"command","cmd":"MD","room":"SpecialAmRouletteTimer","params":{"MDOS":[)"
              R"({"bettype":1,"betpos":"37","betamount":5.0,"maxbetlimit":5000}]}})");

    // The result is pushed at second 44 and the clock then reads 50, so a result moves the round
    // on instead of waiting for its usual second.
    table.push("MR", table.result(37, 180.125, 1175.5));
    EXPECT_EQ(roundSecond(table), 50);
    table.awaitStop();
    EXPECT_EQ(table.audit().restingOn, "37");
    EXPECT_EQ(table.text("resultsLabel"), "<color=#11F02EFF>    00</color>\n");
    EXPECT_EQ(table.text("resultText"), "00");
    // 180.125 is exact in binary, so this is a true tie at the half cent, and the label must read
    // 180.12, not 180.13.
    EXPECT_EQ(table.text("winLabel"), "180.12");
    EXPECT_EQ(table.balance(), "1175.50");

    runTo(table, 3);
    table.click("spots/1/1");
    EXPECT_EQ(table.alert(), "Please Click on Rebet button");
    EXPECT_FALSE(table.shows("clearButton"));
    runTo(table, 44);
    // A round without stakes still sends its message, with no bets in it: one empty Bets, not an
    // empty list.
    EXPECT_EQ(table.sentBets(), std::vector<Bets>(1)) << "bets that were not staked again are dropped";
    EXPECT_FALSE(table.shows("resultText"));
    EXPECT_EQ(table.balance(), "1175.50");
}

// The bet takes the whole balance of 1000. A win brings the balance to 2000, so the same bets can
// be offered again; a loss leaves 0, so they cannot. Second 58 comes while the wheel still turns,
// and deciding then would use a balance that lacks the result.
TEST(American, ChecksTheLastBetsAgainstTheBalanceOnlyOnceTheWheelHasRested) {
    for (const bool wins : {true, false}) {
        auto table = RouletteTable::scripted(kAmerican);
        table.bet(1000, {"0/1"});
        // So late in its second that the wheel is still turning at second 58.
        runTo(table, 50);
        table.wait(0.8);
        table.push("MR", wins ? table.result(1, 2000, 2000) : table.result(2, 0, 0));
        runTo(table, 58);
        ASSERT_TRUE(table.audit().awaitsResult);
        EXPECT_FALSE(table.shows("rebetButton"));
        table.awaitStop();
        EXPECT_EQ(table.shows("rebetButton"), wins);
    }
}

// A result's balance already contains a top-up that came before it, so 1100 must not become 1200.
// The stop also withdraws the offer to refresh.
TEST(American, TakesEachTopUpOnce) {
    auto table = RouletteTable::scripted(kAmerican);
    table.pushTopUp(100, 1100);
    table.bet(10, {"1/1"});
    EXPECT_EQ(table.alert(), "Accept Refresh Amount");

    playOut(table, table.result(2, 0, 1100));
    EXPECT_EQ(table.balance(), "1100.00") << "the result's balance holds the top-up that was never accepted";
    EXPECT_FALSE(table.shows("RefreshButton"));

    // Here the top-up comes after the result, while the wheel turns, so the stop must end on its
    // 1150 and not on the result's 1100.
    runTo(table, 50);
    table.push("MR", table.result(2, 0, 1100));
    table.pushTopUp(50, 1150);
    table.awaitStop();
    EXPECT_EQ(table.balance(), "1150.00");

    playOut(table, table.result(2, 0, 1234));
    EXPECT_EQ(table.balance(), "1234.00") << "the balance that was held is an earlier round's";
}

// With 6000 in hand the balance is too short for every refusal here, yet a bet limit is what gets
// named. First, 4000 is staked and doubling needs another 4000 from the 2000 left.
TEST(American, RefusesDoubleInItsOwnOrder) {
    auto table = RouletteTable::scripted(kAmerican, {{"realchips", 6000.0}});
    table.bet(1000, {"1/2", "1/2", "5/3", "5/3"});
    table.key("D");
    EXPECT_EQ(table.alert(), "Max Straight Bet Reached ");
    // The extra chip brings 1/2 to 3000. Doubled, that is 6000, past the spot's 5000, where the
    // earlier 2000 would have become 4000; so the message changes to the one about single bets.
    table.bet(1000, {"1/2"});
    table.key("D");
    EXPECT_EQ(table.alert(), "Some Bets Will Reach MaxBet Limit, While Doing Double");
    table.bet(3000, {"5/7", "5/4"});
    EXPECT_EQ(table.alert(), "Max straight bet is 5000");
}

TEST(American, ShowsTenTimesThePayoutsThatTheServerTold) {
    RouletteTable table(kAmerican);
    table.click("ButtonRules");
    std::vector<std::string> shown = table.texts();
    // Cuts away the texts before the rules window's first row, since labels on the table could
    // match the figures too. If that row is missing, everything is erased and the check fails.
    shown.erase(shown.begin(), std::ranges::find(shown, "Straight (1 number)"));
    // The figures match 36 shared over 1, 2, 3, 4, 5, 6, 12 and 18 numbers; five numbers give 7.2,
    // which is shown as 7.
    EXPECT_THAT(shown, IsSupersetOf({"36", "18", "12", "9", "7", "6", "3", "2"}));
}

class BothAmericanRooms : public testing::TestWithParam<const char*> {
protected:
    // The table member is initialised before this body runs, although it is declared further down,
    // so this call clears the messages of the join and tests see just their own.
    BothAmericanRooms() { table.sent(); }

    // Time passes while the room is paused, so the round may have moved on by the return. The last
    // 0.2 seconds let the room act on coming back.
    void stayAway(double seconds) {
        table.pause();
        table.wait(seconds);
        table.resume();
        table.wait(0.2);
    }

    RouletteTable table = RouletteTable::scripted(GetParam(), {{"timer", 30}});
};

INSTANTIATE_TEST_SUITE_P(, BothAmericanRooms, testing::Values(kAmerican, kTakeWin),
                         [](const auto& info) { return info.param; });

TEST_P(BothAmericanRooms, TellTheZoneOfAPauseAndSendTheStakesOnce) {
    table.bet(10, {"1/1"});
    stayAway(3);
    const auto notices = table.sent();
    EXPECT_EQ(toJson(ParamArray(notices.begin(), notices.end())),
              R"([{"type":"command","cmd":"sitidle","room":null,"params":{"clockvalue":30}},)"
              R"({"type":"command","cmd":"sitactive","room":null,"params":{}}])");
    EXPECT_EQ(table.alert(), "\tPlease wait\n ");
    EXPECT_TRUE(table.shows("clearButton"));

    // The second pause falls just after the stakes went out at 44. Coming back must not send them
    // again, so the list holds one staked round and then the next round's empty one.
    runTo(table, 44);
    stayAway(0.1);
    playOut(table, table.result(2, 0, 990));
    runTo(table, 45);
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}, {}})) << "nor are they staked next round unasked";
    EXPECT_EQ(table.balance(), "990.00");
}

TEST_P(BothAmericanRooms, WriteAWinInGoldAndALossMuted) {
    const struct {
        int pocket;
        double win;
        Color color;
    } cases[] = {{1, 360, theme::kGoldLight}, {2, 0, theme::kMuted}};
    // Each case takes a fresh seat, so the colour cannot be left over from the case before. A
    // straight bet of 10 returns 360, and the balance pushed is 990 plus the win.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        RouletteTable seat = RouletteTable::scripted(GetParam(), {{"timer", 30}});
        seat.bet(10, {"1/1"});
        runTo(seat, 44);
        seat.push("MR", seat.result(c.pocket, c.win, 990 + c.win));
        seat.awaitStop();
        seat.step();
        EXPECT_EQ(seat.text("winLabel"), formatPlain(c.win));
        EXPECT_EQ(seat.find("winLabel")->component<Label>()->style().color, c.color);
    }
}

// A pause with nothing staked must not mark the round as missed: chips placed after it still go
// out at 44.
TEST_P(BothAmericanRooms, SendChipsPlacedAfterAPauseOnAnEmptyTable) {
    stayAway(3);
    table.bet(10, {"1/1"});
    runTo(table, 45);
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}}));
}

TEST_P(BothAmericanRooms, RefundStakesWhoseSendSecondPassedInAPause) {
    // Back before the result, and back in the next round's betting.
    for (const double away : {16, 40}) {
        // From second 30, 16 seconds away ends at 46, past the send at 44 but before the result;
        // 40 seconds ends at second 10 of the next round. Either way the stakes were not sent, so
        // the 10 is returned and no stake message follows.
        runTo(table, 30);
        table.sent();
        table.bet(10, {"1/1"});
        stayAway(away);
        EXPECT_EQ(table.balance(), "1000.00");
        EXPECT_THAT(sentNames(table), ElementsAre("sitidle", "sitactive"));
    }
    runTo(table, 45);
    EXPECT_EQ(table.sentBets(), std::vector<Bets>(1));
}

// Joined at second 30, the room gets the result at 50 and wakes at second 10 of the next round.
// Leaving and joining again replaces the stale round, so nothing is left awaiting a result.
TEST_P(BothAmericanRooms, JoinAgainRatherThanPlayAResultThatCameInAPause) {
    table.pause();
    table.wait(20);
    table.push("MR", table.result(2, 0, 1000));
    table.wait(20);
    table.resume();
    EXPECT_THAT(sentNames(table), ElementsAre("sitidle", "sitactive", "leave", "join"));
    EXPECT_LT(roundSecond(table), 12);
    EXPECT_FALSE(table.audit().awaitsResult);
}

// In this phase the room leaves as soon as the pause starts, and joins again on the return, not
// both at the end.
TEST_P(BothAmericanRooms, LeaveForAPauseInTheResultPhase) {
    runTo(table, 52);
    table.sent();
    table.pause();
    EXPECT_THAT(sentNames(table), ElementsAre("sitidle", "leave"));
    table.resume();
    EXPECT_THAT(sentNames(table), ElementsAre("sitactive", "join"));
    EXPECT_EQ(table.alert(), "\tPlease wait\n refreshing the screen");

    // Nothing of the closed round may be left over to keep the new one shut.
    table.push("LR", {{"realchips", 700.0}, {"timer", 20}, {"pastresults", ""}});
    table.bet(10, {"1/1"});
    EXPECT_EQ(table.balance(), "690.00");
}

TEST_P(BothAmericanRooms, AnEarlierVisitThatEndedLateDoesNotCloseBetting) {
    table.session().totflag = true;
    // The room is told at second 5 that a result is to come, with the flag still set. The chip
    // must be taken all the same, and be sent at 44.
    table.push("LR", {{"realchips", 1000.0}, {"resultToCome", "1"}, {"timer", 5}, {"pastresults", ""}});
    table.bet(10, {"1/1"});
    EXPECT_EQ(table.balance(), "990.00");
    runTo(table, 45);
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}}));
}

TEST_P(BothAmericanRooms, ComeBackFromAPauseThatLeftTheFocusAlone) {
    // Pauses the engine directly instead of through the table's own pause, so the return has to be
    // noticed without any change of focus.
    table.engine().setPaused(true);
    table.wait(2);
    table.engine().setPaused(false);
    runTo(table, 45);
    EXPECT_THAT(sentNames(table), ElementsAre("sitidle", "sitactive", "MD"));
}

TEST_P(BothAmericanRooms, ReturnToLoginOnABadResultOrALostConnection) {
    // 38 lies one past the highest pocket, 37, which stands for the double zero. The others are
    // text that does not read as a number, one of them empty.
    const ParamEntry faults[] = {{"result", "38"}, {"result", "00x"}, {"realchips", "x"}, {"winamount", ""}};
    for (const auto& [key, value] : faults) {
        auto seat = RouletteTable::scripted(GetParam());
        seat.push("MR", seat.result(1, 0, 1000).put(key, value));
        EXPECT_NE(seat.scene(), GetParam()) << key;
    }

    auto seat = RouletteTable::scripted(GetParam());
    seat.drop();
    EXPECT_NE(seat.scene(), GetParam());
}

TEST_P(BothAmericanRooms, TakeARepeatedHandIdForALostConnectionUnlessItIsZero) {
    // Two zeros in a row must pass as separate rounds, while the second 7 ends the visit. It comes
    // with spaces around it, so ids are compared after trimming.
    for (const char* handid : {"0", "0", "7"}) playOut(table, table.result(1, 0, 1000).put("handid", handid));
    ASSERT_EQ(table.scene(), GetParam());
    table.push("MR", table.result(1, 0, 1000).put("handid", " 7 "));
    EXPECT_NE(table.scene(), GetParam());
}

}  // namespace
}  // namespace casino::roulette
