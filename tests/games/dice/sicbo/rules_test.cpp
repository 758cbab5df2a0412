// The sic bo board's spots, what a roll makes winners, and how the room reads the server's replies.
#include <gmock/gmock.h>

#include <set>

#include "games/dice/sicbo/rules/messages.h"

namespace casino::dice::sicbo {
namespace {

using testing::ElementsAre;

// Checks the board's rules as plain functions, with no room or clock. winnersOf() turns three dice
// into Winners, litSpots() lists the spots they light in lighting order, and describeWinners()
// writes them into a reply that readRoundReply() reads back. A RoundReply has two parts that fail
// apart from each other: the winners to light and the hand with its win. The tests of odd replies
// start from roll(), a good reply for 2, 2, 5, and change a few of its entries.
TEST(SicBoSpots, NumberTheFifteenPairsOnceAndEverySpotOfTheBoard) {
    std::set<std::array<int, 2>> pairs;
    for (int position = 0; position < kPairs; ++position) {
        const auto [low, high] = pairFaces(position);
        EXPECT_TRUE(isFace(low) && isFace(high) && low < high) << position;
        // The faces go in high first, to show that pairPosition() takes them in either order.
        EXPECT_EQ(pairPosition(high, low), position);
        pairs.insert({low, high});
    }
    // Six faces make 6 * 5 / 2 = 15 pairs with low below high, and the set drops repeats, so a
    // size of 15 means that no pair is missing or numbered twice.
    EXPECT_EQ(pairs.size(), 15u);
    EXPECT_EQ(pairFaces(0), (std::array{1, 2}));
    EXPECT_EQ(pairFaces(14), (std::array{5, 6}));
    // The terms are the single faces, doubles, pairs, triples, the any-triple spot, small and big,
    // and the totals from 4 to 17: 50 spots.
    EXPECT_EQ(allSpots().size(), 6u + 6 + 15 + 6 + 1 + 2 + 14);
    EXPECT_EQ(betName(BetType::Sum), "SUM");
}

TEST(SicBoSpots, LightEachFaceOnceThenTheDoublePairsTripleSmallOrBigAndTotal) {
    const auto pair = [](int a, int b) { return Spot{BetType::PairCombination, pairPosition(a, b)}; };
    // The lists are compared in order. Faces come in the order rolled, so 1, 3, 2 lights 3 before
    // 2, and a repeated face lights once. A triple lights neither small nor big, though 3, 3, 3
    // adds up to 9, and 6, 6, 6 lights no total, since 18 has no spot.
    const struct {
        Dice dice;
        std::vector<Spot> lit;
    } cases[] = {
        {{2, 2, 5},
         {{BetType::OneDice, 2},
          {BetType::OneDice, 5},
          {BetType::DoubleDice, 2},
          pair(2, 5),
          {BetType::SmallBig, kSmall},
          {BetType::Sum, 9 - kSumOffset}}},
        {{3, 3, 3},
         {{BetType::OneDice, 3},
          {BetType::DoubleDice, 3},
          {BetType::TripleDice, 3},
          {BetType::AnyTripleDice, 0},
          {BetType::Sum, 9 - kSumOffset}}},
        {{6, 6, 6},
         {{BetType::OneDice, 6}, {BetType::DoubleDice, 6}, {BetType::TripleDice, 6}, {BetType::AnyTripleDice, 0}}},
        {{1, 3, 2},
         {{BetType::OneDice, 1},
          {BetType::OneDice, 3},
          {BetType::OneDice, 2},
          pair(1, 2),
          pair(1, 3),
          pair(2, 3),
          {BetType::SmallBig, kSmall},
          {BetType::Sum, 6 - kSumOffset}}},
        {{6, 5, 6},
         {{BetType::OneDice, 6},
          {BetType::OneDice, 5},
          {BetType::DoubleDice, 6},
          pair(5, 6),
          {BetType::SmallBig, kBig},
          {BetType::Sum, 17 - kSumOffset}}},
    };
    for (const auto& [dice, lit] : cases) {
        const auto winners = winnersOf(dice);
        ASSERT_TRUE(winners);
        EXPECT_EQ(litSpots(*winners), lit) << dice[0] << dice[1] << dice[2];
        // What lights is what the house pays.
        for (const Spot& spot : allSpots()) {
            EXPECT_EQ(wins(spot, dice), std::ranges::find(lit, spot) != lit.end())
                << betName(spot.type) << " " << spot.position << " on " << dice[0] << dice[1] << dice[2];
        }
    }
    // One die outside 1 to 6 leaves the roll without winners, even when the other two are good.
    EXPECT_FALSE(winnersOf({0, 2, 3}));
    EXPECT_FALSE(winnersOf({1, 7, 3}));
}

TEST(SicBoSpots, EndTheLitSpotsAtAPairListedTwice) {
    Winners winners = *winnersOf({1, 2, 2});
    // Position 0 is the pair 1-2. Its second mention ends the list, so small and the total 5,
    // which 1, 2, 2 would otherwise light after the pairs, stay dark as well.
    winners.pairs = {0, 0, -1};
    EXPECT_THAT(litSpots(winners), ElementsAre(Spot{BetType::OneDice, 1}, Spot{BetType::OneDice, 2},
                                               Spot{BetType::DoubleDice, 2}, Spot{BetType::PairCombination, 0}));
}

TEST(SicBoReplies, ReadEveryRollAsTheHouseWritesIt) {
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                ParamObject result{{"comment", "0"}, {"handid", "4101"}, {"realchips", 990.0}, {"winamount", 20.0}};
                // Adds the winners' keys beside the four keys already there. Those four give the
                // comment and the hand, so one reply exercises both parts, for each of the 216
                // rolls.
                describeWinners(*winnersOf({a, b, c}), result);
                const RoundReply reply = readRoundReply(result);
                EXPECT_EQ(reply.winners, winnersOf({a, b, c})) << a << b << c;
                EXPECT_EQ(reply.roundWin, (RoundWin{"4101", 20}));
                EXPECT_FALSE(reply.refused());
            }
        }
    }
}

// Builds a reply for 2, 2, 5 and applies the changes to it. The positions agree with the dice: 0
// is small, 2 the double of that face, -1 no triple, and 5 the total 9, because totals are counted
// from 4.
ParamObject roll(std::initializer_list<ParamEntry> changes) {
    ParamObject result{{"comment", "0"},
                       {"result1", 2},
                       {"result2", 2},
                       {"result3", 5},
                       {"smallbigpos", 0},
                       {"pairwinpositions", 2},
                       {"tripletpositions", -1},
                       {"totalwinpositions", 5},
                       {"paircombinationwinpositions", ParamArray{pairPosition(2, 5), -1, -1}},
                       {"handid", "4101"},
                       {"realchips", 990.0},
                       {"winamount", 12.5}};
    for (const ParamEntry& change : changes) {
        // An empty value stands for a key to take out, so this helper cannot be used to put an
        // empty value into a reply.
        if (change.value == ParamValue()) {
            result.remove(change.key);
        } else {
            // Replaces the entry, or adds it when the base reply has none, as with the "winon_"
            // keys.
            result.put(change.key, change.value);
        }
    }
    return result;
}

TEST(SicBoReplies, LightNothingForADieThatIsNoneOfTheBoardsOrAKeyOfAnotherTypeAndPayNothingForAnUnreadableAmount) {
    // The first flag says whether the winners are read, the second whether the hand is. Types are
    // taken strictly: a die must be an int, so "2" and 2.0 both fail, and a win must be a double,
    // so 12 fails where 12.5 passes. A bad die leaves the hand readable, and a bad amount leaves
    // the winners.
    const struct {
        ParamObject params;
        bool winners, hand;
    } cases[] = {
        {roll({}), true, true},
        {roll({{"result1", 7}}), false, true},
        {roll({{"result2", 0}}), false, true},
        {roll({{"result3", ParamValue()}}), false, true},  // absent reads 0
        {roll({{"result1", "2"}}), false, true},
        {roll({{"result1", 2.0}}), false, true},
        {roll({{"pairwinpositions", 7}}), true, true},  // names no spot: see below
        {roll({{"paircombinationwinpositions", ParamArray{"4"}}}), false, true},
        {roll({{"paircombinationwinpositions", 4}}), false, true},
        {roll({{"winon_total", 1.5}}), false, true},
        {roll({{"winon_onedice", ParamArray{2, 5}}, {"winon_total", 1}}), true, true},
        {roll({{"winamount", "12.5"}}), true, false},
        {roll({{"winamount", -12.5}}), true, false},
        {roll({{"winamount", 12}}), true, false},
        {roll({{"realchips", "990"}}), true, false},
        {roll({{"handid", 4101}}), true, false},
        {roll({{"handid", ParamValue()}}), true, false},
    };
    for (const auto& [params, winners, hand] : cases) {
        const RoundReply reply = readRoundReply(params);
        EXPECT_EQ(reply.winners.has_value(), winners) << toJson(params);
        EXPECT_EQ(reply.roundWin.has_value(), hand) << toJson(params);
    }
}

/// The dice light their faces whatever follows; a winning position that names no spot ends the lit spots there. The
/// roll is 2, 2, 5: each face, the double 2, the pair 2-5, small, the total 9.
TEST(SicBoReplies, AWinningPositionThatNamesNoSpotEndsTheLitSpotsThere) {
    // The lists grow in lighting order, and each case expects the part that comes before its bad
    // position. With pairwinpositions at 7 the double is the first to fail, so the two faces
    // remain. In the list that starts with 15, one past the last pair, the good pair behind it is
    // not reached.
    const std::vector<Spot> faces{{BetType::OneDice, 2}, {BetType::OneDice, 5}};
    const std::vector<Spot> withDouble{faces[0], faces[1], {BetType::DoubleDice, 2}};
    const std::vector<Spot> withPair{
        withDouble[0], withDouble[1], withDouble[2], {BetType::PairCombination, pairPosition(2, 5)}};
    const std::vector<Spot> withSmall{withPair[0], withPair[1], withPair[2], withPair[3], {BetType::SmallBig, kSmall}};
    const struct {
        ParamObject params;
        std::vector<Spot> lit;
    } cases[] = {
        {roll({{"pairwinpositions", 7}}), faces},
        {roll({{"paircombinationwinpositions", ParamArray{15, pairPosition(2, 5)}}}), withDouble},
        {roll({{"tripletpositions", 9}}), withPair},
        {roll({{"smallbigpos", 2}}), withPair},
        {roll({{"totalwinpositions", 14}}), withSmall},
        {roll({{"totalwinpositions", -2}}), withSmall},
    };
    for (const auto& c : cases) {
        const RoundReply reply = readRoundReply(c.params);
        // A position outside the board shortens what lights but does not void the winners, unlike
        // a value of the wrong type.
        ASSERT_TRUE(reply.winners) << toJson(c.params);
        EXPECT_EQ(reply.winners->dice, (Dice{2, 2, 5}));
        EXPECT_EQ(litSpots(*reply.winners), c.lit) << toJson(c.params);
    }
}

TEST(SicBoReplies, ReadAbsentNumbersAsZeroAnAbsentListAsEmptyAndTrimTheComment) {
    const RoundReply bare = readRoundReply(roll({{"winamount", ParamValue()},
                                                 {"realchips", ParamValue()},
                                                 {"smallbigpos", ParamValue()},
                                                 {"pairwinpositions", ParamValue()},
                                                 {"paircombinationwinpositions", ParamValue()}}));
    ASSERT_TRUE(bare.winners && bare.roundWin);
    // An absent position reads as 0, which is small here. For the double, 0 is no face, so the
    // next check finds -1, meaning none.
    EXPECT_EQ(bare.winners->smallBig, kSmall);
    EXPECT_EQ(bare.winners->doubleDice, -1);
    EXPECT_TRUE(bare.winners->pairs.empty());
    EXPECT_EQ(bare.roundWin->win, 0);

    // The comment is compared after trimming, so " 0 " is accepted. An empty comment refuses the
    // round, while an absent one does not.
    const struct {
        ParamValue comment;
        bool refused;
    } comments[] = {{" 0 ", false}, {"1", true}, {"", true}, {0, false}, {ParamValue(), false}};
    for (const auto& [comment, refused] : comments) {
        EXPECT_EQ(readRoundReply(roll({{"comment", comment}})).refused(), refused) << toJson(comment);
    }
}

TEST(SicBoReplies, ReadTheLimitsAndPayoutsAsTheHouseWritesThemAndTakeTheTotalsLimitsFromTheGame) {
    // Written and read back, the tables must come out equal, which ties the reader's keys and
    // types to the writer's.
    EXPECT_EQ(readBetLimits(encodeBetLimits(practiceLimits())), practiceLimits());
    EXPECT_EQ(readPayouts(encodePayouts(practicePayouts())), practicePayouts());

    ParamObject limits = encodeBetLimits(practiceLimits());
    // A missing maximum does not fail the read: it comes out as 0, below the minimum of 1.
    limits.remove("maxtriplebet");
    const auto read = readBetLimits(limits);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->of({BetType::TripleDice, 1}), (SpotLimits{1, 0}));
    // Positions 0, 6 and 13 are the totals 4, 10 and 17. Their maximums differ by total, 15 at
    // both ends and 150 at 10.
    EXPECT_EQ(read->of({BetType::Sum, 0}), (SpotLimits{1, 15}));
    EXPECT_EQ(read->of({BetType::Sum, 6}), (SpotLimits{1, 150}));
    EXPECT_EQ(read->of({BetType::Sum, 13}), (SpotLimits{1, 15}));
    // A number sent as text fails the whole read, where a missing one is let through as 0.
    limits.put("maxbet", "1000");
    EXPECT_FALSE(readBetLimits(limits));

    ParamObject payouts = encodePayouts(practicePayouts());
    // Thirteen entries are one short of the 14 totals. The next list has the right length but
    // holds ints instead of doubles, and fails too.
    payouts.put("total", ParamArray(13, 6.0));
    EXPECT_FALSE(readPayouts(payouts));
    payouts.put("total", ParamArray(14, 6));
    EXPECT_FALSE(readPayouts(payouts));

    const std::vector<double> list = practicePayouts().rulesList();
    ASSERT_EQ(list.size(), 22u);
    // ElementsAre checks the order as well as the values, so moving one of these nine entries
    // fails here.
    EXPECT_THAT(std::vector(list.begin(), list.begin() + 9), ElementsAre(1, 2, 3, 12, 6, 200, 33, 1, 68));
}

}  // namespace
}  // namespace casino::dice::sicbo
