// The practice house's card slot: its payout table, what a spin deals and pays, and the spins it refuses.
#include <gmock/gmock.h>

#include <span>

#include "games/bingo_slot/slot/rules/hands.h"
#include "games/bingo_slot/slot/rules/messages.h"
#include "house/tables/card_slot.h"

namespace casino::house {
namespace {

namespace slot = bingo_slot::slot;

// The fixture seats one player with 10000 at the slot and keeps two records of each spin: `sent`
// holds every message as its command and params, and `settlements` holds what the floor reports. A
// test can so hold the reply, the balance and the settlement of one spin against each other.
class SlotHouse : public testing::Test {
protected:
    // Members are built in the order they are declared, so `floor` exists before makeTable takes
    // it, and both records exist before the lambdas below can write to them. Keep `table` after
    // `floor` when moving members.
    SlotHouse() : table(makeTable("ThreeReelSlots", cardSlot(), floor)) {
        account.balance = 10000;
        // The line is set before the player joins, so whatever the table says on joining lands in
        // `sent` too.
        account.line = [this](const ParamObject& message) {
            sent.push_back({message.getString("cmd"), message.getObject("params")});
        };
        table->join(account);
        settled = floor.settled.connect(
            [this](const std::string&, const Settlement& settlement) { settlements.push_back(settlement); });
    }

    // Sends the spin and hands back the params of the newest message, which the tests take to be
    // its reply. The reference points into `sent`: the next message may move the vector's storage,
    // so read the reply before spinning again.
    const ParamObject& spin(ParamObject params) {
        table->command(account, "MD", params);
        return sent.back().second;
    }

    Floor floor{Random(5)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<std::pair<std::string, ParamObject>> sent;
    std::vector<Settlement> settlements;
    Handle settled;
};

TEST_F(SlotHouse, TellsThePayOfEachOfTheTwentyHands) {
    table->command(account, "PAYOUTDETAILS_REQ", {});
    ASSERT_EQ(sent.back().first, "PAYOUTDETAILS");
    const ParamObject& payouts = sent.back().second;
    // The count is checked as well as the values, so that an entry too many or too few shows up on
    // its own and not only through what readPayouts makes of the list.
    ASSERT_EQ(payouts.entries().size(), slot::kHandCount);
    // The expected list is built from kHands in its own order, so a changed pay needs no second
    // edit here, while a reordered reply fails.
    EXPECT_EQ(*slot::readPayouts(payouts), [] {
        std::vector<int> pays;
        for (const slot::Hand& hand : slot::kHands) pays.push_back(hand.practicePays);
        return pays;
    }());
}

TEST_F(SlotHouse, EachSpinDealsThreeCardsAndPaysTheirBestHandTimesTheStake) {
    int wins = 0;
    // At 10 a spin, 400 spins cost at most 4000 of the 10000, so no spin is refused for want of
    // balance.
    for (int round = 0; round < 400; ++round) {
        const double before = account.balance;
        const ParamObject& reply = spin(slot::encodeSpin(10));
        const auto result = slot::readSlotResult(reply);
        ASSERT_TRUE(result);
        // The hand is worked out again from the cards in the reply, so the win, the highlight and
        // the balance are all judged by what was dealt. No hand means a win of 0 and an empty
        // highlight. A hand that pays 2, for example, returns 20 and leaves the balance 10 higher.
        const auto hand = slot::bestHand(result->cards);
        const double pays = hand ? 10.0 * slot::kHands[hand->hand].practicePays : 0;
        EXPECT_EQ(result->winAmt, pays);
        EXPECT_EQ(result->highlight, hand ? hand->highlight : "");
        EXPECT_EQ(account.balance, before - 10 + pays);
        // The reply carries the hand id as text and the settlement carries it as a number, hence
        // the conversion.
        EXPECT_EQ(result->handId, std::to_string(settlements.back().handId));
        EXPECT_EQ(settlements.back().staked, 10);
        wins += pays > 0;
    }
    // A pair or better comes in about a third of the deals.
    EXPECT_GT(wins, 80);
    // The bounds are 20% and 50% of the 400 spins, wide enough around a third to catch only a deal
    // that is plainly off.
    EXPECT_LT(wins, 200);
}

// Of every deal of three full decks, the pays come to what the rules window says the slot pays back.
TEST(SlotHands, PayBackWhatTheRulesWindowSaysOverEveryDeal) {
    // Each reel runs through all faces on its own, so the same face may come up two or three times
    // in a deal. Every deal counts once, and the mean pay for a stake of 1 is the share paid back.
    const std::span<const CardCode> faces = allFaces();
    double returned = 0;
    double deals = 0;
    for (const CardCode& first : faces) {
        for (const CardCode& second : faces) {
            for (const CardCode& third : faces) {
                const auto hand = slot::bestHand({first, second, third});
                returned += hand ? slot::kHands[hand->hand].practicePays : 0;
                ++deals;
            }
        }
    }
    EXPECT_DOUBLE_EQ(returned / deals, slot::kPracticeReturn.least);
    EXPECT_EQ(slot::kPracticeReturn.least, slot::kPracticeReturn.most);
}

TEST_F(SlotHouse, RefusesASpinOutsideTheLimitsOrTheBalanceAndChargesNothing) {
    // With 500 in hand, the stake of 501 is within the table's limit of 10000 and can fail only on
    // the balance. The other spins carry stakes of 0.5 and 0, an empty list, an object where the
    // list belongs, and no "MDOS" at all.
    account.balance = 500;
    for (const ParamObject& bad :
         {slot::encodeSpin(501), slot::encodeSpin(0.5), slot::encodeSpin(0), ParamObject{{"MDOS", ParamArray{}}},
          ParamObject{{"MDOS", ParamObject{{"totalbet", 10}}}}, ParamObject{}}) {
        const ParamObject& reply = spin(bad);
        EXPECT_FALSE(slot::readSlotResult(reply));
        EXPECT_EQ(reply.getString("comment"), "Invalid Bet");
    }
    // The balance now covers both stakes, so 10001 is refused for the limit alone and 10000 shows
    // that the limit itself is still allowed.
    account.balance = 20000;
    EXPECT_FALSE(slot::readSlotResult(spin(slot::encodeSpin(10001))));
    EXPECT_TRUE(slot::readSlotResult(spin(slot::encodeSpin(10000))));
    // The one settlement belongs to the spin of 10000; the seven refused spins left none.
    EXPECT_EQ(settlements.size(), 1);
}

}  // namespace
}  // namespace casino::house
