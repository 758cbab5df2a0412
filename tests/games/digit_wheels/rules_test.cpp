/*
 * Checks the rules of both digit games without a scene or a server: a DigitTable is clicked, sent,
 * played and settled directly, and the verdicts, the book of stakes and the balance are compared.
 * A policy brings the limits and a set of checks the conduct of the room, so a timed and an
 * untimed room differ only in what the table is built with. The later tests take the message
 * codecs, the house's own check of limits, the piling of chips and the result markers by
 * themselves.
 */
#include <gmock/gmock.h>

#include "games/digit_wheels/rules/digit_table.h"
#include "games/digit_wheels/rules/messages.h"
#include "games/digit_wheels/rules/result_markers.h"

namespace casino::digit_wheels {
namespace {

using enum Reason;
using testing::ElementsAre;
using testing::IsEmpty;

// The form in which send() hands out a stake: the bet type, the position as text without leading
// zeros, and the amount.
WireBet wire(int bettype, const std::string& betpos, double amount) {
    return {{bettype, betpos}, amount};
}

/// A seat at one of the games, with a chip chosen and betting open.
struct Seat {
    Seat(const PlacementPolicy& policy, const TableChecks& checks, double balance) : table(policy, checks, balance) {
        // Without this each click would be refused with BettingClosed.
        table.status.bettingOpen = true;
        table.betAmt = 10;
    }

    // Chooses the chip and clicks once, as a short click and not a held touch. The chosen amount
    // stays on the table for later clicks. `hundred` picks the block of triples that a position
    // belongs to and is left at 0 for the other bets.
    Verdict chip(double amount, int bettype, int position, int hundred = 0) {
        table.betAmt = amount;
        return table.click(table.cell(bettype, position, hundred), false);
    }
    // What one number holds on one kind of table, whether it came from a single click or from a
    // group.
    double on(int number, int tableType) const { return table.book().chipOn(number, tableType); }
    /// Sends, plays and settles a round that the server says left `balance`.
    void playRound(double balance) {
        // The order matters: stakes are sent, then marked as played, then settled with the
        // server's balance, which replaces the table's own. Afterwards they still lie in the book
        // as the stakes that Rebet may offer.
        ASSERT_FALSE(table.send().empty());
        table.play();
        table.settle(balance);
    }

    DigitTable table;
};

const DoubleChancePolicy kDoubleChancePolicy{kDoubleChanceLimits};
const TripleWheelPolicy kTripleWheelPolicy{kTripleWheelLimits};

// A balance of 10000 is enough that the limits, and not the money, decide unless a test asks for
// less.
Seat doubleChance(double balance = 10000) {
    return {kDoubleChancePolicy, kDoubleChanceChecks, balance};
}
Seat tripleWheel(double balance = 10000) {
    return {kTripleWheelPolicy, kTripleWheelChecks, balance};
}

TEST(DigitWire, FoldsGroupsIntoNumbersAndSumsThemAfterTheDigits) {
    Seat dc = doubleChance();
    dc.chip(20, dc::kOuter, 4);
    dc.chip(10, dc::kRow, 2);
    dc.chip(5, dc::kNumber, 23);  // raises the row's record at 23, which stays a row's
    // Takes off the records that the row made, and 23 is one of them although a single chip was
    // added to it later.
    dc.table.rightClick(dc.table.cell(dc::kRow, 2));
    EXPECT_EQ(dc.on(23, dc::kNumberTable), 0) << "the row took its records back, the merged chip with them";

    Seat example = doubleChance();
    example.chip(20, dc::kOuter, 4);
    example.chip(10, dc::kNumber, 23);
    example.chip(5, dc::kNumber, 23);
    example.chip(10, dc::kColumn, 3);
    const std::vector<WireBet> sent = example.table.send();
    // One outer digit, the number 23, and the nine other numbers of the column. 23 collects 10 + 5
    // from the clicks and 10 from the column, which makes 25 and no record of its own for the
    // column.
    ASSERT_EQ(sent.size(), 11u);
    EXPECT_EQ(sent[0], wire(dc::kOuter, "4", 20));
    EXPECT_EQ(sent[1], wire(dc::kNumber, "23", 25)) << "the column's chip on 23 raised its record";
    EXPECT_EQ(sent[2], wire(dc::kNumber, "3", 10));
    // The type goes out as an int, the position as a text and the amount as a double; the decoder
    // is strict about these types.
    EXPECT_THAT(encodeBetSubmission(std::span(sent).first(1)),
                ParamObject({{"MDOS", ParamArray{ParamObject{{"bettype", 5}, {"betpos", "4"}, {"betamount", 20.0}}}}}));

    Seat tw = tripleWheel();
    tw.chip(2, tw::kUnits, 7);
    tw.chip(10, tw::kPair, 23);
    tw.chip(5, tw::kPairRow, 3);
    tw.chip(10, tw::kPair, 34);  // into the row's record at 34
    tw.chip(5, tw::kTriple, 123, 100);
    std::vector<WireBet> expected{wire(tw::kUnits, "7", 2), wire(tw::kPair, "23", 10)};
    // The row of pairs 3 covers 30 to 39 at 5 each. The 10 clicked on 34 is added to the record
    // already there, so it makes 15 and does not change the order.
    for (int number = 30; number < 40; ++number)
        expected.push_back(wire(tw::kPair, std::to_string(number), number == 34 ? 15 : 5));
    expected.push_back(wire(tw::kTriple, "123", 5));
    EXPECT_EQ(tw.table.send(), expected);
}

TEST(DoubleChanceRules, NumbersAndOuterDigitsCutAChipPastTheirCapAndInnerDigitsRefuseIt) {
    // Low caps of 100 for a digit and 1000 for a number, so that a few chips reach them.
    const DoubleChancePolicy smallDigits{{.digits = 100, .numbers = 1000, .tableMaximum = 200000}};
    const struct {
        std::vector<std::tuple<double, int, int>> before;
        double chip;
        int bettype, position;
        // Empty where the chip is cut silently, as when 950 + 100 becomes 1000. A number that is
        // already full does give a notice, while a full outer digit stays silent and an inner
        // digit refuses the chip whole.
        std::vector<Notice> notices;
        double staked;  ///< what the cell holds afterwards
    } cases[] = {
        {{{950, dc::kNumber, 7}}, 100, dc::kNumber, 7, {}, 1000},
        {{{1000, dc::kNumber, 7}}, 100, dc::kNumber, 7, {{Action::Place, {Exposure, 1000}}}, 1000},
        {{{500, dc::kRow, 0}}, 1000, dc::kColumn, 0, {}, 1000},  // 0, from the row and the column together
        {{{95, dc::kOuter, 3}}, 50, dc::kOuter, 3, {}, 100},
        {{{100, dc::kOuter, 3}}, 50, dc::kOuter, 3, {}, 100},
        {{}, 500, dc::kInner, 3, {{Action::Place, {AboveSpotMaximum, 100}}}, 0},
        {{{95, dc::kInner, 3}}, 50, dc::kInner, 3, {{Action::Place, {RaisePassesSpotMaximum}}}, 95},
        {{{100, dc::kInner, 3}}, 5, dc::kInner, 3, {{Action::Place, {AboveSpotMaximum, 100}}}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // A new seat for each case, so no stake of an earlier one counts towards a limit.
        Seat seat(smallDigits, kDoubleChanceChecks, 100000);
        for (const auto& [chip, bettype, position] : c.before) seat.chip(chip, bettype, position);
        EXPECT_EQ(seat.chip(c.chip, c.bettype, c.position).notices, c.notices);
        const int tableType = seat.table.cell(c.bettype, c.position).tableType;
        EXPECT_EQ(seat.on(c.position, tableType), c.staked);
        // Money is only moved between balance and stakes: a cut chip costs what was laid down, not
        // its face value.
        EXPECT_EQ(seat.table.balance().total() + seat.table.totalBet(), 100000);
    }
}

TEST(DoubleChanceRules, ARowPlacesTenNumbersEachCheckedAlone) {
    Seat seat = doubleChance();
    // Ten numbers at 995 leave 50 of the 10000, and bringing them all to 1000 takes exactly that.
    // The last raise finds only 5 left, so the chip of 10 has to be cut to 5 before it is held
    // against the balance.
    for (int i = 0; i < 10; ++i) seat.chip(995, dc::kNumber, 40 + i);
    seat.chip(1000, dc::kNumber, 45);
    const Verdict row = seat.chip(10, dc::kRow, 4);
    EXPECT_TRUE(row.done);
    EXPECT_THAT(row.notices, IsEmpty()) << "a cut is silent";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(seat.on(40 + i, dc::kNumberTable), 1000);

    // 25 pays for two chips of 10 and leaves 5, so the eight other numbers of the row are refused
    // one by one, each with its own notice. The verdict still counts as done, because something
    // was placed.
    Seat poor = doubleChance(25);
    const Verdict partly = poor.chip(10, dc::kRow, 1);
    EXPECT_TRUE(partly.done);
    EXPECT_EQ(poor.table.totalBet(), 20) << "two chips of 10; a whole chip is not cut to the balance";
    EXPECT_EQ(partly.notices.size(), 8u);
    EXPECT_EQ(partly.notices.back(), (Notice{Action::Place, {ChipAboveBalance}}));
}

TEST(TripleWheelRules, RefusesAChipPastACellAndMergesByPositionAndTable) {
    Seat seat = tripleWheel();
    EXPECT_EQ(seat.chip(3000, tw::kPair, 5).notices, (std::vector<Notice>{{Action::Place, {AboveSpotMaximum, 1000}}}));
    seat.chip(500, tw::kPair, 5);
    seat.chip(480, tw::kPair, 5);
    // 980 lie there, and 50 more would pass the 1000. Unlike a number of the double chance, the
    // pair takes no part of the chip; the 20 that fits exactly is accepted next.
    EXPECT_EQ(seat.chip(50, tw::kPair, 5).refusals(), Refusals{{RaisePassesSpotMaximum}});
    seat.chip(20, tw::kPair, 5);
    EXPECT_EQ(seat.chip(20, tw::kPair, 5).refusals(), Refusals{{SpotFull}});
    // The reason is the same in both games, and only the wording depends on the game.
    EXPECT_EQ(refusalText(kTripleWheel, {}, Action::Place, {SpotFull}), "Max Bet Limit Reached for some!");
    EXPECT_EQ(refusalText(kDoubleChance, {}, Action::Place, {SpotFull}), "Max Bet Limit Reached!");

    // The triple 005, the pair 05 and the unit 5 share the position 5, so the position alone
    // cannot tell the records apart; the table type has to be part of the key.
    seat.chip(50, tw::kTriple, 5, 0);
    seat.chip(10, tw::kUnits, 5);
    EXPECT_EQ(seat.on(5, tw::kDoubleTable), 1000);
    EXPECT_EQ(seat.on(5, tw::kTripleTable), 50) << "005 and 05 are apart";
    EXPECT_EQ(seat.on(5, tw::kSingleTable), 10);
    EXPECT_EQ(seat.table.book().records().size(), 3u);

    // With this option a raise counts what already lies on the spot a second time against the
    // table maximum. Ten pairs at 100 make 1000, and a further 10 on one of them is reckoned as
    // 1000 + 100 + 10 = 1110, above the 1100. On an empty pair the same 10 makes only 1010 and
    // passes.
    const TripleWheelPolicy timed{{.digits = 10000, .numbers = 1000, .triples = 100, .tableMaximum = 1100},
                                  {.raiseCountsSpotTwice = true}};
    Seat full(timed, kTripleWheelTimerChecks, 10000);
    for (int number = 0; number < 10; ++number) full.chip(100, tw::kPair, number);
    EXPECT_EQ(full.chip(10, tw::kPair, 0).refusals(), Refusals{{RaisePassesTableMaximum}}) << "1000 + 100 + 10";
    EXPECT_TRUE(full.chip(10, tw::kPair, 50).done);
    // 1010 lie on the table by now, so a new bet of 100 would make 1110. It is refused with a
    // reason of its own, apart from that of a raise.
    EXPECT_EQ(full.chip(100, tw::kPair, 60).refusals(), Refusals{{NewBetPassesTableMaximum}});
}

TEST(TripleWheelRules, GroupsAndRandomSetsStayOnTheirHundred) {
    Seat seat = tripleWheel(1000000);
    // The column 3 of the hundred 500 is 503, 513 and so on to 593, and the row 3 is 530 to 539.
    // They cross at 533, which therefore holds 4.
    EXPECT_TRUE(seat.chip(2, tw::kTripleColumn, 503, 500).done);
    EXPECT_TRUE(seat.chip(2, tw::kTripleRow, 3, 500).done);
    EXPECT_EQ(seat.on(593, tw::kTripleTable), 2);
    EXPECT_EQ(seat.on(539, tw::kTripleTable), 2);
    EXPECT_EQ(seat.on(533, tw::kTripleTable), 4);
    // Nine numbers at 2 and the crossing at 4 make 22. The same row in another hundred shares
    // nothing with it.
    EXPECT_EQ(seat.table.book().hoverStake(seat.table.cell(tw::kTripleRow, 3, 500)), 22);
    EXPECT_EQ(seat.table.book().hoverStake(seat.table.cell(tw::kTripleRow, 3, 600)), 0);

    // A fixed seed, so that the test draws the same numbers each time.
    Random random(7);
    seat.table.betAmt = 5;
    // The column and the row hold 20 chips of 2, that is 40. The random set gives them back and
    // then pays 30 chips of 5.
    const double before = seat.table.balance().total();
    EXPECT_TRUE(seat.table.randomSet(tw::kTriple, 30, 500, random).done);
    EXPECT_EQ(seat.table.totalBet(), 150) << "the hundred's own stakes came off first, refunded";
    EXPECT_EQ(seat.table.balance().total(), before + 40 - 150);
    for (const DigitStake& record : seat.table.book().records()) {
        EXPECT_GE(std::stoi(record.spot.betpos), 500);
        EXPECT_LT(std::stoi(record.spot.betpos), 600);
        EXPECT_EQ(record.spot.rng, 500);
    }

    // A hundred pairs at 3000 ask for 300000. The set is judged as a whole before the old stakes
    // are taken off, so a refusal leaves the table as it was.
    seat.table.betAmt = 3000;
    EXPECT_EQ(seat.table.randomSet(tw::kPair, 100, 0, random).refusals(),
              (Refusals{{PassesTableMaximum, kRandomSetMaximum}}));
    EXPECT_EQ(seat.table.totalBet(), 150) << "refused before anything came off";
    // The count must match the set that lies there: 29 clears nothing, and 30 clears it all.
    EXPECT_FALSE(seat.table.clearRandomSet(tw::kTriple, 29, 500).done);
    EXPECT_TRUE(seat.table.clearRandomSet(tw::kTriple, 30, 500).done);
    EXPECT_TRUE(seat.table.book().empty());
}

TEST(DigitRules, DoubleRebetAndClear) {
    Seat seat = doubleChance(1000);
    seat.chip(10, dc::kNumber, 1);
    seat.chip(20, dc::kInner, 2);
    EXPECT_TRUE(seat.table.doubleBets().done);
    EXPECT_EQ(seat.table.totalBet(), 60);
    EXPECT_EQ(seat.table.balance().total(), 940);
    // 660 are staked and 340 are left. Doubling would bring the number 3 to 1200, and that reason
    // is given, although the balance could not pay the further 660 either. None of the stakes is
    // doubled.
    seat.chip(600, dc::kNumber, 3);
    EXPECT_EQ(seat.table.doubleBets().refusals(), (Refusals{{PassesSpotMaximum, 1000}}));
    EXPECT_EQ(seat.table.clear().done, true);
    EXPECT_EQ(seat.table.balance().total(), 1000) << "new stakes come back";

    seat.chip(100, dc::kNumber, 1);
    seat.playRound(900);
    EXPECT_TRUE(seat.table.rebetOffered());
    EXPECT_TRUE(seat.table.rebet().done);
    // The first Rebet turns the played stakes into stakes of the new round, so a second one finds
    // no offer and the 100 are charged once: 900 to 800.
    EXPECT_FALSE(seat.table.rebet().done) << "the same stakes are paid once";
    EXPECT_EQ(seat.table.balance().total(), 800);
    // Leaves 50 against stakes of 100. In this room a Rebet that cannot be paid ends the offer and
    // empties the book.
    seat.playRound(50);
    EXPECT_EQ(seat.table.rebet().refusals(), Refusals{{ShortOfBalance}});
    EXPECT_TRUE(seat.table.book().empty());
    EXPECT_EQ(seat.table.balance().total(), 50) << "played stakes are not refunded";

    // The same shortfall under the checks of the timed room, where the refused Rebet leaves the
    // offer standing.
    Seat timed(kDoubleChancePolicy, kDoubleChanceTimerChecks, 1000);
    timed.chip(100, dc::kNumber, 1);
    timed.playRound(50);
    EXPECT_FALSE(timed.table.rebet().done);
    EXPECT_TRUE(timed.table.rebetOffered()) << "the offer waits for the clock to end it";
}

/// Before Rebet is offered, a removal plays the stake it takes off, and the rest becomes the next round's, paid for
/// again; where the balance cannot pay for it, it goes as well. 100 on the pair 12 and 10 on each number of the row 5.
TEST(DigitRules, ARemovalFromTheLastRoundsStakesTakesNothingBackAndPaysForTheRest) {
    const struct {
        const char* what;
        double balanceAfter;
        bool held;  ///< a held touch on the pair, or a right click on the row
        double balance;
        double totalBet;
        std::size_t sent;  ///< records in the next "MD"
    } cases[] = {
        {"right click", 890, false, 790, 100, 1},
        {"held touch", 890, true, 790, 100, 10},
        {"short of the rest", 99, false, 99, 0, 0},
    };
    // The pair and the row are 100 each. The right click on the row leaves the pair, one record,
    // and the held touch on the pair leaves the row, ten records; either rest is paid again, 890 -
    // 100 = 790. With 99 the rest cannot be paid, so the table ends up empty and the balance
    // untouched.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seat seat = tripleWheel(1000);
        seat.chip(100, tw::kPair, 12);
        seat.chip(10, tw::kPairRow, 5);
        seat.playRound(c.balanceAfter);
        Random random(1);
        // A random set may not mix with the stakes on offer; the refusal changes nothing, so the
        // removal below still starts from the whole offer.
        EXPECT_EQ(seat.table.randomSet(tw::kPair, 5, 0, random).refusals(), Refusals{{RebetOffered}});
        const Verdict verdict = c.held ? seat.table.click(seat.table.cell(tw::kPair, 12), true)
                                       : seat.table.rightClick(seat.table.cell(tw::kPairRow, 5));
        EXPECT_TRUE(verdict.done);
        EXPECT_THAT(verdict.refusals(), IsEmpty());
        EXPECT_FALSE(seat.table.rebetOffered());
        EXPECT_EQ(seat.table.balance().total(), c.balance);
        EXPECT_EQ(seat.table.totalBet(), c.totalBet);
        // What is left belongs to the new round by now, so there is nothing from the last one to
        // offer.
        EXPECT_EQ(seat.table.offerRebet(true), DigitTable::Offer::Nothing);
        EXPECT_EQ(seat.table.send().size(), c.sent) << "the rest goes out as it was paid";
    }

    Seat seat = doubleChance(1000);
    seat.chip(10, dc::kNumber, 1);
    seat.chip(20, dc::kInner, 2);
    seat.playRound(970);
    EXPECT_FALSE(seat.table.rightClick(seat.table.cell(dc::kNumber, 3)).done) << "nothing lies there";
    EXPECT_TRUE(seat.table.rebetOffered());
    // Once the offer waits for its answer, the cells no longer take removals. The flag is set by
    // hand here and cleared again for the steps that follow.
    seat.table.status.rebetWaiting = true;
    EXPECT_EQ(seat.table.rightClick(seat.table.cell(dc::kNumber, 1)).refusals(), Refusals{{RebetWaiting}});
    seat.table.status.rebetWaiting = false;
    // Plays the 10 on the number 1 and pays the 20 on the inner digit again: 970 - 20 = 950.
    EXPECT_TRUE(seat.table.rightClick(seat.table.cell(dc::kNumber, 1)).done);
    EXPECT_EQ(seat.table.balance().total(), 950);
    EXPECT_EQ(seat.table.totalBet(), 20);
    // That 20 is a stake of the new round, so unlike the removal before it this one refunds.
    EXPECT_TRUE(seat.table.rightClick(seat.table.cell(dc::kInner, 2)).done);
    EXPECT_EQ(seat.table.balance().total(), 970) << "a new stake comes back";
}

TEST(DigitRules, RebetIsOfferedWhileTheBalanceCoversTheStakesAndElseTheyGoUnrefunded) {
    const struct {
        double balanceAfter;
        bool needsCover;
        DigitTable::Offer offer;
    } cases[] = {
        {200, true, DigitTable::Offer::Rebet},
        {199, true, DigitTable::Offer::Dropped},
        {199, false, DigitTable::Offer::Rebet},
    };
    // The stakes come to 200, 100 on the pair and 10 on each number of the row. A balance of 200
    // just covers them and 199 does not, but where no cover is asked for the offer is made all the
    // same.
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Seat seat = tripleWheel(1000);
        seat.chip(100, tw::kPair, 12);
        seat.chip(10, tw::kPairRow, 5);
        seat.playRound(c.balanceAfter);
        EXPECT_EQ(seat.table.offerRebet(c.needsCover), c.offer);
        // Only a standing offer makes the table wait for an answer; a dropped one leaves it free
        // for new bets.
        EXPECT_EQ(seat.table.status.rebetWaiting, c.offer == DigitTable::Offer::Rebet);
        EXPECT_EQ(seat.table.balance().total(), c.balanceAfter);
        if (c.offer == DigitTable::Offer::Dropped) {
            EXPECT_TRUE(seat.table.book().empty());
            EXPECT_FALSE(seat.table.rightClick(seat.table.cell(tw::kPairRow, 5)).done);
            Random random(3);
            seat.table.betAmt = 2;
            // Five chips of 2 are the whole charge. A random set refunds what it replaces, so
            // played stakes still in the book would show up here as extra money.
            EXPECT_TRUE(seat.table.randomSet(tw::kPair, 5, 0, random).done);
            EXPECT_EQ(seat.table.balance().total(), c.balanceAfter - 10) << "nothing played came back";
        }
    }
    Seat unplayed = doubleChance(1000);
    unplayed.chip(10, dc::kNumber, 1);
    ASSERT_FALSE(unplayed.table.send().empty());
    // Ends the round without keeping its stakes, so even an offer that asks for no cover has
    // nothing to show.
    unplayed.table.playAndDrop();
    EXPECT_EQ(unplayed.table.offerRebet(false), DigitTable::Offer::Nothing);
}

TEST(DigitRules, SettlingTakesTheResultsBalanceOverATopUpItHolds) {
    Seat seat = doubleChance(1000);
    seat.chip(100, dc::kNumber, 1);
    ASSERT_FALSE(seat.table.send().empty());
    seat.table.topUp().offer(500);  // offered while the round ran, and not yet taken
    seat.table.play();
    // The result's 1400 is taken as it stands. Adding the waiting 500 would count the top-up
    // twice.
    seat.table.settle(1400);
    EXPECT_EQ(seat.table.balance().total(), 1400);
    EXPECT_FALSE(seat.table.topUp().waits()) << "the result's balance has it already";

    seat.table.rebet();
    ASSERT_FALSE(seat.table.send().empty());
    // Rebet has brought the balance to 1300 before this. A held top-up carries a whole balance of
    // its own, 2000, and that one wins over the 1300 of the settlement.
    seat.table.topUp().hold({.realchips = 2000, .refreshAmount = 600});
    seat.table.play();
    seat.table.settle(1300);
    EXPECT_EQ(seat.table.balance().total(), 2000) << "a top-up held since the result is newer";
}

TEST(DigitRules, CellsAndButtonsAskTheRoundFirst) {
    Seat seat = doubleChance(0);
    seat.table.betAmt = 0;
    // With neither money nor a chip chosen, both reasons are given in one verdict, the balance
    // first.
    EXPECT_EQ(seat.table.click(seat.table.cell(dc::kNumber, 3), false).notices,
              (std::vector<Notice>{{Action::Click, {ShortOfBalance}}, {Action::Click, {NoChip}}}));
    EXPECT_EQ(refusalText(kDoubleChance, {}, Action::Click, {ShortOfBalance}), "Insufficient Balance To Place Bet ");
    EXPECT_EQ(refusalText(kDoubleChance, {}, Action::Place, {ShortOfBalance}), "Insufficient balance to play");

    seat.table.topUp().offer(10);
    // A waiting top-up comes before everything else: the empty balance and the missing chip are
    // still there but are no longer named.
    for (const Verdict& verdict : {seat.table.click(seat.table.cell(dc::kNumber, 3), false), seat.table.clear(),
                                   seat.table.rebet(), seat.table.checkSpin(), seat.table.openWindow()}) {
        EXPECT_EQ(verdict.refusals(), Refusals{{TopUpWaits}});
    }
    // The top-up still waits, yet a turning wheel outranks it.
    seat.table.status.wheelTurns = true;
    EXPECT_EQ(seat.table.click(seat.table.cell(dc::kNumber, 3), false).refusals(), Refusals{{RoundRunning}});
    // An empty text means that the refusal is kept from the player.
    EXPECT_EQ(refusalText(kDoubleChance, {}, Action::Rebet, {RoundRunning}), "");

    Seat timed(kDoubleChancePolicy, kDoubleChanceTimerChecks, 100);
    timed.table.status.bettingOpen = false;
    EXPECT_EQ(timed.chip(10, dc::kNumber, 3).refusals(), Refusals{{BettingClosed}});
}

TEST(DigitMessages, ReadsEachGamesResultWhole) {
    const ParamObject dc{{"comment", "0"},    {"outerwheelresult", "3"}, {"innerwheelresult", "7"}, {"bonus", "2"},
                         {"winamount", "90"}, {"realchips", "1090.5"},   {"handid", " 41 "}};
    // The digits 3 and 7 make 37, and the blanks around the hand id are dropped. An id other than
    // "0" is what makes the round a played one.
    const auto result = decodeRoundResult(dc, kDoubleChance);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->number(), 37);
    EXPECT_EQ(result->bonus, 2);
    EXPECT_EQ(result->handId, "41");
    EXPECT_EQ(result->balance, 1090.5);
    EXPECT_TRUE(result->played);

    const ParamObject tw{{"comment", "x"}, {"wheel1result", 3},      {"wheel2result", 0}, {"wheel3result", 5},
                         {"bonus", "7"},   {"winamount", "3.14159"}, {"realchips", "5"},  {"handid", "0"}};
    const auto triple = decodeRoundResult(tw, kTripleWheel);
    ASSERT_TRUE(triple);
    EXPECT_EQ(kTripleWheel.resultText(triple->number()), "305");
    EXPECT_EQ(triple->bonus, 0) << "none of the game's multipliers";
    EXPECT_FALSE(triple->played);
    // The win is also kept as the server wrote it, so no digit is lost to rounding.
    EXPECT_EQ(triple->winText, "3.14159");

    // Works on its own copy, so each check below spoils one field of an otherwise good message.
    const auto without = [](ParamObject params, std::string_view key, ParamValue value) {
        params.put(key, std::move(value));
        return params;
    };
    EXPECT_FALSE(decodeRoundResult(without(dc, "outerwheelresult", 3), kDoubleChance)) << "digits are texts here";
    EXPECT_FALSE(decodeRoundResult(without(dc, "innerwheelresult", "10"), kDoubleChance));
    EXPECT_FALSE(decodeRoundResult(without(tw, "wheel2result", "0"), kTripleWheel)) << "and ints there";
    EXPECT_FALSE(decodeRoundResult(without(dc, "realchips", "-4"), kDoubleChance));
    EXPECT_FALSE(decodeRoundResult(without(dc, "winamount", 90.0), kDoubleChance));
    // The comment has to be there, although its content does not matter: "x" was accepted above.
    ParamObject noComment = dc;
    noComment.remove("comment");
    EXPECT_FALSE(decodeRoundResult(noComment, kDoubleChance));
}

TEST(DigitMessages, PastResultsAndBets) {
    // The bonus 7 is cut to the highest of the game, 2 in the double chance and 1 in the triple
    // wheel. "55" has no bonus part and "x-1" no number, so both are skipped, and 150 is a number
    // only in the triple wheel.
    const std::vector<std::string> entries{"37-1", "5-0", "5-7", "55", "150-0", "x-1"};
    EXPECT_THAT(decodePastResults(entries, kDoubleChance),
                ElementsAre(PastResult{37, 1}, PastResult{5, 0}, PastResult{5, 2}));
    EXPECT_THAT(decodePastResults(entries, kTripleWheel),
                ElementsAre(PastResult{37, 1}, PastResult{5, 0}, PastResult{5, 1}, PastResult{150, 0}));
    EXPECT_EQ(encodePastResults(std::vector<PastResult>{{7, 1}, {123, 0}}), "7-1`123-0");

    const auto md = [](int bettype, ParamValue betpos, ParamValue amount) {
        return ParamObject{{"MDOS", ParamArray{ParamObject{
                                        {"bettype", bettype}, {"betpos", std::move(betpos)}, {"betamount", amount}}}}};
    };
    EXPECT_EQ(decodeBetSubmission(md(tw::kTriple, "537", 5.0), kTripleWheel),
              std::optional(std::vector{wire(tw::kTriple, "537", 5)}));
    // No bets at all is a valid message and gives an empty list, unlike an unreadable one, which
    // gives no list.
    EXPECT_EQ(decodeBetSubmission(ParamObject{{"MDOS", ParamArray{}}}, kDoubleChance), std::vector<WireBet>{});
    // In turn: a number too large for the game, a leading zero, two digits on a ring, a group
    // instead of its numbers, a position that is not a text, and a negative amount.
    for (const ParamObject& bad : {md(tw::kTriple, "537", 5.0), md(dc::kNumber, "07", 5.0), md(dc::kInner, "12", 5.0),
                                   md(dc::kRow, "1", 5.0), md(dc::kNumber, 7, 5.0), md(dc::kNumber, "7", -5.0)}) {
        EXPECT_FALSE(decodeBetSubmission(bad, kDoubleChance)) << toJson(bad);
    }
}

TEST(DigitLimits, AStakeIsPiledFromChipsUpTo1000) {
    // The largest chip that fits is taken each time, so 4260 is four of 1000, two of 100, one of
    // 50 and one of 10.
    EXPECT_THAT(stackOf(4260), ElementsAre(1000, 1000, 1000, 1000, 100, 100, 50, 10));
    // The smallest chip is 2, so a rest of 1 takes a whole one and the pile shows more than the
    // stake. Even a stake of 0 is drawn with one chip.
    EXPECT_THAT(stackOf(3), ElementsAre(2, 2));
    EXPECT_THAT(stackOf(0), ElementsAre(2));
}

TEST(DigitLimits, HoldTheHouseToTheRoomsLimits) {
    // Records on the same spot are added up before they are judged: 600 + 400 just reaches the
    // 1000 of a number, and with 401 it is passed.
    EXPECT_THAT(roundRefusals(kDoubleChance, kDoubleChanceLimits,
                              std::vector{wire(dc::kNumber, "7", 600), wire(dc::kNumber, "7", 400),
                                          wire(dc::kOuter, "7", 50000)}),
                IsEmpty());
    EXPECT_EQ(
        roundRefusals(kDoubleChance, kDoubleChanceLimits,
                      std::vector{wire(dc::kNumber, "7", 600), wire(dc::kNumber, "7", 401), wire(dc::kInner, "7", 1)}),
        (Refusals{{PassesSpotMaximum, 1000}, {BelowSpotMinimum, 2}}));
    std::vector<WireBet> full;
    // Every spot is filled to its cap: 1000 triples at 100, 100 pairs at 1000 and 10 units at
    // 10000. Each kind makes 100000, so the table stands at exactly its maximum of 300000.
    for (int number = 0; number < 1000; ++number) {
        full.push_back(wire(tw::kTriple, std::to_string(number), 100));
        if (number < 100) full.push_back(wire(tw::kPair, std::to_string(number), 1000));
        if (number < 10) full.push_back(wire(tw::kUnits, std::to_string(number), 10000));
    }
    EXPECT_THAT(roundRefusals(kTripleWheel, kTripleWheelLimits, full), IsEmpty());
    // One more on 999 makes 101 on the spot and 300001 on the table, so both limits are named.
    // Under the limits of the timed room the same bets pass only the spot's.
    full.push_back(wire(tw::kTriple, "999", 1));
    EXPECT_EQ(roundRefusals(kTripleWheel, kTripleWheelLimits, full),
              (Refusals{{PassesSpotMaximum, 100}, {PassesTableMaximum, 300000}}));
    EXPECT_THAT(roundRefusals(kTripleWheel, kTripleWheelTimerLimits, full),
                ElementsAre(Refusal{PassesSpotMaximum, 100}));
}

TEST(DigitMarkers, WriteANumberAsARouletteTableWould) {
    ResultMarkers dc(true);
    ResultMarkers tw(false);
    // The cases share the two markers by reference, so the numbers add up from one case to the
    // next, which the check of marked() after the loop relies on.
    const struct {
        ResultMarkers& markers;
        int number;
        const char* label;
        const char* line;
    } cases[] = {
        {dc, 3, "3", "3\n"},         {dc, 2, "2", "    2\n"},     {dc, 37, "00", "        00\n"},
        {dc, 0, "0", "        0\n"}, {tw, 3, "3", "        3\n"}, {tw, 37, "00", "        00\n"},
    };
    for (const auto& c : cases) {
        // line() tells about the latest number only, so it has to be read right after this call.
        // The text stands at an indent of 0, 4 or 8 blanks, and 37 is written as "00". With the
        // flag false, 3 moves from the first column to the last.
        EXPECT_EQ(c.markers.ShowNumber(c.number), c.label);
        EXPECT_EQ(c.markers.line(), c.line);
    }
    EXPECT_EQ(dc.marked(), (std::vector<int>{3, 2, 37, 0}));
    // Clears the label as well as the list of marked numbers.
    dc.ClearBet();
    EXPECT_TRUE(dc.marked().empty());
    EXPECT_EQ(dc.label(), "");
}

}  // namespace
}  // namespace casino::digit_wheels
