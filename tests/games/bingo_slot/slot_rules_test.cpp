// The card slot's hands, its wire and its stake, without a scene.
#include <gmock/gmock.h>

#include <cmath>

#include "games/bingo_slot/slot/rules/hands.h"
#include "games/bingo_slot/slot/rules/messages.h"
#include "games/bingo_slot/slot/rules/slot_stake.h"
#include "games/bingo_slot/slot/scene/reels.h"

namespace casino::bingo_slot::slot {
namespace {

using testing::ElementsAre;

// The codes are suit first, then rank, and must be valid, since what read returns is dereferenced
// unchecked.
Deal deal(std::string_view a, std::string_view b, std::string_view c) {
    return {*CardCode::read(a), *CardCode::read(b), *CardCode::read(c)};
}

// A trio of one and the same card has the plain key, one of mixed suits the _IMPURE key. The order
// dealt does not matter: J, K, Q is a straight up to the king. The ace counts low in A-2-3 and
// high in A-K-Q, but K-A-2 is no hand. The highlight gives the positions of the winning cards, so
// a pair around an odd middle card is "0-2".
TEST(SlotHands, TheBestHandOfThreeCardsNamesItsKeyAndItsWinningCards) {
    const struct {
        Deal cards;
        std::string_view key;  ///< empty: no hand
        std::string_view highlight;
    } cases[] = {
        {deal("SA", "SA", "SA"), "Trio-ACES", "0-1-2"},
        {deal("HA", "SA", "DA"), "Trio-ACES_IMPURE", "0-1-2"},
        {deal("C7", "C7", "C7"), "Trio-TENTOSEVENS", "0-1-2"},
        {deal("CT", "H9", "S3"), "", ""},
        {deal("D2", "H2", "S2"), "Trio-SIXESTOTWOS_IMPURE", "0-1-2"},
        {deal("HQ", "HA", "HK"), "RoyalFlush", "0-1-2"},
        {deal("SJ", "SK", "SQ"), "StrtFlush_King", "0-1-2"},
        {deal("D3", "DA", "D2"), "StrtFlush_Rest", "0-1-2"},
        {deal("CA", "HK", "SQ"), "STRT-AKQ", "0-1-2"},
        {deal("CJ", "HQ", "SK"), "STRT-KQJ", "0-1-2"},
        {deal("C4", "H5", "S6"), "STRT-REST", "0-1-2"},
        {deal("CK", "HA", "S2"), "", ""},
        {deal("C4", "C9", "CK"), "Color", "0-1-2"},
        {deal("C4", "H4", "SK"), "Pair", "0-1"},
        {deal("C4", "HK", "SK"), "Pair", "1-2"},
        {deal("HK", "C4", "SK"), "Pair", "0-2"},
        {deal("HK", "C4", "S9"), "", ""},
    };
    for (const auto& [cards, key, highlight] : cases) {
        SCOPED_TRACE(cards[0].text() + cards[1].text() + cards[2].text());
        const auto hand = bestHand(cards);
        ASSERT_EQ(hand.has_value(), !key.empty());
        // The assertion above has settled that both agree on there being no hand; what follows may
        // only read one that exists.
        if (!hand) continue;
        EXPECT_EQ(kHands[hand->hand].key, key);
        EXPECT_EQ(hand->highlight, highlight);
    }
}

// Only the listed spellings count: "2-1" names the same cards as "1-2" but is treated like an
// empty highlight, which raises cards 0 and 2 without a border.
TEST(SlotHands, AHighlightRaisesAndBordersItsCardsAndAnyOtherRaisesTheOuterTwoUnbordered) {
    const struct {
        std::string_view highlight;
        std::vector<int> raised;
        std::vector<int> bordered;
    } cases[] = {{"0-1-2", {0, 1, 2}, {0, 1, 2}}, {"0-1", {0, 1}, {0, 1}}, {"1-2", {1, 2}, {1, 2}},
                 {"0-2", {0, 2}, {0, 2}},         {"", {0, 2}, {}},        {"2-1", {0, 2}, {}}};
    for (const auto& [highlight, raised, bordered] : cases) {
        EXPECT_EQ(raisedCards(highlight), raised) << highlight;
        EXPECT_EQ(borderedCards(highlight), bordered) << highlight;
    }
}

// Both arguments are ParamValue and not string and double, so that a test can put a value of the
// wrong type on the wire.
ParamObject reply(ParamValue slots, ParamValue winamt = 25.0) {
    return {{"slots", std::move(slots)}, {"handid", "4101"}, {"highlight", "0-1"}, {"winamt", std::move(winamt)}};
}

TEST(SlotMessages, AResultIsReadWholeOrNotAtAll) {
    const auto good = readSlotResult(reply("CA`D5`HT"));
    ASSERT_TRUE(good);
    EXPECT_THAT(good->slots, ElementsAre("CA", "D5", "HT"));
    EXPECT_EQ(good->cards[2], CardCode::face(Suit::Heart, Rank::Ten));
    EXPECT_EQ(good->winAmt, 25);
    // What the encoder writes, the reader must take back.
    EXPECT_EQ(readSlotResult(encodeSlotResult(*good))->slots, good->slots);

    int index = 0;
    // In turn: too few or too many cards, a ten written as 10, rank before suit, an unknown suit,
    // lower case, a separator at the end, none at all, an empty text, a number for the cards, then
    // a win that is text, negative or not a number. One bad part refuses the whole result.
    for (const ParamObject& bad :
         {reply("CA`D5"), reply("CA`D5`HT`S2"), reply("CA`D5`H10"), reply("AC`D5`HT"), reply("CA`D5`XT"),
          reply("CA`D5`ht"), reply("CA`D5`xx"), reply("CA`D5`HT`"), reply("CAD5HT"), reply(""), reply(7),
          reply("CA`D5`HT", "25"), reply("CA`D5`HT", -1.0), reply("CA`D5`HT", std::nan(""))}) {
        EXPECT_FALSE(readSlotResult(bad)) << index++;
    }
    ParamObject noHand = reply("CA`D5`HT");
    noHand.remove("handid");
    EXPECT_FALSE(readSlotResult(noHand));
}

TEST(SlotMessages, ThePayoutsAreReadForAsManyHandsAsTheReplyHasKeys) {
    ParamObject all;
    // Each hand gets its place in the table plus one, so the value at index 19 must be 20.
    for (std::size_t i = 0; i < kHandCount; ++i) all.put(kHands[i].key, static_cast<int>(i) + 1);
    EXPECT_EQ(readPayouts(all)->size(), kHandCount);
    EXPECT_EQ(readPayouts(all)->at(19), 20);

    // The values are fetched by key, so their order in the reply does not matter, only their number.
    EXPECT_THAT(*readPayouts({{"Trio-KINGS", 7}, {"Trio-ACES", 9}}), ElementsAre(9, 7));
    // Two keys ask for the table's first two hands, and the second, "Trio-KINGS", is not there. A
    // value sent as text, or more keys than there are hands, refuses the reply as well.
    EXPECT_FALSE(readPayouts({{"Trio-ACES", 9}, {"Pair", 7}}));
    EXPECT_FALSE(readPayouts({{"Trio-ACES", "9"}}));
    ParamObject tooMany = all;
    tooMany.put("Extra", 1);
    EXPECT_FALSE(readPayouts(tooMany));
}

TEST(SlotMessages, TheSpinIsOneObjectWithItsStake) {
    const ParamObject spin = encodeSpin(25);
    EXPECT_EQ(spin.getObject("MDOS").getDouble("totalbet"), 25);
    EXPECT_EQ(decodeSpin(spin), 25);
    // A stake must be above zero, and "MDOS" must be an object that holds it as a double: an
    // array, the integer 25 or no "MDOS" at all is refused.
    for (const ParamObject& bad : {encodeSpin(0), encodeSpin(-5), ParamObject{{"MDOS", ParamArray{}}},
                                   ParamObject{{"MDOS", ParamObject{{"totalbet", 25}}}}, ParamObject{}}) {
        EXPECT_FALSE(decodeSpin(bad));
    }
}

/// A stake that went round: paid, sent, played and lost, so that it lies kept for Spin to repeat.
SlotStake keptStake(double balance, double stake) {
    // The calls have to come in this order. The stake is charged by increase, so send does not
    // charge it again: keptStake(1000, 10) ends with 990 and a kept stake of 10.
    SlotStake seat(balance);
    seat.increase(stake);
    seat.send();
    seat.played();
    seat.takeWin(0);
    return seat;
}

TEST(SlotStakeRules, TheStakeStaysWithinOneAndTenThousand) {
    SlotStake seat(20000);
    EXPECT_TRUE(seat.increase(10000).alerts.empty());
    // 10001 would pass the upper limit, so neither the stake nor the balance changes: 20000 -
    // 10000 = 10000 remains.
    StakeStep over = seat.increase(1);
    EXPECT_THAT(over.alerts, ElementsAre("Will reach more than Max Bet!"));
    EXPECT_EQ(over.switches.plus, false);
    EXPECT_EQ(seat.stake(), 10000);
    EXPECT_EQ(seat.dBalance(), 10000);

    // The refused unit is taken back from the running total, so - from here works on 10000.
    StakeStep under = seat.decrease(9999.5);
    EXPECT_THAT(under.alerts, ElementsAre("Will reach less than Min Bet!"));
    EXPECT_EQ(seat.stake(), 10000);
    // Exactly zero is allowed although it lies below the least stake, while the 0.5 tried before
    // was not. The whole 10000 comes back, and with nothing staked both Spin and - go off.
    StakeStep toZero = seat.decrease(10000);
    EXPECT_THAT(toZero.alerts, ElementsAre("Please place a Bet!", "Please Increase Bet!!"));
    EXPECT_EQ(toZero.switches.spin, false);
    EXPECT_EQ(toZero.switches.minus, false);
    EXPECT_EQ(seat.dBalance(), 20000);

    SlotStake poor(12.75);
    // 13 is more than 12.75 and is refused without a charge, so the 3 that follows leaves 9.75.
    EXPECT_THAT(poor.increase(13).alerts, ElementsAre("Insufficient Balance!"));
    EXPECT_TRUE(poor.increase(3).alerts.empty());
    EXPECT_EQ(poor.shownBalance(), 9.75);
}

TEST(SlotStakeRules, AKeptStakeGoesWithoutARefundAndAPaidOneComesBack) {
    // - and Clear on the last round's stake: it was paid with that round.
    SlotStake minus = keptStake(1000, 10);
    // A step of 1 drops the whole kept stake of 10. Its 10 went with the round, so the balance
    // stays 990.
    minus.decrease(1);
    EXPECT_EQ(minus.stake(), 0);
    EXPECT_EQ(minus.dBalance(), 990);
    SlotStake cleared = keptStake(1000, 10);
    cleared.clear();
    EXPECT_EQ(cleared.dBalance(), 990);

    // ... and on a stake set with +.
    SlotStake paid(1000);
    paid.increase(10);
    // An unplayed stake gives back just the step: 10 - 4 = 6 staked and 990 + 4 = 994 in hand.
    // Clear then returns the other 6.
    paid.decrease(4);
    EXPECT_EQ(paid.stake(), 6);
    EXPECT_EQ(paid.dBalance(), 994);
    paid.clear();
    EXPECT_EQ(paid.dBalance(), 1000);

    // The first + after a round starts a new stake of its step.
    SlotStake plus = keptStake(1000, 10);
    // The kept 10 is replaced and not added to, so the stake is 3 and not 13, and 990 - 3 = 987.
    plus.increase(3);
    EXPECT_EQ(plus.stake(), 3);
    EXPECT_EQ(plus.dBalance(), 987);
}

TEST(SlotStakeRules, ARepeatedStakeIsAlwaysCheckedAndCharged) {
    // Pressing - in vain does not turn the kept stake into a paid one.
    SlotStake enough = keptStake(1000, 5);
    // 5 - 10 is refused and the stake stays kept, so send charges it anew: 995 - 5 = 990. Were it
    // taken for a paid one, the second round would be free.
    EXPECT_THAT(enough.decrease(10).alerts, ElementsAre("Will reach less than Min Bet!"));
    EXPECT_EQ(enough.send(), 5);
    EXPECT_EQ(enough.dBalance(), 990);

    SlotStake low = keptStake(1000, 600);
    low.decrease(700);
    // 1000 - 600 leaves 400, too little to repeat 600. send makes the same check itself, returns
    // nothing and charges nothing.
    EXPECT_EQ(low.checkSpin(), SpinCheck::LowBalance);
    EXPECT_FALSE(low.send());
    EXPECT_EQ(low.dBalance(), 400);

    SlotStake none(1000);
    // Before any stake was set the answer is LowBalance even with 1000 in hand; a stake brought
    // back to 0 with - gives NoStake.
    EXPECT_EQ(none.checkSpin(), SpinCheck::LowBalance);
    none.increase(5);
    none.decrease(5);
    EXPECT_EQ(none.checkSpin(), SpinCheck::NoStake);
}

TEST(SlotStakeRules, AtABalanceBelowOneTheButtonsGoOffUntilATopUpComesIn) {
    // Staking all of the 1000 and losing leaves 0, below the least stake of 1.
    SlotStake seat = keptStake(1000, 1000);
    const StakeStep after = seat.afterResult();
    EXPECT_THAT(after.alerts, ElementsAre("Insufficient balance to Play Further!!"));
    EXPECT_EQ(after.switches.spin, false);
    EXPECT_EQ(after.switches.plus, false);
    seat.offerTopUp(500);
    // The offered 500 counts once it is accepted: 0 + 500 = 500, which is enough for the stake
    // buttons to be on again.
    seat.acceptTopUp();
    EXPECT_EQ(seat.dBalance(), 500);
    EXPECT_TRUE(seat.modifiersOn());
}

}  // namespace
}  // namespace casino::bingo_slot::slot
