// The timed bet board on the session's clock: the round second by second, late joins, the close and its send, the
// rebet check, and the idle seat. The board has no nodes; the session is the real app's, on a silent server.
#include "games/dice/board/timed/bet_region_game_logic_timer.h"

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "games/dice/board_fixture.h"
#include "platform/core/numbers.h"

namespace casino::dice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863, 0.015686275, 1};
constexpr Color kRed{1, 0, 0, 1};

/// A timed board at a table of 1000, joined at a second of a room whose lengths the test gives.
class TimedBoard : public BoardFixture {
protected:
    explicit TimedBoard(const BoardRules& rules = kGenericBoard) : BoardFixture(rules) {
        driver.login();
        driver.sent();
        // Hooks the board to the app's steps, so waiting on the driver is what moves the board's
        // clock.
        driver.afterStep = [this] {
            // There is no board before the first sitAt(), and during awayFor() the app's time runs
            // on without it.
            if (!board_ || paused) return;
            board().step(1.0 / 60);
            screen.frame();
        };
    }

    // Left empty because the board is made in sitAt(): the session must hold the round's lengths
    // and second before the board is built.
    void SetUp() override {}
    std::unique_ptr<BetRegionGameLogic> build(const BoardParts& parts) override {
        BoardParts timed = parts;
        // Works on a copy of the fixture's parts with the session added, which the timed board
        // needs for its clock.
        timed.session = driver.session();
        return std::make_unique<BetRegionGameLogicTimer>(timed);
    }

    /// The join state said `second`, and the room's lengths.
    void sitAt(int second, int gametime = 45, int effectstime = 15, double balance = 1000) {
        NetworkManager& session = driver.session();
        session.gametime = gametime;
        session.effectstime = effectstime;
        // The second and the stopwatch are set together, before make(), so the board starts
        // counting from the second just given.
        session.timeValue = second;
        session.ResetStopwatch();
        make(balance);
        // Leaves out anything sent during the build, so tests count from the join. A test can call
        // sitAt() again for its next case.
        link.sent.clear();
    }
    // The cast holds because build() makes no other kind of board.
    BetRegionGameLogicTimer& timed() { return static_cast<BetRegionGameLogicTimer&>(board()); }
    // timed() is not const, hence the cast; the call itself just reads the second.
    int second() const { return const_cast<TimedBoard*>(this)->timed().totalTimeElapsed(); }
    /// Runs the app, and the board with it, until the round second is `target` (after a wrap, if need be).
    void runTo(int target) {
        // Returns at once when the second is already `target`. The limit of 120 s covers two
        // default rounds, enough for a target that lies behind the current second. On a failure
        // the ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(driver.waitUntil([&] { return second() == target; }, 120)) << "at " << second();
    }
    /// Stake lists sent as "MD", each as "<type>/<pos>:<amount>".
    std::vector<std::vector<std::string>> sentBets() const {
        // Reading does not empty the link, so the lists of several rounds add up. A close that
        // sent no stakes shows as an empty list, which is different from no list at all.
        std::vector<std::vector<std::string>> lists;
        for (const ParamArray& records : link.sent) {
            auto& list = lists.emplace_back();
            for (const ParamValue& record : records) {
                const ParamObject& bet = record.object();
                list.push_back(std::to_string(bet.getInt("bettype")) + "/" + bet.getString("betpos") + ":" +
                               formatPlain(bet.getDouble("betamount")));
            }
        }
        return lists;
    }
    /// The app goes to the background for `seconds`, in which the board takes no steps, and comes back.
    void awayFor(double seconds) {
        // The board hears of the pause before its steps stop, and the steps are allowed again
        // before onFocus(), which is where it catches up with the time that passed.
        board().onPause();
        paused = true;
        driver.wait(seconds);
        paused = false;
        board().onFocus();
    }
    /// The server's result arrives as the round's result phase starts, and the dice rest.
    void settle(double win) {
        // The clock is set first, as it would be by a result that arrives, and the outcome is
        // given after it. With no win, the round's stakes are kept for a rebet.
        timed().SetCorrectTimer();
        result({.handId = "4242", .win = win});
    }

    // The silent server answers nothing, so results and top-ups come from the test alone.
    Driver driver{{.server = "silent"}};
    bool paused = false;
};

class TimedSicboBoard : public TimedBoard {
protected:
    TimedSicboBoard() : TimedBoard(kSicboBoard) {}
};

// What the board must show on reaching `second`: the clock's text and colour, whether bets are
// taken, and how many lists have gone out since the join.
struct Moment {
    int second;
    std::string clock;
    Color color;
    bool betting;
    std::size_t sends;
};

TEST_F(TimedBoard, CountsTheRoundSecondBySecondAndSendsOnceAtTheClose) {
    sitAt(10);
    // The session's countdown raises its `timeValue` after the join; the board counts from its own copy.
    driver.session().timeValue += 3;
    place(1, 3, 10);
    EXPECT_THAT(screen.alerts(), IsEmpty()) << "the round joined has no opening prompt";
    // The clock shows 45 minus the second: 34 at 11, 05 at 40. From 45 it is blank until the wrap,
    // where it starts again at 45. The count of sends stays at 1 after second 40, so the close
    // does not repeat itself.
    for (const Moment& m : std::vector<Moment>{{11, "34", kGreen, true, 0},
                                               {35, "10", kYellow, true, 0},
                                               {39, "06", kYellow, true, 0},
                                               {40, "05", kRed, false, 1},
                                               {44, "01", kRed, false, 1},
                                               {45, "", kRed, false, 1},
                                               {59, "", kRed, false, 1},
                                               {0, "45", kGreen, true, 1}}) {
        runTo(m.second);
        ASSERT_EQ(timed().timer().face().text, m.clock) << m.second;
        EXPECT_EQ(timed().timer().face().color, m.color) << m.second;
        EXPECT_EQ(board().canAcceptBet(), m.betting) << m.second;
        EXPECT_EQ(link.sent.size(), m.sends) << m.second;
        if (m.second == 40) {
            EXPECT_EQ(screen.winLabel, -1);
        }
        // The result has to come before the wrap: it turns the round's stakes into the ones
        // offered again at second 0.
        if (m.second == 45) settle(0);
    }
    EXPECT_THAT(sentBets(), ElementsAre(ElementsAre("1/3:10")));
    // The wrap opened the next round with its prompt: the lost round's stakes are offered again.
    EXPECT_EQ(screen.alerts().back(), "Please click on Replay button");
    EXPECT_TRUE(board().IsRebet());
}

TEST_F(TimedBoard, AResultPutsTheClockAtTheEndOfBetting) {
    sitAt(20);
    runTo(41);
    // The result comes four seconds early, at 41, and moves the clock on to 45. The 0.2 s after it
    // is too short to reach 46.
    timed().SetCorrectTimer();
    driver.wait(0.2);
    EXPECT_EQ(second(), 45);
    runTo(0);
    EXPECT_EQ(driver.session().st.wholeSeconds(), 0) << "the wrap restarts the session's stopwatch";
}

// One late join and what follows from it; an empty `alert` means that no alert is shown.
struct LateJoin {
    int second, gametime, effectstime;
    bool betting, sendsEmpty;
    std::optional<std::string> alert;
};

TEST_F(TimedBoard, ATableOpenedLateClosesAtOnceAndSendsOnlyBelowTheBettingTime) {
    // Two limits are at work: the close at 40 and the end of the betting time. Second 42 of 45 is
    // past the close but within the betting time, so an empty list goes out. Second 50 is past
    // both, so nothing is sent and the table asks to be reopened.
    for (const LateJoin& c : std::vector<LateJoin>{{42, 45, 15, false, true, std::nullopt},
                                                   {50, 45, 15, false, false, "Please ReOpen the Table!"},
                                                   // Betting time is over, yet betting closes only at 40.
                                                   {35, 30, 15, true, false, "Please ReOpen the Table!"}}) {
        // The same screen serves all three cases, so the alert and locks of the last one are wiped
        // first.
        screen = {};
        sitAt(c.second, c.gametime, c.effectstime);
        driver.wait(0.1);
        EXPECT_EQ(board().canAcceptBet(), c.betting) << c.second;
        EXPECT_EQ(link.sent.size(), c.sendsEmpty ? 1U : 0U) << c.second;
        if (c.sendsEmpty) {
            EXPECT_TRUE(link.sent[0].empty());
        }
        EXPECT_EQ(screen.alert(), c.alert) << c.second;
        EXPECT_TRUE(screen.menuLocked) << c.second << ": by the send, or by the closed table";
        // Betting opens at the wrap, and the menu comes back.
        runTo(0);
        EXPECT_TRUE(board().canAcceptBet()) << c.second;
        EXPECT_FALSE(screen.menuLocked) << c.second;
        EXPECT_EQ(timed().timer().face().text, std::to_string(c.gametime)) << c.second;
    }
}

TEST_F(TimedBoard, AJoinStateWithoutARoundOrASecondOfItTakesTheRoomToLogin) {
    struct Case {
        int second, gametime, effectstime;
    };
    // The second must lie within the round and the lengths must make sense: 61 is past 45 + 15, -1
    // is before the start, a betting time of 0 or less leaves no round, and the effects time may
    // not be negative.
    for (const Case& c : std::vector<Case>{{61, 45, 15}, {-1, 45, 15}, {10, -1, 0}, {10, 0, 0}, {10, 45, -3}}) {
        link = {};
        sitAt(c.second, c.gametime, c.effectstime);
        EXPECT_EQ(link.toLogin, std::nullopt) << "not while it is built";
        // The check runs in the board's first steps, about six in this wait, and not while it is
        // built.
        driver.wait(0.1);
        EXPECT_FALSE(timed().IsTimerGame()) << c.second << " " << c.gametime;
        EXPECT_EQ(link.toLogin, 2) << c.second << " " << c.gametime;
        EXPECT_EQ(screen.alert(), "Please Wait Network is not Responding");
        EXPECT_THAT(link.sent, IsEmpty());
    }
}

TEST_F(TimedBoard, WithThirtySecondsBettingStaysOpenPastTheClockAndTheCloseSendsNothing) {
    sitAt(25, 30, 15);
    place(1, 2, 10);
    runTo(30);
    EXPECT_EQ(timed().timer().face().text, "");
    EXPECT_TRUE(board().canAcceptBet());
    EXPECT_EQ(screen.alert(), std::nullopt) << "the table opened in time stays open";
    // The stake of 10 is still on the board, but at 40 the betting time of 30 is long over, so the
    // close sends no list.
    runTo(40);
    EXPECT_FALSE(board().canAcceptBet());
    EXPECT_THAT(link.sent, IsEmpty());
}

TEST_F(TimedBoard, TheCloseCreditsAWaitingTopUpFirstAndDropsAnUntakenRebet) {
    sitAt(10);
    place(1, 3, 10);
    runTo(45);
    settle(0);
    runTo(0);
    ASSERT_TRUE(board().IsRebet());
    // The stake of 10 has left 990. The top-up of 50 waits until the close, which makes 1040; a
    // refund of the kept stake would have made 1050.
    board().OnReceivedRefreshChips(1040, 50);
    EXPECT_TRUE(screen.blinks(BoardBlink::Refresh));
    runTo(40);
    EXPECT_FALSE(board().IsRebet());
    EXPECT_FALSE(screen.blinks(BoardBlink::Refresh));
    EXPECT_FALSE(screen.on(BoardButton::Rebet));
    EXPECT_EQ(board().RefreshAmt(), 0);
    EXPECT_EQ(board().GetBalance(), 1040) << "the kept stakes go unrefunded; the top-up comes in";
    // The second list is empty because the untaken rebet was dropped before the send.
    EXPECT_THAT(sentBets(), ElementsAre(ElementsAre("1/3:10"), IsEmpty()));
}

TEST_F(TimedBoard, KeptStakesTheBalanceCannotCoverAreDroppedAsBettingOpens) {
    sitAt(10, 45, 15, 350);
    board().SelectChip(100);
    for (int pos : {1, 2}) board().PlaceBet({1, pos});
    runTo(45);
    settle(0);
    ASSERT_TRUE(board().IsRebet());
    EXPECT_EQ(board().PrevBetsPlaced(), 200);
    // 350 less two stakes of 100 leaves 150, which cannot cover the 200 kept. They stay on offer
    // after the result and are dropped when betting opens at 0.
    EXPECT_EQ(board().GetBalance(), 150);
    runTo(0);
    EXPECT_FALSE(board().IsRebet());
    EXPECT_FALSE(screen.on(BoardButton::Rebet));
    EXPECT_FALSE(screen.blinks(BoardBlink::Rebet));
    EXPECT_EQ(screen.alerts().back(), "Please Place The Bet");
    place(1, 1, 100);
    EXPECT_EQ(board().totalBetPlaced(), 100) << "the table takes new stakes";
}

TEST_F(TimedBoard, PausedInBettingTimeKeepsTheSeatAndCatchesTheClockUp) {
    sitAt(15);
    runTo(20);
    // 20 + 50 = 70, which is second 10 of the next round, so the board is back in betting time.
    awayFor(50);
    EXPECT_EQ(second(), 10) << "the round that came round while away";
    EXPECT_TRUE(board().canAcceptBet());
    EXPECT_EQ(screen.alert(), "Please wait");
    EXPECT_THAT(link.out, ElementsAre("sitidle", "sitactive"));
    EXPECT_EQ(link.zone[0].findInt("clockvalue"), 20);
}

TEST_F(TimedBoard, AResultHeldUpByThePauseSetsNoClockAndTheRoomIsJoinedAgain) {
    driver.session().currentRoomName = "DiceTwisterTimer";
    sitAt(15);
    runTo(20);
    place(1, 2, 10);
    // 20 + 100 = 120 is two whole rounds, so the clock comes back at 0. Had the late result been
    // applied, it would read 45.
    awayFor(100);
    // Drops the messages of the pause and the return, so that the check below sees just the leave
    // and the join.
    link.out.clear();
    // The rounds that went by while away told their results; they come in with the first steps back.
    timed().SetCorrectTimer();
    driver.wait(0.5);
    EXPECT_EQ(second(), 0) << "the clock stands";
    EXPECT_EQ(screen.alert(), "Please wait\nrefreshing the screen");
    EXPECT_THAT(link.out, ElementsAre("leave", "join"));
    EXPECT_THAT(link.sent, IsEmpty());
}

TEST_F(TimedBoard, CaughtUpPastTheCloseItClosesAndSendsInTheNextStep) {
    sitAt(30);
    place(1, 4, 10);
    runTo(38);
    // 38 + 5 = 43: past the close at 40, yet below the betting time of 45, so the stake can still
    // go out.
    awayFor(5);
    EXPECT_EQ(second(), 43);
    // Coming back moves the clock but does not close the round; that waits for the board's next
    // step.
    EXPECT_THAT(link.sent, IsEmpty());
    driver.wait(0.1);
    EXPECT_FALSE(board().canAcceptBet());
    EXPECT_THAT(sentBets(), ElementsAre(ElementsAre("1/4:10")));
}

TEST_F(TimedBoard, PausedWithARoundInPlayLeavesTheRoomAndJoinsItAgain) {
    driver.session().currentRoomName = "DiceTwisterTimer";
    sitAt(15);
    runTo(42);
    ASSERT_TRUE(board().IsGameInProgress());
    // Called directly, without awayFor(), because no time has to pass: being past the close is
    // enough to give up the seat.
    board().onPause();
    EXPECT_TRUE(timed().wasGameInProgress());
    board().onFocus();
    EXPECT_FALSE(board().IsGameInProgress());
    EXPECT_EQ(screen.alert(), "Please wait\nrefreshing the screen");
    EXPECT_THAT(link.out, ElementsAre("sitidle", "leave", "sitactive", "join"));
}

TEST_F(TimedSicboBoard, TheCloseLocksOnlyTheMenuButtonAndLeavesAnOpenMenuOpen) {
    sitAt(45, 60, 15);
    place(2, 3, 10);
    // The menu is opened before the close, as the case is about one already open when betting
    // ends.
    board().OpenButtonTabsInMenu();
    ASSERT_TRUE(screen.menuOpen);
    runTo(50);
    ASSERT_EQ(link.sent.size(), 1U);
    EXPECT_TRUE(screen.menuOpen);
    EXPECT_TRUE(screen.menuLocked);
    EXPECT_FALSE(screen.tabsLocked);
}

TEST_F(TimedBoard, TheCloseSlidesAnOpenMenuInAndLocksItsTabs) {
    sitAt(35);
    place(1, 3, 10);
    board().OpenButtonTabsInMenu();
    ASSERT_TRUE(screen.menuOpen);
    runTo(40);
    ASSERT_EQ(link.sent.size(), 1U);
    EXPECT_FALSE(screen.menuOpen);
    EXPECT_TRUE(screen.menuLocked);
    EXPECT_TRUE(screen.tabsLocked);
}

TEST_F(TimedSicboBoard, ClosesAtFiftyWithTheRingAndWaitsThroughALateJoin) {
    // Second 65 lies in the effects time of a 60 + 15 round. The clock shows "00" there, where the
    // generic board's is blank, and the join sends no empty list.
    sitAt(65, 60, 15);
    driver.wait(0.1);
    EXPECT_EQ(timed().timer().face().text, "00");
    EXPECT_EQ(screen.alert(), std::nullopt) << "no table-closing alert";
    EXPECT_THAT(link.sent, IsEmpty());
    runTo(0);
    // The whole list is compared, so the opening prompt is also proved to be the first alert since
    // the join.
    EXPECT_EQ(screen.alerts(), std::vector<std::string>{"Please Place The Bet"});
    place(2, 3, 10);
    runTo(49);
    EXPECT_TRUE(board().canAcceptBet());
    EXPECT_EQ(timed().timer().face().color, kYellow);
    runTo(50);
    EXPECT_FALSE(board().canAcceptBet());
    EXPECT_EQ(timed().timer().face().color, kRed);
    EXPECT_THAT(sentBets(), ElementsAre(ElementsAre("2/3:10")));
}

}  // namespace
}  // namespace casino::dice
