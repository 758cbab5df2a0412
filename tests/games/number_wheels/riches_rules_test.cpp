// The wheel of riches' messages, its seat's checks, and what the practice house pays.
#include <gtest/gtest.h>

#include <functional>

#include "games/number_wheels/riches/riches_board.h"
#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/riches/riches_table.h"
#include "house/tables/wheel_of_riches.h"

namespace casino::number_wheels::riches {
namespace {

using enum BetType;

// The baseline reply that most cases below alter by a key or two. Numbers travel in it as text and
// the two flags as booleans, and the decoder is held to those types.
ParamObject goodResult() {
    return {{"handid", "4101"},      {"wheelresult", "17"}, {"comment", "0"}, {"winamount", "40"},
            {"realchips", "1030.5"}, {"freespin", false},   {"bonus", false}};
}

// Takes the object by value, so the caller's own stays as it was and calls can be nested. The
// cases rely on put replacing a key that is already there: setting wheelresult to 38 must leave no
// 17 behind.
ParamObject with(ParamObject params, const char* key, ParamValue value) {
    params.put(key, std::move(value));
    return params;
}

// Builds a new object from the other entries. If the key is not there, the result is simply a full
// copy.
ParamObject without(const ParamObject& params, std::string_view key) {
    ParamObject less;
    for (const ParamEntry& entry : params.entries()) {
        if (entry.key != key) less.put(entry.key, entry.value);
    }
    return less;
}

/// The round read from `goodResult`, but for `change`.
RichesResult plainBut(const std::function<void(RichesResult&)>& change = {}) {
    // Has to agree with goodResult field by field. The free spin count and the bonus value are
    // left at their defaults, and those must mean none won, since the plain round is compared with
    // them too. An empty change tests false and is skipped.
    RichesResult round{.handId = "4101", .result = 17, .winText = "40", .win = 40, .balance = 1030.5};
    if (change) change(round);
    return round;
}

TEST(RichesMessages, ARoundNeedsItsResultAndFlagsThatAgreeWithItAndLeavesOutWhatElseItCannotRead) {
    // The special results carry different types: the count of free spins is a number, 3, while the
    // bonus value is a text, "10". Result 38 goes with the freespin flag and 37 with the bonus
    // flag.
    const ParamObject freeSpins =
        with(with(with(goodResult(), "wheelresult", "38"), "freespin", true), "freespincount", 3);
    const ParamObject bonus = with(with(with(goodResult(), "wheelresult", "37"), "bonus", true), "bonusvalue", "10");
    const auto wonFreeSpins = [](int count) {
        return plainBut([count](RichesResult& round) {
            round.result = kFreeSpins;
            round.freeSpins = count;
        });
    };
    const auto wonBonus = [](std::string value) {
        return plainBut([value](RichesResult& round) {
            round.result = kBonus;
            round.bonusValue = value;
        });
    };
    // A hand id that is missing or not a text reads as "0" and does not cost the round.
    const RichesResult noHand = plainBut([](RichesResult& round) { round.handId = "0"; });
    // An unreadable balance becomes an empty optional instead of 0, so that a caller can tell it
    // from a player who has nothing left.
    const RichesResult noBalance = plainBut([](RichesResult& round) { round.balance.reset(); });
    // An expected nullopt means that the whole reply is refused. That is kept for an unreadable
    // result and for flags that contradict it; other bad fields only fall back to a default.
    const struct {
        const char* what;
        ParamObject params;
        std::optional<RichesResult> read;
    } cases[] = {
        {"a plain round", goodResult(), plainBut()},
        {"the flags may be left out", without(without(goodResult(), "freespin"), "bonus"), plainBut()},
        {"a flag as a text counts as not set", with(goodResult(), "bonus", "true"), plainBut()},
        {"free spins", freeSpins, wonFreeSpins(3)},
        {"free spins without their count", without(freeSpins, "freespincount"), wonFreeSpins(0)},
        {"the bonus", bonus, wonBonus("10")},
        {"the bonus with its value as a number", with(bonus, "bonusvalue", 10), wonBonus("")},
        {"no hand id", without(goodResult(), "handid"), noHand},
        {"a hand id as a number", with(goodResult(), "handid", 4101), noHand},
        {"no win", without(goodResult(), "winamount"), plainBut([](RichesResult& round) {
             // Without a win there is no text to show, so the text is empty and not "0".
             round.winText = "";
             round.win = 0;
         })},
        {"a win that is no number, shown as it came", with(goodResult(), "winamount", "lots"),
         plainBut([](RichesResult& round) {
             // Text and number part here: the player sees what the server sent, while sums are
             // done with 0.
             round.winText = "lots";
             round.win = 0;
         })},
        {"no balance", without(goodResult(), "realchips"), noBalance},
        {"a balance below 0", with(goodResult(), "realchips", "-5"), noBalance},
        {"no result", without(goodResult(), "wheelresult"), std::nullopt},
        {"a result off the wheel", with(goodResult(), "wheelresult", "39"), std::nullopt},
        {"a result below it", with(goodResult(), "wheelresult", "-1"), std::nullopt},
        {"a result that is no number", with(goodResult(), "wheelresult", "x"), std::nullopt},
        {"a result as a number", with(goodResult(), "wheelresult", 17), std::nullopt},
        {"free spins on a number", with(freeSpins, "wheelresult", "5"), std::nullopt},
        {"the bonus on a number", with(bonus, "wheelresult", "5"), std::nullopt},
        {"both at once", with(with(bonus, "freespin", true), "freespincount", 2), std::nullopt},
    };
    // Compares whole optionals, so a case fails as well when a reply is read that should have been
    // refused.
    for (const auto& c : cases) EXPECT_EQ(decodeRichesResult(c.params), c.read) << c.what;
}

TEST(RichesMessages, AFreeSpinLandsAnywhereOnTheWheelAndCountsDown) {
    // Here the remaining count is a number while the other three are texts; the same count sent as
    // "2" is among the refused ones below.
    const ParamObject good{
        {"freespinresult", "12"}, {"freespinwin", "36"}, {"realchips", "1066"}, {"remainingspins", 2}};
    // Both ends of the wheel and the two special results. Unlike in an ordinary round, 37 and 38
    // need no flag beside them.
    for (const char* result : {"0", "12", "36", "37", "38"}) {
        const auto spin = decodeFreeSpinResult(with(good, "freespinresult", result));
        ASSERT_TRUE(spin) << result;
        EXPECT_EQ(spin->result, std::stoi(result));
        EXPECT_EQ(spin->remaining, 2);
    }
    // Stricter than the ordinary round: a missing win or balance refuses the spin, where
    // decodeRichesResult would go on with 0 or an empty balance.
    for (const auto& bad :
         {with(good, "freespinresult", "39"), with(good, "freespinresult", "-1"), with(good, "remainingspins", -1),
          with(good, "remainingspins", "2"), without(good, "freespinwin"), without(good, "realchips")}) {
        EXPECT_FALSE(decodeFreeSpinResult(bad));
    }
}

TEST(RichesMessages, TheLimitsNeedAllTheirKeysAndThePayoutsFillTenLines) {
    ParamObject details;
    for (const char* key : {"minbet", "maxbet", "maxstraightbet", "maxcornerbet", "minrowbet", "maxrowsbet",
                            "maxoddevenbet", "maxdiamondsbet", "maxhalfsbet"}) {
        details.put(key, "500");
    }
    // Nine keys go in but a single amount comes out. Each of the keys must still be there:
    // dropping just the last one refuses the message.
    EXPECT_EQ(decodeBetDetails(details), 500);
    EXPECT_FALSE(decodeBetDetails(without(details, "maxhalfsbet")));
    EXPECT_FALSE(decodeBetDetails(with(details, "maxbet", "lots")));

    const ParamObject payout{{"straight", "3.5"}, {"split", "1.8"},    {"onerow", "1.2"},
                             {"tworow", "0.6"},   {"corner", "0.9"},   {"column", "0.3"},
                             {"evenodd", "0.2"},  {"redblack", "0.4"}, {"dozen", "0.31"}};
    const auto table = decodePayout(payout);
    ASSERT_TRUE(table);
    // The order of the lines is not that of the keys: straight, split, one row, corner, two rows,
    // dozen, column, then evenodd twice, then redblack. Using 0.2 for two lines is how nine keys
    // fill ten.
    EXPECT_EQ(*table, (PayoutTable{3.5, 1.8, 1.2, 0.9, 0.6, 0.31, 0.3, 0.2, 0.2, 0.4}));
    EXPECT_FALSE(decodePayout(without(payout, "dozen")));
}

TEST(RichesMessages, OutsideSpotsGoOutWithBetTypeZero) {
    // One outside spot and one inside spot, because their types are written differently: OTHER
    // goes out as 0, while SPLIT goes out as 2.
    const Stake<Spot> stakes[] = {{{OTHER, static_cast<int>(OtherType::CYAN)}, 10}, {{SPLIT, 4}, 5}};
    const ParamObject message = encodeRichesBets(stakes);
    const ParamArray& records = message.getArray("MDOS");
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].object().getInt("bettype"), 0);
    // The position is the number behind the enum value, sent as a text.
    EXPECT_EQ(records[0].object().getString("betpos"), "2");
    EXPECT_EQ(records[1].object().getInt("bettype"), 2);
    // The house tells the two requests apart by their content, so a list of bets must never pass
    // for a free spin.
    EXPECT_TRUE(isFreeSpinRequest(encodeFreeSpinRequest()));
    EXPECT_FALSE(isFreeSpinRequest(encodeRichesBets(stakes)));
}

TEST(RichesBoard, ColoursAlternateRoundTheWheelAndShareTheNumbers) {
    const auto order = wheelOrder();
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kResultCount));
    // Stops one short of the end because each step also reads the next entry.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        // A result without a colour is not compared with its successor, since two such neighbours
        // would be equal without breaking the pattern.
        if (colorOf(order[i]) != NumberColor::NONE) {
            EXPECT_NE(colorOf(order[i]), colorOf(order[i + 1]));
        }
    }
    // The colours are positions 1 to 4 of the outside spots. With nine numbers each they take up 4
    // x 9 = 36 numbers.
    for (int color = 1; color <= 4; ++color) EXPECT_EQ(richesBoard().getnos({OTHER, color}).size(), 9U);
}

constexpr Spot kSeventeen{STRAIGHT, 17};
constexpr Spot kCyan{OTHER, static_cast<int>(OtherType::CYAN)};

// The chip is what the next click stakes. Limits and status stay at the table's defaults until a
// test sets them.
RichesTable tableWith(double balance, double chip) {
    RichesTable table(balance);
    table.betAmt = chip;
    return table;
}

// The check adds the stake already on the spot to a total that contains it, so raising a spot is
// refused earlier than the new total alone would suggest. The balance of 5000 is large enough to
// play no part.
TEST(RichesTable, AChipOnAStakedSpotRaisesItsRecordAndCountsItsStakeTwiceAgainstTheMaximum) {
    RichesTable table = tableWith(5000, 50);
    table.maxTotalBetLimit = 1000;
    EXPECT_TRUE(table.OnClick(kSeventeen, false).done);
    table.betAmt = 850;
    EXPECT_TRUE(table.OnClick(kCyan, false).done);  // 900 on the table
    table.betAmt = 60;
    // 960 would be within 1000, but 900 + 50 + 60 is not.
    const Verdict raise = table.OnClick(kSeventeen, false);
    EXPECT_FALSE(raise.done);
    EXPECT_EQ(alertOf(raise), "Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!");
    table.betAmt = 10;
    // Now 900 + 50 + 10 = 960 is within 1000. The real total afterwards is only 910, which is what
    // the balance shows.
    EXPECT_TRUE(table.OnClick(kSeventeen, false).done);
    // Three chips were accepted but only two records exist: the last chip raised the first record
    // to 60.
    EXPECT_EQ(table.ledger().records().size(), 2U);
    EXPECT_EQ(table.stakeOn(kSeventeen), 60);
    EXPECT_EQ(table.ledger().balance().dBalance, 5000 - 910);
}

// Causes are piled up so that the newest must win over those still present. The chip of 500 stays
// too dear for the balance of 100 while the wheel turns, and yet the table answers with the wait.
TEST(RichesTable, RefusalsComeInTheirOrder) {
    RichesTable table = tableWith(100, 0);
    EXPECT_EQ(alertOf(table.OnClick(kSeventeen, false)), "Please select a Chip before placing bets!");
    table.betAmt = 500;
    EXPECT_EQ(alertOf(table.OnClick(kSeventeen, false)), "Insufficient Balance To Place Bet");
    table.status.wheelTurns = true;
    EXPECT_EQ(alertOf(table.OnClick(kSeventeen, false)), "Please Wait!");
    // Assigning the whole status also puts wheelTurns back to its default, so the silence comes
    // from closed betting alone.
    table.status = {.bettingOpen = false};
    EXPECT_EQ(alertOf(table.OnClick(kSeventeen, false)), "");
    EXPECT_EQ(alertOf(table.checkSpin()), "");
    // Open again but with nothing staked, the total of 0 is below the minimum of 2.
    table.status = {.bettingOpen = true};
    EXPECT_EQ(alertOf(table.checkSpin()), "Minimum bet amount is: 2");
}

/// Where the table's own order and lines part from the family's.
TEST(RichesTable, ClosedForTheBonusItSaysNothingAndClearWaitsSilentlyForTheRound) {
    RichesTable table = tableWith(1000, 10);
    // Staked while betting is still open, so that the right click further down has a bet it could
    // take off.
    table.OnClick(kSeventeen, false);
    table.ledger().topUp.offer(500);
    table.status.bettingOpen = false;
    // A top-up is pending as well, yet these three stay silent: closed betting is looked at before
    // it.
    for (const Verdict& verdict : {table.OnClick(kCyan, false), table.OnRightClick(kSeventeen), table.DoubleBet()}) {
        EXPECT_FALSE(verdict.done);
        EXPECT_EQ(alertOf(verdict), "");
    }
    // Spin and Clear look at the top-up first.
    EXPECT_EQ(alertOf(table.checkSpin()), "Please Accept Refresh Amount");
    EXPECT_EQ(alertOf(table.ClearAllBet()), "Please Accept Refresh Amount");
    // Accepting the top-up removes the first reason to refuse. Clear still does nothing, now
    // because betting is closed.
    table.RefreshChips();
    EXPECT_FALSE(table.ClearAllBet().done);

    // Open for bets but in the middle of a round: Clear refuses without a word while Double says
    // why.
    table.status = {.bettingOpen = true, .waitsForResult = true, .wheelTurns = true};
    EXPECT_EQ(alertOf(table.ClearAllBet()), "");
    EXPECT_EQ(alertOf(table.DoubleBet()), "Please Wait");
    EXPECT_EQ(table.stakeOn(kSeventeen), 10);
}

// Two stakes of 500 double to 2000. That is refused at a maximum of 2000 and allowed at 2001, so
// the doubled total has to stay below the limit, not just within it.
TEST(RichesTable, DoubleStopsAtATotalThatWouldReachTheTablesMaximum) {
    RichesTable table = tableWith(10000, 500);
    table.maxTotalBetLimit = 2000;
    table.OnClick(kSeventeen, false);
    table.OnClick(kCyan, false);
    EXPECT_EQ(alertOf(table.DoubleBet()), "Double Bet Can't be done, due to Max Bet Limit ");
    EXPECT_EQ(table.totalBet(), 1000);
    table.maxTotalBetLimit = 2001;
    EXPECT_TRUE(table.DoubleBet().done);
    EXPECT_EQ(table.totalBet(), 2000);
}

TEST(RichesTable, DoubleDoublesEachStakeUnlessOneWouldPassItsMaximum) {
    RichesTable table = tableWith(10000, 100);
    table.OnClick(kSeventeen, false);
    table.OnClick(kCyan, false);
    EXPECT_TRUE(table.DoubleBet().done);
    EXPECT_EQ(table.stakeOn(kSeventeen), 200);
    EXPECT_EQ(table.ledger().balance().dBalance, 10000 - 400);

    table.betAmt = 500;
    // Doubling left 200 on this spot, and five chips of 500 make it 2700. Doubled again it would
    // be 5400, too much for one spot.
    for (int chip = 0; chip < 5; ++chip) table.OnClick(kCyan, false);  // 2700 on it
    EXPECT_EQ(alertOf(table.DoubleBet()), "Max Bet limit would be exceeded for one or more bets");
    // One spot over its maximum stops the whole doubling, and the stakes stay as they were.
    EXPECT_EQ(table.stakeOn(kCyan), 2700);
}

TEST(RichesTable, RebetShortOfBalanceClearsTheTableWithoutARefund) {
    RichesTable table = tableWith(100, 50);
    table.OnClick(kSeventeen, false);
    table.OnClick(kCyan, false);
    // A round goes through these three calls in this order, and Rebet is offered only once it is
    // settled.
    table.handOver();
    table.play();
    // The 60 is the new balance, not a win. It is below the 100 that the two old stakes would cost
    // again.
    table.settle(60);  // lost
    EXPECT_TRUE(table.rebetOffered());
    EXPECT_EQ(alertOf(table.OnClick(kSeventeen, false)), "Please click on Rebet button");
    const Verdict rebet = table.Rebet();
    EXPECT_EQ(alertOf(rebet), "Insufficient Balance");
    EXPECT_TRUE(table.ledger().empty());
    // Still 60 and not 160: the stakes belong to a round already lost, so clearing them must not
    // pay them back.
    EXPECT_EQ(table.ledger().balance().total(), 60);
}

// The second argument of OnClick marks a held touch. Two chips of 25 lie on the spot, and a single
// hold takes off all 50; the final 1000 shows that each removal was paid back in full.
TEST(RichesTable, AHeldTouchOrARightClickTakesTheWholeStakeBack) {
    RichesTable table = tableWith(1000, 25);
    table.OnClick(kSeventeen, false);
    table.OnClick(kSeventeen, false);
    EXPECT_TRUE(table.OnClick(kSeventeen, true).done);
    EXPECT_TRUE(table.ledger().empty());
    table.OnClick(kCyan, false);
    EXPECT_TRUE(table.OnRightClick(kCyan).done);
    EXPECT_EQ(table.ledger().balance().dBalance, 1000);
}

}  // namespace

namespace house_test {

using house::Stake;

// A winning stake returns 36 divided by the numbers it covers, its own amount included. For a
// stake of 10 that is 360 on one number, 180 on two, 40 on nine, 30 on twelve and 20 on eighteen.
TEST(RichesHouse, PaysByCoverageAndTheBonusByItsMultiplier) {
    const house::TablePlan plan = house::wheelOfRiches();
    const struct {
        Stake stake;
        house::Outcome outcome;
        double returned;
    } cases[] = {
        {{1, "17", 10}, {"17"}, 360},
        {{1, "17", 10}, {"18"}, 0},
        {{0, "2", 10}, {std::to_string(richesBoard().getnos({OTHER, 2}).front())}, 40},  // cyan
        {{0, "5", 10}, {"0"}, 0},                                                        // 0 is not even
        {{0, "7", 10}, {"18"}, 20},                                                      // 1 to 18
        {{2, "1", 10}, {"4"}, 180},                                                      // 1 and 4
        {{7, "3", 10}, {"25"}, 30},
        {{1, "17", 10}, {"37", 3}, 100},  // the bonus: x10
        {{1, "17", 10}, {"38", 4}, 0},    // the free spins pay
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(plan.game->payout(c.stake, c.outcome), c.returned)
            << c.stake.type << "/" << c.stake.position << " on " << c.outcome.result;
    }
    // A spot may carry 5000 and as little as 2, and 8 is still an outside position while 9 is not.
    EXPECT_TRUE(plan.game->accepts(std::vector<Stake>{{0, "8", 5000}, {1, "0", 2}}));
    EXPECT_FALSE(plan.game->accepts(std::vector<Stake>{{0, "9", 10}}));   // no such spot
    EXPECT_FALSE(plan.game->accepts(std::vector<Stake>{{1, "37", 10}}));  // the bonus is not on the board
    // Two spellings of the same number, each within the maximum on its own. Together they would
    // put 5001 on the 5, so splitting a bet this way must not get it past the limit of 5000.
    EXPECT_FALSE(plan.game->accepts(std::vector<Stake>{{1, "5", 4000}, {1, "05", 1001}}));
}

}  // namespace house_test
}  // namespace casino::number_wheels::riches
