/*
 * Drives a BlackjackTable through whole rounds with no server behind it: small builders make the
 * reply objects, readReply turns them into typed replies, and the table answers with a Step saying
 * what to show or send next. The fixture holds one table per test and wraps the calls expected to
 * succeed. A round goes in a fixed order: stakes, deal, the deal's reply, dealShown, each hand's
 * moves, the final result, dealerShown, finishRound, then rebet. The "shown" calls stand for the
 * end of an animation, and the table holds back its next step or its new balance until they come.
 * The last tests check the reply reader, the dealer's running total and the total check on their
 * own.
 */
#include <gtest/gtest.h>

#include "games/cards/blackjack/rules/table.h"
#include "platform/core/text.h"

namespace casino::cards::blackjack {
namespace {

using Show = Step::Show;
using enum BJAction;

ParamArray actions(std::initializer_list<BJAction> list) {
    return encodeActions(std::vector<BJAction>(list));
}

// Makes one entry of "decksdata". The parameters follow the way a hand is read, cards then total,
// while the encoded struct takes the actions before the total, so the order changes in the call
// below.
ParamValue hand(int position, std::vector<std::string> cards, std::string total, std::initializer_list<BJAction> next,
                BJResult result = BJResult::UNKNOWN) {
    return encodeHand({position, std::move(cards), std::vector<BJAction>(next), std::move(total), result});
}

// The up card and its sum go out as given, with no check that they agree, so a caller that changes
// one must change the other, as the insurance test does with "SA" and "11".
ParamObject dealReply(ParamArray hands, bool insurance = false, std::string upCard = "C9", std::string sum = "9") {
    return {{"status", 100},         {"comment", ""},        {"handid", "4101"},
            {"dealerCard", upCard},  {"dealercardsum", sum}, {"decksdata", std::move(hands)},
            {"insurance", insurance}};
}

// The reply to a hit as it stands. A double's reply needs "betamount", "realchips" and "decksdata"
// as well, which the double test puts in.
ParamObject cardReply(int position, std::string card, std::string total, std::initializer_list<BJAction> next,
                      BJResult result = BJResult::UNKNOWN) {
    return {{"status", 100},
            {"comment", ""},
            {"currentpos", position},
            {"card", card},
            {"cardssum", total},
            {"result", static_cast<int>(result)},
            {"validactions", actions(next)}};
}

// The balance is the full amount after the round, not a change to it. The dealer's sum is fixed at
// 17 to match the default C9 and D8, and does not follow another list of cards.
ParamObject finalReply(double balance, ParamArray hands, std::vector<std::string> dealer = {"C9", "D8"}) {
    return {{"realchips", balance},
            {"dealerCards", ParamArray(dealer.begin(), dealer.end())},
            {"dealercardsum", "17"},
            {"dealerresult", 5},
            {"finalbetposinfo", std::move(hands)}};
}

// The win includes the returned stake: a push on 20 is written as 20, and a win on a stake of 10
// as 20.
ParamValue settled(int position, double win, BJResult result) {
    return ParamObject{{"deckposition", position}, {"winamount", win}, {"result", static_cast<int>(result)}};
}

struct Table : testing::Test {
    // Takes the same two steps for each reply, reading and then applying. A reply that does not
    // read fails the test but does not stop it: the table is left untouched and an empty Step
    // comes back. Tests of unreadable replies therefore call readReply themselves.
    Step reply(std::string_view cmd, const ParamObject& params) {
        const auto read = readReply(cmd, params);
        EXPECT_TRUE(read) << cmd;
        return read ? table.apply(*read) : Step{};
    }
    // Expects the deal to be accepted. A test that wants a refusal calls table.deal itself, since
    // the reason is not passed on from here.
    Request deal() {
        Request request;
        EXPECT_EQ(table.deal(request), std::nullopt);
        return request;
    }
    Request act(BJAction action) {
        Request request;
        EXPECT_EQ(table.act(action, request), std::nullopt);
        return request;
    }
    /// Stakes 10 on spot 3 and 20 on spot 9, dealt and shown.
    Step dealBoth(ParamArray hands = {hand(3, {"H5", "S7"}, "12", {HIT, STAND, DOUBLEDOWN}),
                                      hand(9, {"D10", "C6"}, "16", {HIT, STAND, DOUBLEDOWN})}) {
        // Spot 3 is staked before spot 9, and the tests that use this helper count on hand 3
        // having the first turn.
        table.place(3, 10);
        table.place(9, 20);
        deal();
        EXPECT_EQ(reply("DEAL_RES", dealReply(std::move(hands))).show, Show::Deal);
        return table.dealShown();
    }

    // Tests that need another balance assign a new table over this one before they stake anything.
    BlackjackTable table{1000};
};

TEST_F(Table, AChipKeepsToTheBalanceAndTheSpotMaximum) {
    struct Case {
        double balance;
        double onSpot;
        double chip;
        std::optional<Reason> refused;
    };
    // The spot maximum is 10000 and may be reached exactly: 9950 and a chip of 50 pass, while 9950
    // and 100 would make 10050. A spot that is already full gets a reason of its own, different
    // from that of a raise that goes too far.
    for (const Case& chip :
         {Case{100, 0, 100, std::nullopt}, Case{100, 0, 500, Reason::ChipAboveBalance},
          Case{20000, 9950, 50, std::nullopt}, Case{20000, 9950, 100, Reason::RaisePassesSpotMaximum},
          Case{20000, 10000, 10, Reason::AboveSpotMaximum}}) {
        BlackjackTable fresh{chip.balance};
        // Brings the spot to its starting stake in lumps of at most 1000, so 9950 goes down as
        // nine of 1000 and one of 950.
        for (double left = chip.onSpot; left > 0; left -= std::min(left, 1000.0)) {
            fresh.place(3, std::min(left, 1000.0));
        }
        const double before = fresh.balance();
        // placeChip names no spot and stakes on the selected one, which is 3 on a new table.
        const auto refusal = fresh.placeChip(chip.chip);
        EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, chip.refused) << chip.chip;
        // A refused chip must cost nothing. The balance is compared with the one after the first
        // stakes, for example 10050 for 20000 with 9950 on the spot.
        EXPECT_EQ(fresh.balance(), before - (chip.refused ? 0 : chip.chip));
        EXPECT_EQ(fresh.buttons().clear, !fresh.betsPlaced().empty() && chip.refused != Reason::ChipAboveBalance);
    }
}

TEST_F(Table, TheDealChecksTheTableAndEachLiveSpotAndSendsTheSpotsInTheOrderFirstStaked) {
    struct Case {
        double onThree;
        double onNine;
        std::optional<Reason> refused;
    };
    // In the second case the total of 25 is enough, but spot 3 holds 5 and one weak spot refuses
    // the whole deal. In the third the empty spots are not checked as spots, so the refusal is
    // about the total.
    for (const Case& stakes :
         {Case{10, 0, std::nullopt}, Case{5, 20, Reason::BelowSpotMinimum}, Case{0, 0, Reason::BelowMinimumTotal}}) {
        BlackjackTable fresh{1000};
        if (stakes.onThree > 0) fresh.place(3, stakes.onThree);
        if (stakes.onNine > 0) fresh.place(9, stakes.onNine);
        Request request;
        const auto refusal = fresh.deal(request);
        EXPECT_EQ(refusal ? std::optional(refusal->reason) : std::nullopt, stakes.refused);
        if (refusal) {
            // The spot's minimum and the table's minimum total are both 10 here, so one check
            // serves both refusals.
            EXPECT_EQ(refusal->limit, 10);
        }
    }
    // The later 5 joins the 20 on spot 9, which keeps its first place in the order. The deal
    // therefore sends two entries, with 9 first at 25, not three.
    table.place(9, 20);
    table.place(3, 10);
    table.place(9, 5);
    const Request request = deal();
    EXPECT_EQ(request.cmd, "DEAL");
    EXPECT_EQ(decodeDeal(request.params)->size(), 2u);
    EXPECT_EQ(decodeDeal(request.params)->front().position, 9);
    EXPECT_EQ(decodeDeal(request.params)->front().amount, 25);
    // From the moment the deal is requested, before any reply, the spots take no more stakes.
    EXPECT_EQ(table.place(3, 10)->reason, Reason::RoundRunning);
}

TEST_F(Table, StakesComeOffLastFirstAndClearTakesTheLatestUntilNoneIsLeft) {
    table.placeChip(10);
    table.select(9);
    table.placeChip(50);
    table.select(3);
    table.placeChip(20);
    // Takes back the 20, the last chip on spot 3, though the stakes were laid on 3, 9 and 3 in
    // turn. That leaves 10 and 50 on the table and 940 in the balance.
    table.removeLast(3);
    EXPECT_EQ(table.stakeOn(3), 10);
    EXPECT_EQ(table.balance(), 940);
    // Works across the spots: the newest stake left is the 50 on 9, and the next call takes the 10
    // on 3.
    table.removeLatest();
    EXPECT_EQ(table.stakeOn(9), 0);
    EXPECT_TRUE(table.buttons().clear);
    table.removeLatest();
    EXPECT_EQ(table.balance(), 1000);
    EXPECT_TRUE(table.betsPlaced().empty());
    EXPECT_FALSE(table.buttons().clear || table.buttons().deal);
}

TEST_F(Table, ARoundWalksTheHandsInTurnSettlesByTheServerAndOffersTheStakesAgain) {
    const Step first = dealBoth();
    // Position 15 is the dealer's and stands in the list beside the player's hands.
    EXPECT_EQ(table.inPlay(), (std::vector<int>{15, 3, 9}));
    EXPECT_EQ(first.show, Show::Buttons);
    EXPECT_EQ(first.position, 3);
    EXPECT_EQ(act(HIT).params, encodePosition(3));
    // The cards 5, 7 and 9 make 21. The reply still offers HIT and STAND, and the table has to
    // drop them.
    EXPECT_EQ(reply("HIT_RES", cardReply(3, "C9", "21", {HIT, STAND})).show, Show::Card);
    EXPECT_TRUE(table.hand(3).actions.empty());  // a 21 stands by itself
    // With hand 3 done, the end of the card's animation moves the turn on, and the table asks the
    // server for the actions of hand 9.
    const Step next = table.cardShown();
    EXPECT_EQ(next.send->cmd, "GETACTIONS");
    EXPECT_EQ(next.send->params, encodePosition(9));
    EXPECT_EQ(reply("GETACTIONS_RES", {{"validactions", actions({HIT, STAND, NONE})}}).position, 9);
    act(STAND);
    const Step last = reply("STAND_RES", {{"status", 100}, {"comment", ""}});
    // After the last hand the same request goes out with position -1, since no hand is left to
    // play.
    EXPECT_EQ(last.send->params, encodePosition(-1));
    EXPECT_EQ(reply("FINAL", finalReply(990, {settled(3, 20, BJResult::WIN), settled(9, 0, BJResult::LOOSE)})).show,
              Show::Dealer);
    EXPECT_EQ(table.hand(15).cards, (std::vector<std::string>{"C9", "D8"}));
    // The balance becomes the 990 the server sent. It agrees with the stakes: 1000 less 30, plus
    // the win of 20 on spot 3.
    const RoundEnd end = table.dealerShown();
    EXPECT_EQ(table.balance(), 990);
    EXPECT_EQ(end.win, 20);
    EXPECT_EQ(end.staked, 30);
    EXPECT_EQ(table.finishRound(), std::nullopt);
    EXPECT_TRUE(table.rebetWaits() && table.buttons().rebet);
    // While the old stakes wait for Rebet, new ones are refused. Otherwise the two could mix on
    // one spot.
    EXPECT_EQ(table.place(3, 10)->reason, Reason::RebetWaiting);
    table.rebet();
    EXPECT_EQ(table.stakesOn(3), std::vector<double>{10});
    EXPECT_EQ(table.stakesOn(9), std::vector<double>{20});
    // Rebet pays for the stakes anew: 990 less 10 and 20.
    EXPECT_EQ(table.balance(), 960);
    EXPECT_TRUE(table.buttons().deal);
}

TEST_F(Table, TheRoundsStakesStayUntilTheirHandsAreCollectedAndItsBalanceWaitsForTheDealersCards) {
    table.place(3, 10);
    table.place(9, 20);
    EXPECT_EQ(table.audit().unsentStakes, 30);
    EXPECT_EQ(table.audit().balance, 970);
    deal();
    // Once sent, the stakes are no longer counted as unsent, though they still lie on their spots.
    EXPECT_EQ(table.audit().unsentStakes, 0);
    EXPECT_TRUE(table.audit().awaitsResult);
    reply("DEAL_RES", dealReply({hand(3, {"H5", "S7"}, "12", {HIT, STAND}), hand(9, {"D10", "C6"}, "16", {STAND})}));
    EXPECT_EQ(table.dealShown().show, Show::Buttons);
    EXPECT_FALSE(table.audit().awaitsResult);  // the player's turn
    act(STAND);
    EXPECT_TRUE(table.audit().awaitsResult);
    reply("STAND_RES", {{"status", 100}, {"comment", ""}});
    reply("GETACTIONS_RES", {{"validactions", actions({STAND})}});
    act(STAND);
    reply("STAND_RES", {{"status", 100}, {"comment", ""}});
    reply("FINAL", finalReply(1010, {settled(3, 20, BJResult::WIN), settled(9, 20, BJResult::PUSH)}));
    // The result of 1010 has been read but must not show yet, as it would give the outcome away
    // before the dealer's cards are seen.
    EXPECT_EQ(table.balance(), 970);
    table.dealerShown();
    EXPECT_EQ(table.balance(), 1010);
    // Takes the stake off this spot alone. The round's total stays at 30 until finishRound, so the
    // hands can be collected one after another without the total changing.
    table.resetHand(3);
    EXPECT_EQ(table.stakeOn(3), 0);
    EXPECT_EQ(table.stakeOn(9), 20);
    EXPECT_EQ(table.totalBetPlaced(), 30);
    table.resetHand(9);
    EXPECT_EQ(table.finishRound(), std::nullopt);
    EXPECT_EQ(table.totalBetPlaced(), 0);
    EXPECT_EQ(table.audit().balance, 1010);
    // A hand's reset that ends once the table has opened again leaves the stakes that Rebet puts back.
    table.resetHand(3);
    table.rebet();
    EXPECT_EQ(table.stakeOn(3), 10);
    EXPECT_EQ(table.stakeOn(9), 20);
}

TEST_F(Table, ARebetAsLargeAsTheBalanceIsForgotten) {
    // The stakes take all 30, and two pushes bring back exactly 30. A rebet of 30 against that
    // balance is refused: the balance has to be larger than the stakes, not just equal to them.
    table = BlackjackTable(30);
    dealBoth();
    act(STAND);
    reply("STAND_RES", {{"status", 100}, {"comment", ""}});
    reply("GETACTIONS_RES", {{"validactions", actions({STAND})}});
    act(STAND);
    reply("STAND_RES", {{"status", 100}, {"comment", ""}});
    reply("FINAL", finalReply(30, {settled(3, 10, BJResult::PUSH), settled(9, 20, BJResult::PUSH)}));
    table.dealerShown();
    EXPECT_EQ(table.finishRound()->reason, Reason::ShortOfRebet);
    EXPECT_FALSE(table.rebetWaits());
    EXPECT_TRUE(table.hand(3).rebet.empty() && table.hand(9).rebet.empty());
    // With the rebet forgotten, the spots are open at once and no call to rebet is needed first.
    EXPECT_EQ(table.place(3, 10), std::nullopt);
}

TEST_F(Table, AResultIsHeldOnlyWhileTheDealIsShown) {
    const ParamArray naturals{hand(3, {"HA", "SK"}, "21", {}, BJResult::BLACKJACK)};
    table.place(3, 10);
    deal();
    reply("DEAL_RES", dealReply(naturals));
    // The result arrives before dealShown, so it is kept and shows nothing. The dealShown below
    // then brings it out as the dealer's step.
    EXPECT_EQ(reply("FINAL", finalReply(1015, {settled(3, 25, BJResult::BLACKJACK)})).show, Show::Nothing);
    EXPECT_EQ(table.dealShown().show, Show::Dealer);

    table.dealerShown();
    // finishRound opens the table again, and the rebet and second deal below depend on it. The
    // balance goes from 1015 to 1005 with the stake, then to 1030 with the win of 25.
    table.finishRound();
    table.rebet();
    deal();
    reply("DEAL_RES", dealReply(naturals));
    EXPECT_EQ(table.dealShown().show, Show::Nothing);
    // Coming after the deal was shown, it is handled at once, or the table would wait for ever.
    EXPECT_EQ(reply("FINAL", finalReply(1030, {settled(3, 25, BJResult::BLACKJACK)})).show, Show::Dealer);
    table.dealerShown();
    EXPECT_EQ(table.balance(), 1030);
}

TEST_F(Table, InsuranceIsAskedHandByHandAndRefusedByItselfWhenTheBalanceIsShort) {
    // The stakes of 20 and 10 leave 9. Insurance costs half a hand's stake, so hand 3 would need
    // 10, which is too much, and hand 9 needs 5, which can be paid.
    table = BlackjackTable(39);
    table.place(3, 20);
    table.place(9, 10);
    deal();
    reply("DEAL_RES", dealReply({hand(3, {"H5", "S7"}, "12", {HIT, STAND, INSURANCE}),
                                 hand(9, {"D10", "C6"}, "16", {HIT, STAND, INSURANCE})},
                                true, "SA", "11"));
    EXPECT_EQ(table.balance(), 9);
    const Step first = table.dealShown();
    // The player is not asked about hand 3: the table sends the "no" itself, and waits for that
    // reply before it turns to hand 9.
    EXPECT_EQ(first.send->params, encodeInsurance(3, false));
    const Step second = reply("INSURANCE_RES", {{"status", 100}, {"comment", ""}, {"insuranceAmount", 0.0}});
    EXPECT_EQ(second.show, Show::Insurance);
    EXPECT_EQ(second.position, 9);
    EXPECT_EQ(table.insure(true).params, encodeInsurance(9, true));
    EXPECT_EQ(reply("INSURANCE_RES", {{"status", 100}, {"comment", ""}, {"insuranceAmount", 5.0}}).show, Show::Nothing);
    // The 5 leaves the balance when the reply confirms it and joins the total: 20, 10 and 5 make
    // 35.
    EXPECT_EQ(table.balance(), 4);
    EXPECT_EQ(table.totalBetPlaced(), 35);
    EXPECT_EQ(table.phase(), Phase::AwaitingPlay);
    // Play does not start with the last insurance reply. "NOBJ" opens it, and the turn goes to
    // hand 3, the first one staked.
    EXPECT_EQ(reply("NOBJ", {}).position, 3);
}

TEST_F(Table, DoubleAndSplitNeedTheHandsStakeAndRaiseIt) {
    // Stakes of 10 and 20, then a split of the 10.
    const auto splitWith = [&](double balance) {
        table = BlackjackTable(balance);
        dealBoth({hand(3, {"H8", "S8"}, "16", {HIT, STAND, DOUBLEDOWN, SPLIT}),
                  hand(9, {"D10", "C6"}, "16", {HIT, STAND, DOUBLEDOWN})});
        act(SPLIT);
        // The reply must agree with the table's own sums: 30 was staked and the split adds 10, so
        // the balance is the starting one less 40.
        const ParamObject split{{"status", 100},
                                {"comment", ""},
                                {"realchips", balance - 40},
                                {"betamount", 10.0},
                                {"decksdata", ParamArray{hand(3, {"H8", "C3"}, "11", {HIT, STAND, DOUBLEDOWN}),
                                                         hand(4, {"S8", "DK"}, "18", {HIT, STAND})}}};
        EXPECT_EQ(reply("SPLIT_RES", split).show, Show::Split);
    };
    splitWith(45);
    // The new hand 4 is added at the end of this list, though its turn comes straight after hand
    // 3.
    EXPECT_EQ(table.inPlay(), (std::vector<int>{15, 3, 9, 4}));
    EXPECT_EQ(table.stakeOn(4), 10);
    EXPECT_EQ(table.balance(), 5);
    EXPECT_EQ(table.cardShown().show, Show::Buttons);
    Request request;
    // The table has 5 left and the double needs 10. The call goes to the table directly because
    // the act helper expects no refusal, and the phase must stay on the turn so that another move
    // can be chosen.
    EXPECT_EQ(table.act(DOUBLEDOWN, request)->reason, Reason::ShortOfBalance);
    EXPECT_EQ(table.phase(), Phase::OnTurn);

    splitWith(65);
    EXPECT_EQ(table.cardShown().show, Show::Buttons);
    EXPECT_EQ(table.balance(), 25);
    act(DOUBLEDOWN);
    ParamObject doubled = cardReply(3, "D9", "20", {});
    doubled.put("betamount", 10.0).put("realchips", 15.0).put("decksdata", ParamArray{});
    EXPECT_EQ(reply("DOUBLE_RES", doubled).show, Show::Card);
    // The double is kept as a second stake beside the first, not added into it. The total is then
    // 20 on hand 3, 20 on hand 9 and 10 on hand 4, which makes 50.
    EXPECT_EQ(table.stakesOn(3), (std::vector<double>{10, 10}));
    EXPECT_EQ(table.balance(), 15);
    EXPECT_EQ(table.totalBetPlaced(), 50);
    // The split hand plays next, before 9.
    EXPECT_EQ(table.cardShown().send->params, encodePosition(4));
}

TEST_F(Table, ARefusalGivesThePlayerBackWhatWasAsked) {
    table.place(3, 10);
    deal();
    // The refused deal leaves the stake of 10 on its spot and paid for, so the balance stays at
    // 990 and Deal and Clear both work again.
    EXPECT_EQ(reply("DEAL_RES", {{"status", 101}, {"comment", "Invalid Bet"}}).show, Show::Reopen);
    EXPECT_EQ(table.balance(), 990);
    EXPECT_TRUE(table.buttons().deal && table.buttons().clear);
    EXPECT_EQ(table.place(3, 10), std::nullopt);
    deal();
    // The stakes for Rebet are those of the deal just sent, including the chip added after the
    // refusal.
    EXPECT_EQ(table.hand(3).rebet, (std::vector<double>{10, 10}));
    reply("DEAL_RES", dealReply({hand(3, {"H5", "S7"}, "12", {HIT, STAND})}));
    table.dealShown();
    act(HIT);
    // The refused hit gives the same hand its buttons back. The command comes in small letters
    // here and is still recognised.
    const Step restored = reply("hit_res", {{"status", 102}, {"comment", "later"}});
    EXPECT_EQ(restored.show, Show::Buttons);
    EXPECT_EQ(restored.position, 3);
}

TEST_F(Table, RepliesOutOfTurnDealNoCard) {
    table.place(3, 10);
    // No deal has been made, so the card is set aside and noted in dropped() instead of reaching a
    // hand.
    EXPECT_EQ(reply("HIT_RES", cardReply(3, "C9", "19", {})).show, Show::Nothing);
    EXPECT_FALSE(table.dropped().empty());
    deal();
    // A hand on a spot that holds no stake is no hand of this player's.
    reply("DEAL_RES", dealReply({hand(3, {"H5", "S7"}, "12", {HIT, STAND}), hand(6, {"H2", "S2"}, "4", {HIT})}));
    EXPECT_EQ(table.inPlay(), (std::vector<int>{15, 3}));
    table.dealShown();
    act(HIT);
    // Spot 3 has asked for a card, so one for spot 9 is ignored. The ignored replies must not use
    // up the wait either, which the last line shows: the right card for 3 still lands.
    EXPECT_EQ(reply("HIT_RES", cardReply(9, "C9", "19", {})).show, Show::Nothing);
    EXPECT_TRUE(table.hand(9).cards.empty());
    EXPECT_EQ(reply("GETACTIONS_RES", {{"validactions", actions({HIT})}}).show, Show::Nothing);
    EXPECT_EQ(reply("HIT_RES", cardReply(3, "C9", "21", {})).show, Show::Card);
}

TEST(Replies, OnlyAReplyThatReadsWholeComesThrough) {
    const ParamObject good = dealReply({hand(3, {"H5", "S10"}, "15", {HIT, NONE, STAND})});
    const auto read = readReply("deal_res", good);
    ASSERT_TRUE(read && std::holds_alternative<DealReply>(*read));
    // NONE is an empty entry in the list of actions and is left out, while the others keep their
    // order.
    EXPECT_EQ(std::get<DealReply>(*read).hands.front().actions, (std::vector<BJAction>{HIT, STAND}));

    struct Case {
        const char* what;
        ParamObject params;
    };
    ParamObject noHandId = good;
    noHandId.remove("handid");
    // Each entry spoils one thing in a deal that would otherwise read, so a reply passes or fails
    // as a whole. Place 15 belongs to the dealer and 16 is off the table, so both fail as a
    // player's hand.
    const std::vector<Case> bad{
        {"a missing key", noHandId},
        {"an unknown card", dealReply({hand(3, {"H5", "S1"}, "6", {HIT})})},
        {"a hole card for a face", dealReply({hand(3, {"H5", "emptyrb"}, "5", {HIT})})},
        {"a place beyond the table", dealReply({hand(16, {"H5", "S7"}, "12", {HIT})})},
        {"the dealer among the player's", dealReply({hand(15, {"H5", "S7"}, "12", {HIT})})},
        {"a place twice", dealReply({hand(3, {"H5", "S7"}, "12", {HIT}), hand(3, {"H2", "S7"}, "9", {HIT})})},
        {"a sum that is no number", dealReply({}, false, "C9", "nine")},
    };
    for (const Case& reply : bad) EXPECT_FALSE(readReply("DEAL_RES", reply.params)) << reply.what;
    EXPECT_FALSE(readReply("FINAL", finalReply(10, {settled(20, 5, BJResult::WIN)})));
    EXPECT_FALSE(readReply("FINAL", finalReply(-1, {})));
    EXPECT_FALSE(readReply("HIT_RES", cardReply(3, "ZZ", "12", {})));
    EXPECT_FALSE(readReply("SOMETHING", good));
    // A refusal needs none of the fields of a real split reply. Its command is given back in
    // capitals, whatever case it came in.
    const auto refused = readReply("Split_Res", {{"status", 7}, {"comment", "no"}});
    ASSERT_TRUE(refused && std::holds_alternative<Refused>(*refused));
    EXPECT_EQ(std::get<Refused>(*refused).cmd, "SPLIT_RES");
    // A status that cannot be read refuses nothing: the deal is read on.
    for (const ParamValue& status : {ParamValue("abc"), ParamValue(100.5), ParamValue("101")}) {
        // A number of 101 refuses a deal, but the text "101" does not count as a status, so this
        // deal still comes through as a DealReply.
        ParamObject deal = good;
        deal.put("status", status);
        const auto read = readReply("DEAL_RES", deal);
        EXPECT_TRUE(read && std::holds_alternative<DealReply>(*read)) << toJson(deal);
    }
}

TEST(RunningTotal, EachAceComesDownOnceAsTheDealersCardsLand) {
    struct Case {
        const char* upCard;
        int sum;
        std::vector<std::string> draws;
        std::vector<int> totals;
    };
    // With the ace of clubs at 11, a 5 makes 16. The king would make 26, so the ace drops to 1 and
    // it stays 16. The queen then gives 26, with no ace left to lower. With a 9 and two aces, 20
    // becomes 31 and drops to 21, and the 10 brings down the second ace. An unknown card such as
    // "xx" adds nothing.
    for (const Case& dealer :
         {Case{"CA", 11, {"D5", "SK", "HQ"}, {16, 16, 26}}, Case{"HA", 11, {"S6", "DK"}, {17, 17}},
          Case{"C9", 9, {"DA", "SA", "H10"}, {20, 21, 21}}, Case{"C9", 9, {"xx", "S5"}, {9, 14}}}) {
        RunningTotal total;
        // The up card goes in with its sum, because 11 alone does not tell that an ace is in it
        // which can still come down.
        total.start(dealer.sum, dealer.upCard);
        std::vector<int> shown;
        for (const std::string& card : dealer.draws) shown.push_back(total.add(card));
        EXPECT_EQ(shown, dealer.totals) << dealer.upCard << " " << dealer.draws.front();
    }
}

// A total is shown only when the cards can make it: the hard count, or with an ace the soft one too.
TEST(RunningTotal, ATotalFitsOnlyWhatItsCardsCanMake) {
    struct Case {
        const char* total;
        std::vector<std::string> cards;
        bool fits;
    };
    // An ace and a 6 fit 7 or 17. Two aces fit 12 but not 22, since at most one can count as 11. A
    // hidden card adds nothing, so an ace beside it fits 11 and not 21. The text must be a plain
    // whole number: spaces around it pass, "12.0" does not.
    for (const Case& hand :
         {Case{"12", {"H5", "C7"}, true}, Case{" 12 ", {"H5", "C7"}, true}, Case{"-5", {"H5", "C7"}, false},
          Case{"22", {"H5", "C7"}, false}, Case{"1e308", {"H5", "C7"}, false}, Case{"", {"H5", "C7"}, false},
          Case{"12.0", {"H5", "C7"}, false}, Case{"7", {"HA", "S6"}, true}, Case{"17", {"HA", "S6"}, true},
          Case{"27", {"HA", "S6"}, false}, Case{"12", {"HA", "SA"}, true}, Case{"22", {"HA", "SA"}, false},
          Case{"20", {"HK", "D10"}, true}, Case{"11", {"SA", "emptyrb"}, true}, Case{"21", {"SA", "emptyrb"}, false},
          Case{"0", {}, true}}) {
        EXPECT_EQ(totalFits(hand.total, hand.cards), hand.fits) << hand.total << " over " << join(hand.cards, ",");
    }
}

TEST_F(Table, ATopUpWaitsForRefreshAndIsRefusedDuringARound) {
    EXPECT_TRUE(table.offerTopUp(100));
    // A second offer adds to the first instead of replacing it: 1000 with 100 and 50 makes 1150
    // once accepted.
    EXPECT_TRUE(table.offerTopUp(50));
    EXPECT_EQ(table.placeChip(10)->reason, Reason::TopUpWaits);
    table.acceptTopUp();
    EXPECT_EQ(table.balance(), 1150);
    table.place(3, 10);
    deal();
    // An offer during a round is turned down and not kept for later, so none is waiting
    // afterwards.
    EXPECT_FALSE(table.offerTopUp(100));
    EXPECT_FALSE(table.topUpWaits());
}

}  // namespace
}  // namespace casino::cards::blackjack
