// The dice colour table without its nodes: its checks of a chip, Double, Clear, the stakes carried over from one round
// to the next, the result's reading and the balance it leaves.
#include <gmock/gmock.h>

#include "games/dice/colour/colour_refusals.h"
#include "games/dice/colour/colour_table.h"
#include "games/dice/colour/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::dice::colour {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the refusals as the room words them, leaving out the silent ones.
struct Recorder : ColourEvents {
    // A refusal without a text is a silent one and is not kept, so an empty list of alerts means
    // that the player was told nothing, not that nothing was refused.
    void refused(Action action, Refusal refusal) override {
        if (std::string text = refusalText(action, refusal); !text.empty()) alerts.push_back(std::move(text));
    }
    void sendBets(const ParamObject& bets) override { sent.push_back(bets); }

    // Empty when there was no alert, which the tables of cases use for operations that raise none.
    std::string lastAlert() const { return alerts.empty() ? "" : alerts.back(); }

    std::vector<std::string> alerts;
    std::vector<ParamObject> sent;
};

// Positions count from 1 and are kept as text, as they are sent; the spots share one maximum.
std::vector<ColourSpot> spotsOf(int count, int maxBet) {
    std::vector<ColourSpot> spots;
    for (int position = 1; position <= count; ++position) spots.push_back({std::to_string(position), maxBet});
    return spots;
}

// The win is given as text, because the table shows the text and reckons with the number. It has
// to be readable as a number, and faces needs at least three parts, since both are used unchecked.
ColourResult result(std::string win, double balance, std::string faces = "1,2,3") {
    const auto dice = split(faces, ',');
    return {.faces = {dice[0], dice[1], dice[2]},
            .total = "6",
            .facesFlag = "face1,face2",
            .winText = win,
            .win = *parseDouble(win),
            .balance = balance,
            .handId = "4101"};
}

struct Seat {
    explicit Seat(double balance, int maxBet = 100, int spots = 6) : table(events, spotsOf(spots, maxBet), balance) {}

    // Takes the position as the table names it, from 1; at() throws for a spot that the seat does
    // not have.
    const ColourSpot& spot(int position) const { return table.spots().at(position - 1); }
    void chip(double value, int position) {
        table.SelectChip(value);
        // The two flags say that there is a connection and that this is no secondary click.
        table.OnClick(spot(position), true, false);
    }
    double on(int position) const { return table.ledger().on(spot(position)); }
    double balance() const { return table.ledger().balance().total(); }
    /// Spin, the result, and the dice at rest.
    ColourHistoryRow playRound(const ColourResult& reply) {
        // The spin comes first because a result that no spin asked for is dropped.
        table.StartDiceRotation();
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function that returns a row.
        EXPECT_TRUE(table.OnGameMoveResponse(reply));
        return table.showDicesResult();
    }

    Recorder events;
    // Declared after events because members are built in that order, and the table is handed the
    // recorder when it is constructed.
    DiceColorManager table;
};

TEST(DiceColourStakes, AChipIsTriedWholeThenCutToTheSpotAndTheTable) {
    struct Case {
        const char* name;
        double balance;
        std::vector<std::pair<double, int>> chips;  ///< value, spot
        double onSpot1;
        double balanceAfter;
        std::string lastAlert;
    };
    // A 500 on a balance of 200 is refused whole, although the spot would take only 100 of it.
    // With 1000 it is cut to 100, and the player is still told of the limit. On a spot with 75, a
    // chip of 50 places 25.
    const std::vector<Case> cases{
        {"whole chip above the balance", 200, {{500, 1}}, 0, 200, "Insufficient Balance To Place Bet!"},
        {"cut to the spot's maximum", 1000, {{500, 1}}, 100, 900, "Max Bet Limit Reached!"},
        {"on a spot at its maximum", 1000, {{500, 1}, {500, 1}}, 100, 900, "Max Bet Limit Reached!"},
        {"topping up to the maximum", 1000, {{25, 1}, {25, 1}, {25, 1}, {50, 1}}, 100, 900, "Max Bet Limit Reached!"},
        {"balance 0 on a staked spot", 25, {{25, 1}, {1, 1}}, 25, 0, "Insufficient Funds To Place Bet"},
    };
    for (const Case& c : cases) {
        Seat seat(c.balance);
        for (const auto& [value, position] : c.chips) seat.chip(value, position);
        EXPECT_EQ(seat.on(1), c.onSpot1) << c.name;
        EXPECT_EQ(seat.balance(), c.balanceAfter) << c.name;
        EXPECT_EQ(seat.events.lastAlert(), c.lastAlert) << c.name;
        // Spot 1 is the only one staked, so its stake is the total; an empty table shows no text
        // rather than "0".
        EXPECT_EQ(seat.table.totalText(), seat.on(1) > 0 ? formatPlain(seat.on(1)) : "") << c.name;
    }
}

TEST(DiceColourStakes, TheTableTakesTenThousandOnSixSpots) {
    Seat seat(20000, 2000, 7);
    // Two chips of 1000 fill each of four spots to its maximum of 2000, 8000 in all.
    for (int position = 1; position <= 4; ++position) {
        for (int chip = 0; chip < 2; ++chip) seat.chip(1000, position);
    }
    // These add up to 1980 on the fifth spot; the 10 on the sixth then brings the table to 9990.
    for (const double chip : {1000, 500, 100, 100, 100, 100, 25, 25, 25, 5}) seat.chip(chip, 5);
    seat.chip(10, 6);
    EXPECT_EQ(seat.table.totalBet(), 9990);
    EXPECT_THAT(seat.events.alerts, IsEmpty());
    // 9990 + 25 is above 10000. The spot has room, but the chip is refused and not cut to the 10
    // that would fit.
    seat.chip(25, 6);
    EXPECT_EQ(seat.events.lastAlert(), "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip");
    // Spot 4 is full and the table has no room for 25 either; the spot's limit is the one
    // reported.
    seat.chip(25, 4);
    EXPECT_EQ(seat.events.lastAlert(), "Max Bet Limit Reached!");
    seat.chip(10, 6);
    // Reaching the maximum exactly is allowed.
    EXPECT_EQ(seat.table.totalBet(), 10000);
    seat.events.alerts.clear();
    // A seventh spot is refused while six hold stakes, and any chip once the table holds its maximum.
    seat.chip(1, 7);
    // One click breaks two limits, a seventh spot and a full table, and both are reported. The
    // staked spot 6 below gets the table's message alone.
    EXPECT_THAT(seat.events.alerts, ElementsAre("MaxBet Limit Reached", "MaxBet Limit Reached For This Position"));
    seat.chip(1, 6);
    EXPECT_EQ(seat.events.lastAlert(), "MaxBet Limit Reached");
    EXPECT_EQ(seat.on(7), 0);
    EXPECT_EQ(seat.balance(), 10000);
}

TEST(DiceColourStakes, SpinSendsOneRecordASpotInTheOrderTheyWereFirstStaked) {
    Seat seat(1000);
    seat.chip(10, 4);
    seat.chip(25, 2);
    // Joins the 10 already on spot 4, so its record says 15 and keeps its place before spot 2.
    seat.chip(5, 4);
    seat.table.StartDiceRotation();
    ASSERT_EQ(seat.events.sent.size(), 1U);
    EXPECT_EQ(
        seat.events.sent[0],
        ParamObject(
            {{"MDOS",
              ParamArray{ParamObject{{"bettype", 1}, {"betpos", "4"}, {"betamount", 15.0}, {"maxbetlimit", 100}},
                         ParamObject{{"bettype", 1}, {"betpos", "2"}, {"betamount", 25.0}, {"maxbetlimit", 100}}}}}));
    EXPECT_TRUE(seat.table.status.waitsForResult);
    // Dashes stand in for the hand until the result brings its number.
    EXPECT_EQ(seat.table.handIdText(), "---");
    EXPECT_FALSE(seat.table.buttons().spin);
    // The roll takes no chips and lets no one leave; a removal says why.
    seat.chip(10, 1);
    seat.table.RCRemoveBet(seat.spot(4));
    EXPECT_EQ(seat.events.lastAlert(), "Please wait");
    EXPECT_FALSE(seat.table.mayLeave());
    EXPECT_EQ(seat.table.totalBet(), 40);
    // 1000 - 40: neither the refused chip nor the refused removal has moved any money.
    EXPECT_EQ(seat.balance(), 960);
}

TEST(DiceColourStakes, RemovingAndClearingRefundWhatIsPaid) {
    Seat seat(1000);
    // The balance a seat opens with is shown plainly after a space. After a bet operation it is
    // padded to two decimals, as in "1000.00" below.
    EXPECT_EQ(Seat(1000.5).table.balanceText(), " 1000.5");
    seat.chip(10, 1);
    seat.chip(25, 2);
    seat.table.RCRemoveBet(seat.spot(1));
    EXPECT_EQ(seat.balance(), 975);
    // Spin stays on while another spot holds a stake and goes off with the last one.
    EXPECT_TRUE(seat.table.buttons().spin);
    seat.table.RCRemoveBet(seat.spot(2));
    EXPECT_FALSE(seat.table.buttons().spin);
    seat.chip(100, 3);
    seat.table.ClearAllBet();
    EXPECT_EQ(seat.balance(), 1000);
    EXPECT_EQ(seat.table.balanceText(), "1000.00");
    EXPECT_TRUE(seat.table.ledger().empty());
    // Without a connection a click does nothing, and a secondary click still removes; remove mode removes too.
    seat.chip(10, 1);
    seat.table.SelectChip(25);
    seat.table.OnClick(seat.spot(2), false, false);
    seat.table.OnClick(seat.spot(1), false, true);
    // Both clicks came without a connection, so the 25 was not placed and the 10 was not removed.
    EXPECT_EQ(seat.table.totalBet(), 10);
    seat.table.OnClick(seat.spot(1), true, true);
    EXPECT_EQ(seat.table.totalBet(), 0);
    // A new seat has no chip selected, and even a removal asks for one first.
    Seat noChip(1000);
    noChip.table.RCRemoveBet(noChip.spot(1));
    EXPECT_EQ(noChip.events.lastAlert(), "Please select a Chip before placing bets!");
}

TEST(DiceColourDouble, DoublesEachSpotUpToItsMaximumUntilTheBalanceRunsOut) {
    Seat seat(1000);
    seat.chip(10, 1);
    seat.chip(25, 2);
    seat.chip(25, 2);
    seat.chip(10, 2);
    // Spot 1 goes from 10 to 20. Spot 2 holds 60 and is filled to 100 instead of 120. That costs
    // 10 + 40, so 930 becomes 880.
    seat.table.DoubleBet();
    EXPECT_EQ(seat.on(1), 20);
    EXPECT_EQ(seat.on(2), 100);
    EXPECT_EQ(seat.balance(), 880);
    // Spot 2 is now at its maximum, which refuses the whole doubling, although spot 1 could still
    // grow from 20 to 40.
    seat.table.DoubleBet();
    EXPECT_EQ(seat.events.lastAlert(), "Splot play Reached MaxBet ");
    EXPECT_EQ(seat.table.totalBet(), 120);

    // Doubling 5001 gives 10002, above the table's 10000, while no spot would pass 6000 and the
    // balance would do. In the second row 25 is left, too little to double the 50 on spot 1.
    const struct {
        double balance;
        int maxBet;
        std::vector<std::pair<double, int>> chips;
        double total;
        const char* alert;
    } refusals[] = {
        {20000, 6000, {{3000, 1}, {1000, 2}, {1000, 2}, {1, 3}}, 5001, "Bets Will Reach Max limits when doubleup."},
        {100, 100, {{25, 1}, {25, 1}, {25, 2}}, 75, "Insufficient balance to Double"},
    };
    for (const auto& [balance, maxBet, chips, total, alert] : refusals) {
        Seat refused(balance, maxBet);
        for (const auto& [value, position] : chips) refused.chip(value, position);
        refused.table.DoubleBet();
        EXPECT_EQ(refused.events.lastAlert(), alert);
        // A refused Double changes nothing, not even on a spot that could have been paid for.
        EXPECT_EQ(refused.table.totalBet(), total);
        EXPECT_EQ(refused.balance(), balance - total);
    }
}

TEST(DiceColourCarriedOver, TheStakesStayUnpaidAndTheFirstOperationPaysOrDropsThem) {
    struct Case {
        const char* name;
        // The balance that the result brings. The two stakes of 10 are still on the table then,
        // but are not yet paid for out of it.
        double newBalance;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*operation)(Seat&);
        double balanceAfter;
        double totalAfter;
        std::string lastAlert;
    };
    // Paying the carried stakes costs 20. With 300, a chip of 5 leaves 300 - 20 - 5 = 275. With
    // 25, the 20 is paid and the chip of 10 refused. With 15 the 20 cannot be paid, so the stakes
    // are dropped and the balance is untouched. Double with 30 pays 20 and has 10 left, enough for
    // one spot.
    const std::vector<Case> cases{
        {"a chip pays them first", 300, [](Seat& s) { s.chip(5, 3); }, 275, 25, ""},
        {"a chip refused after paying them", 25, [](Seat& s) { s.chip(10, 3); }, 5, 20,
         "Insufficient Balance To Place Bet!"},
        {"a chip they cost too much for", 15, [](Seat& s) { s.chip(5, 3); }, 15, 0,
         "Insufficient Balance to proceed with previous play"},
        {"Clear drops them, unrefunded", 15, [](Seat& s) { s.table.ClearAllBet(); }, 15, 0, ""},
        {"Double pays them, then doubles while it can", 30, [](Seat& s) { s.table.DoubleBet(); }, 0, 30, ""},
        {"a removal pays for the others", 300, [](Seat& s) { s.table.RCRemoveBet(s.spot(1)); }, 290, 10, ""},
        {"a removal that the balance cannot follow", 5, [](Seat& s) { s.table.RCRemoveBet(s.spot(1)); }, 5, 0,
         "Insufficient Balance to proceed with previous play"},
        {"a removal on an empty spot, then Spin pays once", 300,
         [](Seat& s) {
             // Nothing lies on spot 5, but the removal still pays for the two carried stakes. Spin
             // must then not charge the 20 again, so the balance stays at 280.
             s.table.RCRemoveBet(s.spot(5));
             s.table.StartDiceRotation();
         },
         280, 20, ""},
        {"Spin they cost too much for sends nothing", 15, [](Seat& s) { s.table.StartDiceRotation(); }, 15, 0,
         "Insufficient Balance to proceed with previous play"},
    };
    for (const Case& c : cases) {
        Seat seat(1000);
        seat.chip(10, 1);
        seat.chip(10, 2);
        seat.playRound(result("0.0", c.newBalance));
        // The operation means nothing for this test unless the stakes are still unpaid here.
        ASSERT_TRUE(seat.table.carriedOver()) << c.name;
        EXPECT_EQ(seat.balance(), c.newBalance) << c.name;
        seat.events.alerts.clear();
        c.operation(seat);
        EXPECT_EQ(seat.balance(), c.balanceAfter) << c.name;
        EXPECT_EQ(seat.table.totalBet(), c.totalAfter) << c.name;
        EXPECT_EQ(seat.events.lastAlert(), c.lastAlert) << c.name;
        EXPECT_EQ(seat.table.balanceText(), formatPaddedMoney(c.balanceAfter)) << c.name;
        // Stakes still marked as unpaid must be the original 20; a different total means that an
        // operation has settled them.
        EXPECT_FALSE(seat.table.carriedOver() && c.totalAfter != 20) << c.name;
        // The case is recognised by the start of its name, so renaming it changes the count
        // expected here. It sends twice, once for the first round and once for its own Spin; the
        // others send the first round alone.
        EXPECT_EQ(seat.events.sent.size(), std::string_view(c.name).starts_with("a removal on") ? 2U : 1U) << c.name;
        // Paid stakes that are not yet sent still count towards the player's money: 275 + 25 is
        // the 300 of the first case. After a Spin they have gone out, and the balance stands
        // alone.
        EXPECT_EQ(seat.table.audit().balance + seat.table.audit().unsentStakes,
                  seat.table.status.waitsForResult ? c.balanceAfter : c.balanceAfter + c.totalAfter)
            << c.name;
    }
}

TEST(DiceColourResult, TheWinLabelShowsTheTextAndOnlyAWinningAmountShowsYouWin) {
    // The label repeats the text as it came, while the image depends on the amount, so "0", "0.0"
    // and "0.00" all count as no win.
    const std::vector<std::pair<std::string, OutcomeImage>> cases{
        {"0.0", OutcomeImage::TryAgain}, {"0", OutcomeImage::TryAgain}, {"0.00", OutcomeImage::TryAgain},
        {"12.5", OutcomeImage::YouWin},  {"40", OutcomeImage::YouWin},
    };
    for (const auto& [win, image] : cases) {
        Seat seat(1000);
        seat.chip(10, 1);
        seat.playRound(result(win, 990));
        EXPECT_EQ(seat.table.paidText(), win);
        EXPECT_EQ(seat.table.highlights().image, image) << win;
        // The result names its objects in one text, "face1,face2", which is split at the comma.
        EXPECT_THAT(seat.table.highlights().objects, ElementsAre("face1", "face2"));
        // The next bet operation takes the highlights down.
        seat.chip(10, 2);
        EXPECT_EQ(seat.table.highlights().image, OutcomeImage::None);
        EXPECT_THAT(seat.table.highlights().objects, IsEmpty());
        EXPECT_EQ(seat.table.paidText(), "");
    }
}

TEST(DiceColourResult, TheHistoryRowNamesTheColoursAndKeepsAnUnreadableHandId) {
    Seat seat(1000);
    seat.chip(10, 1);
    // Faces 1 and 6 have colour names; 7 has none and is written as the number itself.
    ColourResult first = result("20", 1010, "1,6,7");
    first.handId = "";
    const ColourHistoryRow row = seat.playRound(first);
    EXPECT_EQ(row.result, "Yellow Blue 7");
    EXPECT_EQ(row.play, "10");
    EXPECT_EQ(row.won, "20");
    EXPECT_EQ(row.number, "1");
    EXPECT_EQ(row.handId, "-----");
    EXPECT_EQ(seat.table.handIdText(), "-----");
    EXPECT_EQ(seat.table.audit().restingOn, "1-6-7");
    ColourResult second = result("0.0", 1000, "3,4,5");
    // A hand that is absent is shown with the same dashes as the empty one above.
    second.handId.reset();
    // The word "none" means no objects, not an object of that name.
    second.facesFlag = "none";
    const ColourHistoryRow next = seat.playRound(second);
    EXPECT_EQ(next.result, "Black Red White");
    EXPECT_EQ(next.number, "2");
    EXPECT_EQ(next.handId, "-----");
    EXPECT_THAT(seat.table.highlights().objects, IsEmpty());
}

TEST(DiceColourResult, TheLaterOfATopUpAndTheResultGivesTheBalance) {
    // Between "MD" and "MR" the result's balance is the later one, and holds the top-up and the win.
    Seat before(1000);
    before.chip(10, 1);
    before.table.StartDiceRotation();
    // 990 + 10000 = 10990 is the balance at the top-up, and the win of 30 makes the result's
    // 11020. Adding the 10000 once more at the settlement would give 21020.
    before.table.onChipTopUp({.realchips = 10990, .refreshAmount = 10000});
    ASSERT_TRUE(before.table.OnGameMoveResponse(result("30", 11020)));
    before.table.showDicesResult();
    EXPECT_EQ(before.balance(), 11020);
    EXPECT_FALSE(before.table.isRefreshChips());

    // During the roll the top-up's is the later one.
    Seat during(1000);
    during.chip(10, 1);
    during.table.StartDiceRotation();
    ASSERT_TRUE(during.table.OnGameMoveResponse(result("30", 1020)));
    // The result said 990 + 30 = 1020 before the top-up came, so settling must not put that older
    // figure back.
    during.table.onChipTopUp({.realchips = 11020, .refreshAmount = 10000});
    during.table.showDicesResult();
    EXPECT_EQ(during.balance(), 11020);
    EXPECT_FALSE(during.table.isRefreshTaken());
    during.chip(10, 1);
    // The chip is accepted without a Refresh; it pays the carried 10 and adds its own 10.
    EXPECT_EQ(during.on(1), 20);
}

TEST(DiceColourTopUp, TopUpsOutsideARollWaitForOneRefresh) {
    Seat seat(1000);
    seat.chip(10, 1);
    seat.table.onChipTopUp({.realchips = 1050, .refreshAmount = 50});
    seat.table.onChipTopUp({.realchips = 1080, .refreshAmount = 30});
    EXPECT_TRUE(seat.table.isRefreshTaken());
    // A chip, Double, Clear and Spin are each refused with the same text while a top-up waits.
    seat.chip(10, 1);
    seat.table.DoubleBet();
    seat.table.ClearAllBet();
    seat.table.StartDiceRotation();
    EXPECT_THAT(seat.events.alerts, ElementsAre("Accept Refresh Amount", "Accept Refresh Amount",
                                                "Accept Refresh Amount", "Accept Refresh Amount"));
    EXPECT_EQ(refusalText(Action::OpenWindow, {*seat.table.windowRefusal()}), "Accept Refresh Amount");
    seat.table.RefreshChips();
    // 990 + 50 + 30. The amounts are added to the balance at the table; the last message's 1080
    // does not allow for the 10 staked.
    EXPECT_EQ(seat.balance(), 1070);
    EXPECT_EQ(seat.table.balanceText(), "1070");
    EXPECT_FALSE(seat.table.isRefreshChips());
    EXPECT_EQ(seat.table.windowRefusal(), std::nullopt);
}

TEST(DiceColourResult, AResultThatNoSpinAskedForIsDropped) {
    Seat seat(1000);
    seat.chip(10, 1);
    // The reply would set the balance to 5000; false tells the caller that it was not taken.
    EXPECT_FALSE(seat.table.OnGameMoveResponse(result("500", 5000)));
    seat.playRound(result("20", 1010));
    EXPECT_FALSE(seat.table.OnGameMoveResponse(result("500", 5000)));
    // With no result waiting, the row comes back empty and no round is counted.
    EXPECT_EQ(seat.table.showDicesResult().number, "");
    EXPECT_EQ(seat.balance(), 1010);
}

TEST(DiceColourMessages, AResultIsReadWholeOrNotAtAll) {
    const ParamObject good{{"dice1result", "2"},   {"dice2result", "5"}, {"dice3result", "5"},  {"dicestotal", "12"},
                           {"facesflag", "face2"}, {"winamount", "0.0"}, {"realchips", "9990"}, {"handid", "4102"}};
    const auto read = readColourResult(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->faces, (std::array<std::string, 3>{"2", "5", "5"}));
    EXPECT_EQ(read->winText, "0.0");
    EXPECT_EQ(read->balance, 9990);
    EXPECT_EQ(read->handId, "4102");

    // Builds the message again without one key, to test a missing field.
    const auto without = [&](std::string_view key) {
        ParamObject params;
        for (const auto& [name, value] : good.entries()) {
            if (name != key) params.put(name, value);
        }
        return params;
    };
    // Works on a copy, so good stays intact for the next case; put replaces the value already
    // under that key.
    const auto with = [&](std::string_view key, ParamValue value) {
        ParamObject params = good;
        params.put(key, std::move(value));
        return params;
    };
    // Besides missing fields this covers wrong types: a face or balance sent as a number is
    // refused, since both are expected as text. A win that is negative or no number, and a balance
    // of "nan", spoil the whole result too.
    for (const ParamObject& bad :
         {without("dice2result"), without("winamount"), without("realchips"), with("dice1result", 2),
          with("winamount", "abc"), with("winamount", "-5"), with("realchips", "nan"), with("realchips", 9990.0)}) {
        EXPECT_EQ(readColourResult(bad), std::nullopt);
    }
    // These two fields may be missing: without a flag nothing is highlighted, and without a hand
    // the round still counts.
    EXPECT_EQ(readColourResult(without("facesflag"))->facesFlag, "none");
    EXPECT_EQ(readColourResult(without("handid"))->handId, std::nullopt);
    // A face is not checked against 1 to 6 and is passed on as it came, which is how the history
    // row above can show a 7.
    EXPECT_EQ(readColourResult(with("dice3result", "9"))->faces[2], "9");
}

}  // namespace
}  // namespace casino::dice::colour
