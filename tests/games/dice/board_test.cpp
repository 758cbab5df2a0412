// The bet board without its nodes: the checks of a chip, the bet operations, undo and redo, and the round.
#include <gmock/gmock.h>

#include "games/dice/board/board_wire.h"
#include "games/dice/board_fixture.h"

namespace casino::dice {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Calls the board's logic directly and reads the outcome from a recording screen and link. Tables
// of cases first check the free functions that judge a chip, word a refusal and encode a
// submission. The fixture tests then follow stakes through a round: a chip is paid for as it is
// placed, Play sends the stakes, StartDice gives the roll, TakeResult the outcome, and three die
// reports settle it. Messages and win screens last for a time, so a test has to wait before it
// expects the next one. The last fixtures repeat this with the sic bo rules and with a board that
// counts as timed.
struct ChipCase {
    CheckOrder order;
    bool partially;
    // The cases fill these six by position, so two swapped numbers would still compile. The order
    // differs from the parameters of checkChip, which takes the stake on the spot first.
    double chip, table, onSpot, balance, min, max;
    // Empty when the chip is accepted, be it whole or in part.
    std::optional<Refusal> expected;
};

// Several rows break two limits at once; the refusal they expect shows which check comes first.
TEST(BoardChip, ChecksInTheColumnsOrder) {
    // A chip of 2 under a minimum of 5 on a spot holding 100 of 100 is refused here for the
    // maximum. The same numbers under kSicbo are refused for the minimum.
    constexpr auto kGeneric = CheckOrder::MinimumWhileBelowMaxima;
    constexpr auto kSicbo = CheckOrder::MinimumFirst;
    const Refusal shortOfBalance{Reason::ChipAboveBalance};
    const std::vector<ChipCase> cases{
        // Before the limits every spot's maximum is 0.
        {kGeneric, false, 10, 0, 0, 500, 0, 0, Refusal{Reason::AboveSpotMaximum, 0}},
        // A chip of 1 on a staked spot passes below the minimum; on an empty spot it does not.
        {kGeneric, false, 1, 20, 20, 500, 5, 100, std::nullopt},
        {kGeneric, false, 1, 20, 0, 500, 5, 100, Refusal{Reason::BelowSpotMinimum, 5}},
        // Below the minimum with stakes on the table and too little balance: the balance text.
        {kGeneric, false, 2, 20, 0, 1, 5, 100, shortOfBalance},
        // The minimum is not looked at once the spot is full.
        {kGeneric, false, 2, 100, 100, 500, 5, 100, Refusal{Reason::AboveSpotMaximum, 100}},
        {kGeneric, false, 50, 980, 0, 500, 5, 100, Refusal{Reason::TableFull, 1000}},
        {kGeneric, false, 100, 200, 0, 50, 5, 100, shortOfBalance},
        // Partly: what fits goes down, until the spot is full.
        {kGeneric, true, 100, 200, 200, 500, 1, 250, std::nullopt},
        {kGeneric, true, 100, 250, 250, 500, 1, 250, Refusal{Reason::AboveSpotMaximum, 250}},
        {kGeneric, true, 100, 1000, 0, 500, 1, 250, Refusal{Reason::TableFull, 1000}},
        {kGeneric, true, 100, 0, 0, 0, 1, 250, shortOfBalance},
        // Sic bo: the minimum first, always, also for a 1 on a staked spot and at the maxima.
        {kSicbo, false, 1, 20, 20, 500, 5, 100, Refusal{Reason::BelowSpotMinimum, 5}},
        {kSicbo, false, 2, 100, 100, 500, 5, 100, Refusal{Reason::BelowSpotMinimum, 5}},
        {kSicbo, false, 10, 0, 95, 500, 5, 100, Refusal{Reason::AboveSpotMaximum, 100}},
    };
    for (const ChipCase& c : cases) {
        BoardRules rules;
        rules.checks = c.order;
        rules.placeBetPartially = c.partially;
        // The table maximum is 1000 in each case, so a chip of 50 with 980 on the table would make
        // 1030 and is refused with TableFull.
        const ChipVerdict verdict =
            checkChip(c.onSpot, c.chip, c.table, c.balance,
                      {.spotMinimum = c.min, .spotMaximum = c.max, .tableMaximum = 1000}, chipRules(rules));
        // The expected amount of a TableFull refusal is this same 1000, so it has to match the
        // tableMaximum passed above.
        EXPECT_EQ(shownRefusal(verdict, 1000), c.expected)
            << "chip " << c.chip << " table " << c.table << " spot " << c.onSpot << " balance " << c.balance;
    }
}

// A whole amount is printed without decimals, while 2.5 keeps its one. The table maximum and the
// balance concern no single spot, so their texts leave out the name they are given.
TEST(BoardChip, TextsNameTheSpotAndThePlainNumber) {
    const auto text = [](Refusal refusal, std::string_view spot) {
        return refusalText(kGenericBoard, Action::Place, refusal, spot);
    };
    EXPECT_EQ(text({Reason::BelowSpotMinimum, 2.5}, "SUM"), "The minimum allowed bet for SUM is 2.5.");
    EXPECT_EQ(text({Reason::AboveSpotMaximum, 0}, "STRAIGHT"), "The maximum allowed bet for STRAIGHT is 0.");
    EXPECT_EQ(text({Reason::TableFull, 1000}, "SUM"), "The maximum allowed bet is 1000.");
    EXPECT_EQ(text({Reason::ChipAboveBalance}, "SUM"), "Insufficient Balance To Place Bet!");
}

// The position travels as text and the type as a number. Encoding and then decoding must give back
// the same stakes in the same order.
TEST(BoardWire, TheSubmissionHasOneRecordASpotInOrder) {
    const std::vector<Stake<BetSpot>> stakes{{{1, 3}, 10}, {{2, 0}, 25}};
    const ParamObject md = encodeBetSubmission(stakes);
    const ParamObject expected{{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "3"}, {"betamount", 10.0}},
                                                   ParamObject{{"bettype", 2}, {"betpos", "0"}, {"betamount", 25.0}}}}};
    EXPECT_EQ(md, expected);
    EXPECT_EQ(decodeBetSubmission(md), stakes);
    // A list without records is a valid submission without stakes and must stay distinct from
    // nullopt, which stands for an unreadable one.
    EXPECT_EQ(decodeBetSubmission({{"MDOS", ParamArray{}}}), std::vector<Stake<BetSpot>>{});
    // No list at all, a position that is no number, and a negative amount each make decoding give
    // nothing.
    for (const ParamObject& bad :
         {ParamObject{},
          ParamObject{{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "x"}, {"betamount", 5.0}}}}},
          ParamObject{{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "3"}, {"betamount", -5.0}}}}}}) {
        EXPECT_EQ(decodeBetSubmission(bad), std::nullopt);
    }
}

class Board : public BoardFixture {};

TEST_F(Board, PlacesThroughTheOrderCheckAndSendsWhatWasPlaced) {
    // No chip is named here: the spot gets the one already selected, a 10, as the stake read back
    // below shows.
    board().PlaceBet({1, 3});
    place(2, 0, 25);
    // 1000 - 10 - 25. A stake leaves the balance when it is placed, so Play has nothing more to
    // charge.
    EXPECT_EQ(board().GetBalance(), 965);
    EXPECT_EQ(screen.balance, "965");
    EXPECT_EQ(screen.totalLabel, 35);
    EXPECT_EQ(screen.stake(1, 3), 10);
    board().PlayGame();
    // The next check reads sent[0], so the test must stop here if nothing was sent.
    ASSERT_EQ(link.sent.size(), 1U);
    // The link receives the bare list of records; it is put back under its key to compare it with
    // the encoder's output.
    EXPECT_EQ(ParamObject({{"MDOS", link.sent[0]}}),
              encodeBetSubmission(std::vector<Stake<BetSpot>>{{{1, 3}, 10}, {{2, 0}, 25}}));
    EXPECT_TRUE(board().IsGameInProgress());
    EXPECT_TRUE(screen.menuLocked && screen.tabsLocked);
    EXPECT_FALSE(screen.on(BoardButton::Play));
    // A chip during the round is refused with a message and costs nothing.
    place(1, 4, 10);
    EXPECT_EQ(screen.alert(), "Please wait");
    EXPECT_EQ(board().GetBalance(), 965);
}

TEST_F(Board, APartlyPlacedChipIsCutToWhatTheSpotAndTheBalanceTake) {
    BoardRules partly = kGenericBoard;
    partly.placeBetPartially = true;
    rules_ = partly;
    board().setChips({10, 100});
    struct Case {
        double balance, held, placed;
    };
    // The spot takes 250. With 200 on it there is room for 50 of the 100; with 250 there is none;
    // and with a balance of 30 that room of 50 is cut further to 30.
    for (const auto [balance, held, placed] : {Case{500, 200, 50}, Case{500, 250, 0}, Case{30, 200, 30}}) {
        // The stakes put down first are paid from the balance, so they are added here to leave the
        // case's balance when the chip of 100 comes.
        make(balance + held);
        board().setChips({10, 100});
        board().SetBetDetails(1, 1, 250);
        // Chips of 10 reach the amount exactly only if held is a multiple of 10; 200 takes twenty
        // of them.
        for (double on = 0; on < held; on += 10) place(1, 1, 10);
        wait(2);
        place(1, 1, 100);
        EXPECT_EQ(board().onSpot({1, 1}) - held, placed) << "balance " << balance << " on the spot " << held;
    }
}

TEST_F(Board, PlayWantsAChipAndTheTableMinimum) {
    // The board starts without a selected chip, which Play reports before it looks at the stakes.
    make(1000, false);
    board().RemoveBet({1, 1});
    EXPECT_EQ(screen.alert(), std::nullopt);  // nothing on it: silent
    board().PlayGame();
    EXPECT_EQ(screen.alert(), "Please place the bets");
    // An alert raised while another is showing is dropped, so the first has to end before the
    // second can be seen.
    wait(1.5);
    board().SelectChip(10);
    board().PlayGame();
    // With a chip selected but nothing staked, the total of 0 is below the table minimum of 1.
    EXPECT_EQ(screen.alert(), "The Minimum allowed bet is 1. Place more bets.");
    EXPECT_THAT(link.sent, IsEmpty());
}

TEST_F(Board, WithoutTheLimitsEveryChipIsRefused) {
    make(1000);
    // The arguments are the type, its minimum and its maximum.
    for (int type = 1; type <= 2; ++type) board().SetBetDetails(type, 0, 0);
    place(1, 1, 10);
    // A maximum of 0 means that nothing fits, not that there is no limit.
    EXPECT_EQ(screen.alert(), "The maximum allowed bet for STRAIGHT is 0.");
    EXPECT_EQ(board().totalBetPlaced(), 0);
}

TEST_F(Board, UndoAndRedoReplayDoubleAndANewStakeEmptiesRedo) {
    place(1, 1, 10);
    place(2, 3, 25);
    // Doubling stakes another 35: the total goes from 35 to 70 and the balance from 965 to 930.
    board().DoubleBet();
    EXPECT_EQ(board().totalBetPlaced(), 70);
    EXPECT_EQ(board().GetBalance(), 930);
    // The doubling touched two spots but is one step, so one undo takes back both halves and
    // refunds 35.
    board().UndoBet();
    EXPECT_EQ(board().onSpot({1, 1}), 10);
    EXPECT_EQ(board().onSpot({2, 3}), 25);
    EXPECT_EQ(board().GetBalance(), 965);
    EXPECT_TRUE(screen.on(BoardButton::Redo));
    // Redo places the doubling again and pays for it again.
    board().RedoBet();
    EXPECT_EQ(board().totalBetPlaced(), 70);
    EXPECT_EQ(board().GetBalance(), 930);
    board().UndoBet();
    // The undo just before has filled the redo list. A new stake must empty it, since the doubling
    // belonged to a table without this chip.
    place(1, 2, 5);
    EXPECT_THAT(board().redoList(), IsEmpty());
    EXPECT_FALSE(screen.on(BoardButton::Redo));
    // Undo takes each step back, a removal and a clear too, and nothing is charged twice.
    board().RemoveBet({1, 1});
    // Removing the 10 leaves 25 and 5 on the table, so Clear refunds 30 and the balance is whole
    // again.
    board().ClearBet();
    EXPECT_EQ(board().GetBalance(), 1000);
    while (!board().undoList().empty()) board().UndoBet();
    // On the way down, undoing the clear and the removal puts stakes back and charges them;
    // undoing the placements refunds them. A step charged twice would leave the balance short of
    // 1000.
    EXPECT_EQ(board().totalBetPlaced(), 0);
    EXPECT_EQ(board().GetBalance(), 1000);
    EXPECT_FALSE(screen.on(BoardButton::Undo));
}

TEST_F(Board, DoubleIsRefusedInItsOrder) {
    // Six spots of 100 would make 1200, above the table's 1000. They also break the spot maximum,
    // and the 400 left is too little, so the table is checked first. A single 60 would become 120,
    // more than its spot takes.
    const std::vector<std::pair<std::vector<double>, std::string>> cases{
        {{100, 100, 100, 100, 100, 100}, "Spot play will exceed max limit."},
        {{60}, "Some bets will reach max limit, while doubling."},
    };
    for (const auto& [stakes, text] : cases) {
        make(1000);
        int pos = 0;
        for (const double stake : stakes) {
            // Indices 0 to 6 fall on type 1 and the next seven on type 2, so the six stakes here
            // land on six different spots of type 1.
            for (double placed = 0; placed < stake; placed += 10) place(1 + pos / 7, pos % 7, 10);
            ++pos;
        }
        wait(2);
        board().DoubleBet();
        EXPECT_EQ(screen.alert(), text);
    }
    // 50 - 30 leaves 20, less than the 30 a doubling costs. No spot is doubled, though the balance
    // would cover two of them.
    make(50);
    place(1, 1, 10);
    place(1, 2, 10);
    place(1, 3, 10);
    wait(2);
    board().DoubleBet();
    EXPECT_EQ(screen.alert(), "Insufficient Balance!");
    EXPECT_EQ(board().totalBetPlaced(), 30);
}

TEST_F(Board, AWinIsCreditedAndHoldsTheRoundUntilItsScreenEnds) {
    place(1, 1, 10);
    board().PlayGame();
    result({.lit = {{{1, 1}, SpotLight::Green}}, .handId = "4101", .win = 12.5});
    // The win screen pads the amount to two decimals, while the history row below keeps it as
    // 12.5.
    EXPECT_EQ(screen.winScreen, "12.50");
    EXPECT_EQ(screen.handId, "4101");
    EXPECT_EQ(screen.winLabel, 12.5);
    // 1000 - 10 + 12.5: the win is credited at the settlement, before its screen ends.
    EXPECT_EQ(board().GetBalance(), 1002.5);
    EXPECT_EQ(screen.balance, "1002.50");
    EXPECT_THAT(screen.lit, ElementsAre(LitSpot{{1, 1}, SpotLight::Green}));
    // The round counts as running while the win is shown, and the rebet is held back until then.
    EXPECT_TRUE(board().IsGameInProgress());
    EXPECT_FALSE(screen.on(BoardButton::Rebet));
    wait(1.5);
    EXPECT_FALSE(board().IsGameInProgress());
    EXPECT_EQ(screen.winScreen, std::nullopt);
    EXPECT_TRUE(screen.on(BoardButton::Rebet));
    EXPECT_TRUE(screen.blinks(BoardBlink::Rebet));
    // The row holds its number, the hand, the dice, the total staked and the win. The dice 2, 5
    // and 6 come from the fixture's result helper.
    EXPECT_THAT(screen.history, ElementsAre(ElementsAre("1", "4101", "2     5     6", "10", "12.5")));
    // Messages are taken again 0.1 s after the win screen; without this wait the alert below would
    // be dropped.
    wait(0.1);
    place(1, 2, 10);
    // Once a rebet is on offer, a fresh chip is refused until the player answers it.
    EXPECT_EQ(screen.alert(), "Please click on Replay button");
}

TEST_F(Board, AWindowOpenWhenTheWinScreenEndsGivesTheButtonsBackAsItCloses) {
    place(1, 1, 10);
    board().PlayGame();
    result({.handId = "4101", .win = 20});
    board().ShowHistory();  // the menu is back with the result, while the win screen still holds the round
    // The win screen ends while the history is open. The round is over, but the buttons stay off
    // behind the window.
    wait(1.6);
    EXPECT_FALSE(board().IsGameInProgress());
    EXPECT_FALSE(screen.on(BoardButton::Rebet));
    board().HideHistory();
    // Closing the window has to restore the rebet, as the moment that would have turned it on has
    // passed.
    EXPECT_TRUE(screen.on(BoardButton::Rebet));
    board().Rebet();
    EXPECT_EQ(board().onSpot({1, 1}), 10);
}

TEST_F(Board, ALossOffersTheRebetAtOnceAndItsScreenNeverFreesTheNextRound) {
    place(1, 1, 10);
    board().PlayGame();
    result({.handId = "4102"});
    EXPECT_EQ(screen.loserScreen, "0");
    // A loss does not hold the round as a win does, so the rebet can start while the loser screen
    // is still up.
    EXPECT_FALSE(board().IsGameInProgress());
    EXPECT_EQ(screen.stake(1, 1), 0);
    EXPECT_EQ(screen.totalLabel, 10);  // the round's total stays on its label
    place(1, 2, 10);                   // refused; its alert gives way to the loser screen
    EXPECT_EQ(board().totalBetPlaced(), 0);
    board().Rebet();
    EXPECT_EQ(screen.lit, std::vector<LitSpot>{});
    EXPECT_EQ(board().onSpot({1, 1}), 10);
    // 1000 - 10 for the lost round - 10 for the rebet.
    EXPECT_EQ(board().GetBalance(), 980);
    board().PlayGame();
    ASSERT_EQ(link.sent.size(), 2U);
    wait(1.6);  // the loser screen ends: the new round goes on
    EXPECT_TRUE(board().IsGameInProgress());
    // Clear is refused during a round; otherwise stakes already sent would be refunded.
    board().ClearBet();
    EXPECT_EQ(screen.alert(), "Please wait");
    EXPECT_EQ(board().GetBalance(), 980);
}

TEST_F(Board, ARebetShortOfBalanceShowsWhyPlacesNothingAndEndsTheOffer) {
    make(220);
    place(1, 1, 100);
    place(1, 2, 10);
    place(1, 3, 10);
    board().PlayGame();
    result({.handId = "7"});
    // 220 - 120. The rebet costs 120 again, so it must fail on this balance or the rest of the
    // test shows nothing.
    ASSERT_EQ(board().GetBalance(), 100);
    wait(1.6);  // after the loser screen
    board().Rebet();
    EXPECT_EQ(screen.alert(), "Insufficient Balance");
    EXPECT_FALSE(screen.on(BoardButton::Play));
    EXPECT_FALSE(board().IsRebet());
    // The first stake of 100 would fit the balance alone, but a rebet is placed whole or not at
    // all.
    EXPECT_EQ(board().totalBetPlaced(), 0);
    EXPECT_EQ(board().GetBalance(), 100);
    wait(2);
    place(1, 4, 10);  // the table takes new stakes
    EXPECT_EQ(board().totalBetPlaced(), 10);
}

TEST_F(Board, ARefusedRoundGivesTheStakesBackToThePlayer) {
    place(1, 1, 10);
    board().PlayGame();
    board().RoundRefused("Bad hand");
    EXPECT_EQ(screen.alert(), "Bad hand");
    EXPECT_FALSE(board().IsGameInProgress());
    // The stakes stay on the table and stay paid, so the balance is 990 and not 1000. The player
    // gets back control of them, not their money.
    EXPECT_EQ(board().GetBalance(), 990);
    EXPECT_TRUE(screen.on(BoardButton::Play));
    EXPECT_FALSE(screen.menuLocked || screen.tabsLocked);
    board().PlayGame();
    EXPECT_EQ(link.sent.size(), 2U);
    // The second Play sends the same single stake, neither lost nor doubled by the refusal.
    EXPECT_EQ(link.sent[1].size(), 1U);
}

TEST_F(Board, TopUpsWaitForRefreshOrForTheSettlement) {
    // Top-ups that have not been accepted add up: 20 + 30 is credited by one click on Refresh.
    board().OnReceivedRefreshChips(0, 20);
    board().OnReceivedRefreshChips(0, 30);
    EXPECT_TRUE(screen.blinks(BoardBlink::Refresh));
    place(1, 1, 10);
    EXPECT_EQ(screen.alert(), "Accept Refresh Amount");
    board().RefreshButtonClicked();
    EXPECT_EQ(board().GetBalance(), 1050);
    EXPECT_FALSE(screen.blinks(BoardBlink::Refresh));
    wait(2);
    place(1, 1, 10);
    board().PlayGame();
    board().StartDice({1, 2, 3});
    // A top-up that comes during the roll does not ask for Refresh; it is held until the round is
    // settled.
    board().OnReceivedRefreshChips(0, 50);
    EXPECT_FALSE(screen.blinks(BoardBlink::Refresh));
    board().TakeResult({.handId = "9", .win = 20});
    restDice();
    EXPECT_EQ(board().GetBalance(), 1050 - 10 + 20 + 50);
    // The settlement has used the amount up, so a later Refresh cannot credit it again.
    EXPECT_EQ(board().RefreshAmt(), 0);
    EXPECT_FALSE(screen.blinks(BoardBlink::Refresh));
}

TEST_F(Board, OnlyTheLastDieSettles) {
    place(1, 1, 10);
    board().PlayGame();
    board().StartDice({2, 5, 6});
    // The result is known before the dice rest, yet nothing may show it until the third report.
    board().TakeResult({.handId = "3", .win = 0});
    board().CheckOnStopRotation();
    board().CheckOnStopRotation();
    EXPECT_THAT(screen.history, IsEmpty());
    EXPECT_TRUE(board().IsGameInProgress());
    board().CheckOnStopRotation();
    EXPECT_EQ(screen.history.size(), 1U);
    board().CheckOnStopRotation();  // a report after the round: nothing
    EXPECT_EQ(screen.history.size(), 1U);
}

TEST_F(Board, PastResultsKeepEightOfEachColumnAndSkipWhatIsNoRoll) {
    // Of the five entries two are rolls: 2-5-6 with total 13 and 1-1-3 with total 5. The others
    // have two values, a 7, or a letter.
    const std::vector<std::string> entries{"2-5-6", "4-6", "1-1-3", "1-7-2", "x-1-1"};
    board().pastResult(entries);
    EXPECT_THAT(screen.past[0], ElementsAre("2", "1"));
    EXPECT_THAT(screen.past[1], ElementsAre("5", "1"));
    EXPECT_THAT(screen.past[2], ElementsAre("6", "3"));
    EXPECT_THAT(screen.past[3], ElementsAre("13", "5"));
    board().pastResult(std::vector<std::string>(10, "3-3-3"));
    // Ten new rolls fill the column of eight, which pushes out the 13 and the 5 from before.
    EXPECT_EQ(screen.past[3], std::vector<std::string>(8, "9"));
}

TEST_F(Board, MessagesTakeTurnsWithTheWinScreen) {
    board().ShowAlert("first");
    // The second alert is dropped, not queued: nothing shows once the first has ended.
    board().ShowAlert("second");
    EXPECT_EQ(screen.alert(), "first");
    wait(1.5);
    EXPECT_EQ(screen.alert(), std::nullopt);
    place(1, 1, 10);
    board().PlayGame();
    board().ShowAlert("third");
    EXPECT_EQ(screen.alert(), "third");
    result({.handId = "4101", .win = 5});
    EXPECT_EQ(screen.winScreen, "5");
    // The win screen takes the place of an alert still on show, and alerts raised during it are
    // dropped.
    EXPECT_EQ(screen.alert(), std::nullopt);
    board().ShowAlert("dropped");
    wait(1.5);
    EXPECT_EQ(screen.winScreen, std::nullopt);
    board().ShowAlert("dropped too");  // the turn is free 0.1 s after the screen
    wait(0.1);
    board().ShowAlert("fourth");
    EXPECT_THAT(screen.alerts(), ElementsAre("first", "third", "fourth"));
}

TEST_F(Board, TheSettlementTurnsZoomInputOnAgainWhereTheColumnSwitchesIt) {
    // Pairs each set of rules with whether the board may change the zoom switch at all.
    const struct {
        const BoardRules* rules;
        bool switches;
    } columns[] = {{&kGenericBoard, true}, {&kSicboBoard, false}};
    for (const auto& column : columns) {
        ZoomedCamera table;
        // The link keeps a pointer to a camera that lives for one pass of the loop.
        link.zoom = &table.zoom;
        rules_ = *column.rules;
        make(1000);
        table.zoomIn();
        board().ResetZoomPositions();
        EXPECT_TRUE(table.whole());
        // The reset clears the switch under the generic rules and leaves it set under the sic bo
        // ones.
        EXPECT_EQ(table.zoom.iswheelstopped, !column.switches);

        // Both boards start the round with the switch cleared, so finding it set later can come
        // only from the settlement.
        table.zoom.iswheelstopped = false;
        place(1, 1, 10);
        board().PlayGame();
        board().StartDice({2, 5, 6});
        board().TakeResult({.handId = "4101"});
        board().CheckOnStopRotation();
        board().CheckOnStopRotation();
        EXPECT_FALSE(table.zoom.iswheelstopped) << "only the settlement turns it on";
        board().CheckOnStopRotation();
        EXPECT_EQ(table.zoom.iswheelstopped, column.switches);
        // Has to be cleared before the camera goes out of scope, or the link would point at a
        // destroyed object.
        link.zoom = nullptr;
    }
}

class SicboBoard : public BoardFixture {
protected:
    SicboBoard() : BoardFixture(kSicboBoard) {}
};

TEST_F(SicboBoard, SaysRebetAndSelectAndStartsWithoutPlay) {
    EXPECT_FALSE(screen.on(BoardButton::Play));
    make(1000, false);
    board().PlaceBet({1, 1});
    EXPECT_EQ(screen.alert(), "Please select a chip before placing bets!");
    board().SelectChip(10);
    board().PlaceBet({1, 1});
    EXPECT_TRUE(screen.on(BoardButton::Play));
    board().PlayGame();
    result({.handId = "5"});
    // The sic bo rules show no loser screen after a loss, where the generic ones show "0".
    EXPECT_EQ(screen.loserScreen, std::nullopt);
    wait(2);
    board().PlaceBet({1, 1});
    EXPECT_EQ(screen.alert(), "Please click on Rebet button");
}

TEST_F(SicboBoard, AnUnstakedHandShowsDashesWritesNoRowAndIsSilent) {
    board().SetPayoutDetails(1, 5);
    board().PlayGame();  // the table minimum is 2
    EXPECT_EQ(screen.alert(), "The Minimum allowed bet is 2. Place more bets.");
    // Sends the round without stakes, past the table minimum that has just stopped Play.
    board().SendBetDetails(true);
    // Drops the sounds made so far, so that the list below holds those of the round alone.
    screen.sounds.clear();
    result({.lit = {{{1, 2}, SpotLight::Yellow}}, .handId = "0"});
    EXPECT_EQ(screen.handId, "-----");
    EXPECT_THAT(screen.history, IsEmpty());
    // 2 + 5 + 6. The score is shown for an unstaked hand too.
    EXPECT_EQ(screen.score, "13");
    EXPECT_THAT(screen.sounds, ElementsAre(BoardSound::Spin, std::nullopt));
    // The first chip clears the last result.
    place(1, 1, 10);
    EXPECT_THAT(screen.lit, IsEmpty());
    EXPECT_EQ(screen.score, "");
}

// The window keeps the rows an empty line apart; the rows themselves carry no line breaks of their own.
TEST_F(SicboBoard, WritesEachRowAsItsValuesAlone) {
    for (const char* hand : {"11", "12"}) {
        place(1, 1, 10);
        board().PlayGame();
        result({.handId = hand, .win = 0});
        wait(2);
        // Rebet answers the offer, which would refuse the next chip, and Clear then empties the
        // table so that the second round again stakes 10 and not 20.
        board().Rebet();
        board().ClearBet();
    }
    ASSERT_EQ(screen.history.size(), 2U);
    EXPECT_THAT(screen.history[0], ElementsAre("1", "11", "2     5     6", "10", "0"));
    EXPECT_THAT(screen.history[1], ElementsAre("2", "12", "2     5     6", "10", "0"));
}

/// A board that counts as timed, as the timed board does once it knows its round lengths.
class TimedLogic : public BetRegionGameLogic {
public:
    using BetRegionGameLogic::BetRegionGameLogic;
    // Nothing else is overridden, so the tests below differ from the plain board by this answer
    // and by the fixture's rules alone.
    bool IsTimerGame() const override { return true; }
};

class BoardWithoutResult : public BoardFixture {
protected:
    // Static because it supplies an argument of the base class's constructor, which runs before
    // this object's own part exists.
    static BoardRules timedTwister() {
        BoardRules rules = kGenericBoard;
        rules.messages.typedAlerts = true;
        rules.history.rowForUnstakedHand = false;
        return rules;
    }
    BoardWithoutResult() : BoardFixture(timedTwister()) {}
    // Hands the fixture's parts to the timed variant, so the tests can go on using the same screen
    // and link.
    std::unique_ptr<BetRegionGameLogic> build(const BoardParts& parts) override {
        return std::make_unique<TimedLogic>(parts);
    }
};

TEST_F(BoardWithoutResult, DiceRestingBeforeTheResultEnterTheRollOnceAndLeaveOnce) {
    place(1, 1, 10);
    board().SendBetDetails(false);
    board().StartDice({2, 5, 6});
    // The dice come to rest with no TakeResult before them, which is how a lost result looks to
    // the board.
    restDice();
    EXPECT_EQ(screen.alert(), "Network Is Unstable To Fetch Results");
    // The roll is known from StartDice, so it enters the past results. The history row needs the
    // missing result and is not written.
    EXPECT_THAT(screen.past[0], ElementsAre("2"));
    EXPECT_THAT(screen.past[3], ElementsAre("13"));
    EXPECT_THAT(screen.history, IsEmpty());
    EXPECT_EQ(screen.handId, "-----");
    wait(3);
    EXPECT_EQ(link.leaves, 1);
    wait(3);
    // Waiting on must not ask to leave a second time.
    EXPECT_EQ(link.leaves, 1);
}

TEST_F(BoardWithoutResult, ARoundWithoutStakesSettlesWithoutALoserScreenOrARebet) {
    board().SendBetDetails(true);
    // A round without stakes still sends a message, an empty list.
    EXPECT_EQ(link.sent, std::vector<ParamArray>{ParamArray{}});
    board().StartDice({1, 2, 3});
    board().TakeResult({.handId = "0"});
    restDice();
    EXPECT_EQ(screen.loserScreen, std::nullopt);
    EXPECT_FALSE(board().IsRebet());
    EXPECT_THAT(screen.history, IsEmpty());  // no row for a hand "0" here; its roll is in the past results
    EXPECT_THAT(screen.past[2], ElementsAre("3"));
}

TEST_F(BoardWithoutResult, StakesThatNeverWentOutStayOnTheTableWhenARoundIsSettled) {
    place(1, 1, 10);
    place(2, 0, 25);
    // Back from a pause, the table settles a round it sent nothing for.
    board().StartDice({1, 2, 3});
    // The dice settle a round although SendBetDetails was not called, so the stakes of 10 and 25
    // were no part of it and must be neither lost nor refunded.
    restDice();
    EXPECT_FALSE(board().IsRebet());
    EXPECT_EQ(board().totalBetPlaced(), 35);
    EXPECT_EQ(screen.stake(2, 0), 25);
    EXPECT_EQ(board().GetBalance(), 965);
    EXPECT_EQ(screen.balance, "965");
    EXPECT_EQ(screen.loserScreen, std::nullopt);
    board().SendBetDetails(false);
    ASSERT_EQ(link.sent.size(), 1U);
    // Both stakes go out with the next round, which shows that the settlement did not drop them.
    EXPECT_EQ(link.sent[0].size(), 2U);
}

}  // namespace
}  // namespace casino::dice
