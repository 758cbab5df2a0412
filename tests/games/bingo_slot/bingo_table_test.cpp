/*
 * Exercises the bingo table's rules alone, with no scene, clock or server: the tests call the
 * table directly and play the server by handing it replies. The fixture builds a table on a given
 * balance, and a recorder collects the refusals and requests that the table emits. A typical path
 * stakes on tickets, starts, reads the recorded request, feeds a reply and then checks stakes,
 * balance and model. Tickets are numbered from 1 in calls that press, type or remove, but from 0
 * in stake(), the stake labels and the "bettype" of a sent stake.
 */
#include <gmock/gmock.h>

#include "games/bingo_slot/bingo/rules/bingo_table.h"

#include "games/bingo_slot/bingo/rules/refusals.h"

namespace casino::bingo_slot::bingo {
namespace {

using testing::ElementsAre;

// Receives the table's events and keeps them in arrival order, refusals already turned into their
// alert text, so a test can compare plain strings.
class Recorder : public BingoEvents {
public:
    void refused(Action action, Refusal refusal) override { alerts.push_back(refusalText(action, refusal)); }
    void send(const ParamObject& params) override { sent.push_back(params); }

    /// The last "MD" as "state", then "bettype:amount" or "bettype" for each element after it.
    std::vector<std::string> lastRequest() const {
        // Needs at least one recorded request, since back() on an empty vector is undefined. A
        // start with 2 on the first ticket and 10 on the fourth reads "state 0", "0:2", "3:10"; a
        // Small guess reads "state 2", "10". The cast to int drops any fraction of an amount.
        std::vector<std::string> elements;
        for (const ParamValue& value : sent.back().getArray("MDOS")) {
            const ParamObject& element = value.object();
            if (const auto state = element.findInt("state")) {
                elements.push_back("state " + std::to_string(*state));
            } else if (const auto amount = element.findDouble("betamount")) {
                elements.push_back(std::to_string(element.getInt("bettype")) + ":" + std::to_string(int(*amount)));
            } else {
                elements.push_back(std::to_string(element.getInt("bettype")));
            }
        }
        return elements;
    }

    std::vector<std::string> alerts;
    std::vector<ParamObject> sent;
};

struct BingoSeat : testing::Test {
    explicit BingoSeat(double balance = 1000) : table(events, balance) {}

    const BingoModel& model() const { return table.model(); }
    std::string lastAlert() const { return events.alerts.empty() ? "" : events.alerts.back(); }

    /// A reply to the last request, its display run to the end.
    void reply(BingoReply reply) {
        // onReply() returns the state that selects the closing call, and that call stands for the
        // end of the display. A test that needs something to happen between the two makes both
        // calls itself.
        const int state = table.onReply(reply);
        if (state == 0) table.drawEnded(reply);
        if (state == 1) table.takeShown(reply);
        if (state == 2) table.cardShown(reply);
        if (state == 3) table.jackpotTakeShown(reply);
    }
    static BingoReply drawn(double balance, double win = 0, double jackpotWin = 0) {
        // The round counts as over when win and jackpot together are below 1: drawn(988) ends it,
        // while drawn(998, 12.5) leaves a win waiting.
        BingoReply reply{.prevstate = 0, .gameover = win + jackpotWin < 1, .winamount = win, .realchips = balance};
        reply.ticketWins = {"0", "0", "0", "0", "0", "0"};
        reply.jackpotWin = jackpotWin;
        reply.handid = "55";
        return reply;
    }

    // Declared before the table because members are built in declaration order and the table's
    // constructor is handed this object.
    Recorder events;
    BingoTable table;
};

TEST_F(BingoSeat, AnEmptyTicketTakesTwoAndEveryLaterPressOne) {
    // 2 + 1 + 1 = 4, charged as it is staked and counted as not sent until a start.
    for (int press = 0; press < 3; ++press) table.press(1);
    EXPECT_EQ(table.stake(0), 4);
    EXPECT_EQ(model().stakeLabels[0], "4");
    EXPECT_EQ(table.balance(), 996);
    EXPECT_EQ(model().paidAmt, "4");
    EXPECT_TRUE(model().startShown);
    EXPECT_EQ(table.paidNotSent(), 4);
}

struct BingoLowSeat : BingoSeat {
    BingoLowSeat() : BingoSeat(1.5) {}
};

TEST_F(BingoLowSeat, BelowTwoAnEmptyTicketIsRefusedAndAStakedOneTakesOne) {
    table.press(1);
    EXPECT_EQ(lastAlert(), "Insufficient Balance, Min Bet 2");
    EXPECT_EQ(table.stake(0), 0);
}

struct BingoRichSeat : BingoSeat {
    BingoRichSeat() : BingoSeat(5000) {}
};

TEST_F(BingoRichSeat, TheMaximumIsTestedBeforeThePressSoTheTotalCanReachTwoThousandAndOne) {
    ASSERT_TRUE(table.typed(1, "1000"));
    ASSERT_TRUE(table.typed(2, "999"));
    EXPECT_EQ(table.totalBet(), 1999);
    // 1999 is still under the limit of 2000, so the empty ticket takes its full 2. The next press
    // finds 2001 and is refused.
    table.press(3);
    EXPECT_EQ(table.totalBet(), 2001);
    table.press(3);
    EXPECT_EQ(lastAlert(), "Max Bet Limit Reached!");
    EXPECT_EQ(table.totalBet(), 2001);
}

TEST_F(BingoSeat, TypedAmountsAreDigitsWithAnOptionalMinusAndAnythingElseIsNone) {
    table.typed(2, "5");
    const struct {
        const char* text;
        double stake;
        const char* alert;
    } cases[] = {
        {"1", 5, nullptr},  // a staked ticket takes any step
        {"-3", 2, nullptr},
        {"-6", 2, "Invalid Bet "},
        {"abc", 2, "Please make a bet"},
        {"0", 2, "Please make a bet"},
        {"nan", 2, "Please make a bet"},
        {"1e3", 2, "Please make a bet"},
        {" 2 ", 4, nullptr},
        {"-", 4, nullptr},
        {"", 4, nullptr},
        {"2001", 4, "Max Bet Limit 2000"},
        {"99999999999", 4, "Please make a bet"},
    };
    // "1" on the ticket holding 5: that gives 6; then back.
    for (const auto& [text, stake, alert] : cases) {
        // Cleared for each row, so that an empty last alert proves the row was not refused.
        events.alerts.clear();
        if (std::string_view(text) == "1") {
            table.typed(2, "1");
            table.typed(2, "-1");
        } else {
            table.typed(2, text);
        }
        EXPECT_EQ(table.stake(1), stake) << text;
        EXPECT_EQ(lastAlert(), alert ? alert : "") << text;
    }
    events.alerts.clear();
    table.typed(3, "1");
    EXPECT_EQ(lastAlert(), "Min Bet 2");
    EXPECT_EQ(table.stake(2), 0);
    // Whatever was typed or refused, balance and stakes still add up to the opening 1000: 996 + 4.
    EXPECT_EQ(table.balance() + table.totalBet(), 1000);
}

TEST_F(BingoSeat, AStartSendsTheStateAndTheStakesAndTheKeptStakesAreChargedAgainOnlyByTheNextStart) {
    table.press(1);
    table.typed(4, "10");
    table.start();
    EXPECT_THAT(events.lastRequest(), ElementsAre("state 0", "0:2", "3:10"));
    // 1000 - 2 - 10: the stakes were charged when placed, so this first start takes nothing more.
    EXPECT_EQ(table.balance(), 988);
    EXPECT_FALSE(model().ticketsEnabled);
    EXPECT_TRUE(table.awaitsReply());
    reply(drawn(988));
    EXPECT_TRUE(table.stakesKept());
    EXPECT_EQ(table.paidNotSent(), 0);
    EXPECT_EQ(table.stake(3), 10);
    table.start();
    // The kept 12 is charged here, 988 - 12, and the same stakes are sent again.
    EXPECT_EQ(table.balance(), 976);
    EXPECT_THAT(events.lastRequest(), ElementsAre("state 0", "0:2", "3:10"));
    reply(drawn(976));
    // Clear right after the round drops the kept stakes and leaves the balance.
    table.clearAll();
    EXPECT_EQ(table.balance(), 976);
    EXPECT_EQ(table.totalBet(), 0);
}

TEST_F(BingoSeat, AWinWaitsForTakeOrAGuessEachSentAloneWithItsState) {
    table.press(1);
    table.start();
    reply(drawn(998, 12.5));
    // State 10 is a win waiting for the player's choice; the tickets and leaving stay locked until
    // a reply ends the round.
    EXPECT_EQ(model().state, 10);
    EXPECT_TRUE(model().winButtonsShown);
    EXPECT_FALSE(model().ticketsEnabled);
    EXPECT_FALSE(table.mayLeave());
    table.small();
    EXPECT_THAT(events.lastRequest(), ElementsAre("state 2", "10"));
    // A won guess does not end the round: the win goes from 12.5 to 25 while the balance stays at
    // 998.
    BingoReply won{.prevstate = 2, .gameover = false, .winamount = 25, .realchips = 998, .state = 2};
    won.card = CardCode::face(Suit::Heart, Rank::Three);
    won.cardText = "3H";
    reply(won);
    EXPECT_TRUE(model().winButtonsShown);
    table.take();
    EXPECT_THAT(events.lastRequest(), ElementsAre("state 1"));
    // The win reaches the balance with this reply, 998 + 25 = 1023.
    reply(BingoReply{.prevstate = 1, .gameover = true, .winamount = 0, .realchips = 1023});
    EXPECT_EQ(table.balance(), 1023);
    EXPECT_EQ(model().state, 0);
    EXPECT_TRUE(model().startShown);
    EXPECT_TRUE(table.mayLeave());
}

TEST_F(BingoSeat, AJackpotIsTakenAloneAndTheWinLeftWaitsAgain) {
    table.press(1);
    table.start();
    reply(drawn(998, 10, 50));
    EXPECT_TRUE(model().jackpotShown);
    EXPECT_FALSE(model().winButtonsShown);
    // The label adds both wins, 10 + 50, but the jackpot has to be taken before the win buttons
    // appear.
    EXPECT_EQ(model().winLabel, "60");
    table.takeJackpot();
    EXPECT_THAT(events.lastRequest(), ElementsAre("state 3"));
    // Only the 50 is paid, 998 + 50 = 1048; the 10 is still waiting.
    reply(BingoReply{.prevstate = 3, .gameover = false, .winamount = 10, .realchips = 1048});
    EXPECT_TRUE(model().winButtonsShown);
    EXPECT_EQ(table.balance(), 1048);
}

// A step taken off by a right click is its own press: the next press on a ticket counts again.
TEST_F(BingoSeat, TakingAStepOffSwallowsItsOwnPressAndNotTheNextOne) {
    table.press(1);
    table.press(1);
    table.removeOne(1);
    EXPECT_EQ(table.stake(0), 2);
    EXPECT_EQ(table.balance(), 998);
    table.press(1);
    EXPECT_EQ(table.stake(0), 3);
    // Not while the tickets are off: nothing comes off, and no later press is lost.
    table.start();
    table.removeOne(1);
    EXPECT_EQ(table.stake(0), 3);
    reply(drawn(997));
    table.press(2);
    EXPECT_EQ(table.stake(1), 2);
}

TEST_F(BingoSeat, TakingAStepOffKeptStakesChargesTheRestAndAWholeTicketOffThemRefundsNothing) {
    table.typed(1, "5");
    table.typed(2, "4");
    table.start();
    reply(drawn(991));
    // Both stakes went out with the draw, so removing the 4 gives nothing back.
    table.removeWhole(2);
    EXPECT_EQ(table.balance(), 991);
    EXPECT_EQ(table.totalBet(), 5);
    // Changing a kept stake makes the rest a new bet: 5 - 1 = 4 is charged, 991 - 4 = 987.
    table.removeOne(1);
    EXPECT_EQ(table.stake(0), 4);
    EXPECT_EQ(table.balance(), 987);
    EXPECT_FALSE(table.stakesKept());
}

TEST_F(BingoSeat, ATopUpIsOfferedOnlyInStateZeroAndNeverWhileARequestAwaitsTheBalanceThatHoldsIt) {
    table.press(1);
    table.start();
    table.onTopUp(500);
    EXPECT_FALSE(table.topUpWaits());
    // The reply's balance already holds the top-up, 998 + 500, so offering it as well would credit
    // it twice.
    reply(drawn(1498, 12));
    table.onTopUp(100);
    EXPECT_FALSE(table.topUpWaits()) << "state 10";
    table.take();
    // Again the balance covers everything: 1498 + 100 + 12 = 1610.
    reply(BingoReply{.prevstate = 1, .gameover = true, .realchips = 1610});
    table.onTopUp(100);
    // Top-ups that arrive before being accepted add up, here to 150, and block a start until they
    // are taken: 1610 + 150 = 1760.
    table.onTopUp(50);
    EXPECT_TRUE(table.topUpWaits());
    table.start();
    EXPECT_EQ(lastAlert(), "Accept Refresh Amount");
    table.acceptTopUp();
    EXPECT_EQ(table.balance(), 1760);
}

TEST_F(BingoSeat, ATopUpTakenWhileADrawIsShownStaysInTheBalanceThatTheDrawThenShows) {
    table.press(1);
    table.start();
    const BingoReply draw = drawn(998);
    ASSERT_EQ(table.onReply(draw), 0);
    table.onTopUp(100);
    table.acceptTopUp();
    // onReply() has already set 998. If drawEnded() set the reply's balance again, the accepted
    // 100 would be lost.
    table.drawEnded(draw);
    EXPECT_EQ(table.balance(), 1098);
}

TEST_F(BingoSeat, KeptStakesAboveTheBalanceAreDroppedAtTheEndOfTheDraw) {
    table.typed(1, "600");
    table.start();
    // The kept 600 exceeds the 400 left, so it could not be charged again.
    reply(drawn(400));
    EXPECT_EQ(table.totalBet(), 0);
    EXPECT_EQ(model().stakeLabels[0], "");
    EXPECT_FALSE(model().startShown);
}

TEST_F(BingoSeat, StartRefusesWithoutAStakeAndRefundsANegativeBalance) {
    table.start();
    EXPECT_EQ(lastAlert(), "Please make a bet");
    EXPECT_TRUE(events.sent.empty());
    // Kept stakes just under the balance: a press takes them again and its own step, below 0.
    table.typed(1, "11");
    table.start();
    reply(drawn(12));
    // 12 - 11 - 2 = -1. The refused start gives back the whole 13, which restores 12, and sends
    // nothing, so the one recorded request is the earlier start.
    table.press(2);
    EXPECT_EQ(table.balance(), -1);
    table.start();
    EXPECT_EQ(lastAlert(), "Invalid bet");
    EXPECT_EQ(table.balance(), 12);
    EXPECT_EQ(table.totalBet(), 0);
    EXPECT_EQ(events.sent.size(), 1u);
}

}  // namespace
}  // namespace casino::bingo_slot::bingo
