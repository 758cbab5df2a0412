// How the dice twister rooms read the server: the limits and payouts, the round, the flags into lit spots.
// A bad value never lights a spot that the dice did not make, nor pays a win the reply did not tell.
#include <gmock/gmock.h>

#include "games/dice/twister/rules/twister_replies.h"

namespace casino::dice::twister {
namespace {

using testing::ElementsAre;
using Won = Mark::Won;

// Feeds replies straight to the twister rooms' readers and checks what comes out. For limits and
// payouts a missing number counts as 0, while one of the wrong type fails the table, apart from
// the totals, which can be lost on their own. A round is read in parts, so bad dice do not cost
// the hand, nor a bad amount the dice. Its flags then go with the dice to marksOf(), which lists
// the spots to mark and how each was won.
TEST(TwisterReplies, ReadLimitsWithAMissingKeyAsNothing) {
    EXPECT_EQ(readLimits({{"MINBET", 5.0}, {"MAXBET", 1000.0}, {"MAXSTRAIGHTPLAYS", 3}}), (TwisterLimits{5, 1000, 3}));
    EXPECT_EQ(readLimits({{"MINBET", 5.0}, {"MAXBET", 1000.0}}), (TwisterLimits{5, 1000, 0}));
    EXPECT_EQ(readLimits({{"MINBET", 5.0}}), (TwisterLimits{5, 0, 0}));
    // A text, a negative amount and a double where a count is expected each fail the whole read,
    // even though the other keys are missing and would pass as 0.
    for (const ParamObject& bad :
         {ParamObject{{"MINBET", "5"}}, ParamObject{{"MAXBET", -1.0}}, ParamObject{{"MAXSTRAIGHTPLAYS", 2.0}}}) {
        EXPECT_FALSE(readLimits(bad)) << toJson(bad);
    }
}

TEST(TwisterReplies, ReadPayoutsForEachSpotAndTheRulesWindowsList) {
    const auto payouts = readPayouts({{"ONEOFAKINDBETSPAY", 2.0},
                                      {"TWOOFAKINDBETSPAY", 3.0},
                                      {"THREEOFAKINDBETSPAY", 4.0},
                                      {"HIGHBETSPAY", 2.5},
                                      {"MIDBETSPAY", 3.75},
                                      {"LOWBETSPAY", 2.25},
                                      {"ALLEVENBETSPAY", 7.5},
                                      {"ALLODDBETSPAY", 7.0},
                                      {"total", ParamArray{180.0, 60.0}}});
    ASSERT_TRUE(payouts);
    EXPECT_EQ(payouts->of({BetType::STRAIGHT, 6}), 2);
    EXPECT_EQ(payouts->of({BetType::HI_MID_LOW, kLow}), 2.25);
    EXPECT_EQ(payouts->of({BetType::EVEN_ODD, kOdd}), 7);
    EXPECT_EQ(payouts->of({BetType::EVEN_ODD, kMix}), 0);  // missing: PAY x0
    EXPECT_EQ(payouts->of({BetType::TOTAL, 1}), 60);
    // The list has two totals, at positions 0 and 1. Past its end there is no payout at all, which
    // differs from the 0 of a missing key.
    EXPECT_EQ(payouts->of({BetType::TOTAL, 2}), std::nullopt);
    // The nine fixed payouts come first, with 0 in the place of the missing one, and the totals
    // follow: 9 + 2 = 11 entries.
    EXPECT_THAT(payouts->listed(), ElementsAre(2, 3, 4, 2.5, 3.75, 2.25, 7.5, 7, 0, 180, 60));

    // One text entry spoils the list of totals as a whole, but not the payouts beside it. The
    // eight missing ones still count as 0, hence nine entries.
    const auto withoutTotals = readPayouts({{"ONEOFAKINDBETSPAY", 2.0}, {"total", ParamArray{1.0, "2"}}});
    ASSERT_TRUE(withoutTotals);
    EXPECT_EQ(withoutTotals->total, std::nullopt);  // the total spots keep what they had
    EXPECT_EQ(withoutTotals->listed().size(), 9u);
    EXPECT_FALSE(readPayouts({{"MIXBETSPAY", 1}}));
}

TEST(TwisterReplies, ReadEachPartOfARoundOnItsOwn) {
    // A round's values arrive as text, dice and amounts included, unlike the numbers in the limits
    // and payouts.
    const ParamObject played{{"comment", " 0 "},   {"dice1result", "4"},  {"dice2result", "4"},
                             {"dice3result", "6"}, {"dicestotal", "14"},  {"totalflag", "11"},
                             {"hmlflag", "hi"},    {"eomflag", "even"},   {"facesflag", "double4,single6"},
                             {"handid", "4101"},   {"realchips", "9990"}, {"winamount", "12.5"}};
    const TwisterRound round = readRound(played);
    EXPECT_EQ(round.comment, "0");
    EXPECT_THAT(round.dice, ElementsAre(4, 4, 6));
    EXPECT_EQ(round.flags.total, "11");
    ASSERT_TRUE(round.roundWin);
    EXPECT_EQ(round.roundWin->handId, "4101");
    EXPECT_EQ(round.roundWin->win, 12.5);

    // Dice are read up to the first bad one: "x" in second place leaves {4}, although the third is
    // a good 6, and an int in first place leaves none. A bad win, chip count or hand id drops the
    // hand and keeps the dice.
    const struct {
        ParamObject change;
        std::vector<int> dice;
        bool hand;
    } cases[] = {
        {{{"dice2result", "x"}}, {4}, true},       {{{"dice1result", 4}}, {}, true},
        {{{"winamount", "-3"}}, {4, 4, 6}, false}, {{{"winamount", "lots"}}, {4, 4, 6}, false},
        {{{"realchips", ""}}, {4, 4, 6}, false},   {{{"handid", 4101}}, {4, 4, 6}, false},
    };
    for (const auto& [change, dice, hand] : cases) {
        ParamObject reply = played;
        // Overwrites single entries of the good round, so a difference in the outcome comes from
        // that entry.
        for (const ParamEntry& entry : change.entries()) reply.put(entry.key, entry.value);
        const TwisterRound read = readRound(reply);
        EXPECT_EQ(read.dice, dice) << toJson(change);
        EXPECT_EQ(read.roundWin.has_value(), hand) << toJson(change);
    }
    EXPECT_EQ(readRound({{"comment", " Invalid Bet "}}).comment, "Invalid Bet");
    // A reply without a comment reads as "0", the same as a round that was accepted.
    EXPECT_EQ(readRound({}).comment, "0");
}

TEST(TwisterReplies, EnterTheListedFacesAndTheResultsOtherSpots) {
    // An absent flag is std::nullopt, which is not the same as a flag with an unknown word: the
    // first stops the marking, the second skips its own spot.
    const auto flags = [](std::optional<std::string> faces, std::optional<std::string> hml,
                          std::optional<std::string> eom, std::optional<std::string> total) {
        return TwisterFlags{std::move(faces), std::move(hml), std::move(eom), std::move(total)};
    };
    const Mark face4{{BetType::STRAIGHT, 4}, Won::Listed};
    // A face that was rolled but is not in the server's list is still marked, as NotListed. The
    // two 4s of the roll give one mark.
    const Mark face6{{BetType::STRAIGHT, 6}, Won::NotListed};
    const Mark high{{BetType::HI_MID_LOW, kHigh}, Won::IfStaked};
    const Mark mix{{BetType::EVEN_ODD, kMix}, Won::IfStaked};
    const Mark total{{BetType::TOTAL, 11}, Won::IfStaked};
    const Dice dice{4, 4, 6};
    // Marks come in a fixed order: faces, high/mid/low, even/odd, total. A missing flag ends them
    // there, so without even/odd the total is lost too, while high stays. The totals -1 and 16
    // have no spot and drop just their own mark. The faces "4," cannot be read, so nothing is
    // marked. In 4, 7, 6 the marking stops at the 7, and the good 6 is not reached.
    const struct {
        const char* what;
        Dice dice;
        TwisterFlags flags;
        std::vector<Mark> marks;
    } cases[] = {
        {"one entry a face", dice, flags("4", "HI", "Mix", "11"), {face4, face6, high, mix, total}},
        {"none listed",
         dice,
         flags("none", "hi", "mix", "11"),
         {{face4.spot, Won::NotListed}, face6, high, mix, total}},
        {"other words", dice, flags("4", "high", "both", "none"), {face4, face6}},
        {"a negative total", dice, flags("4", "hi", "mix", "-1"), {face4, face6, high, mix}},
        {"a total past the spots", dice, flags("4", "hi", "mix", "16"), {face4, face6, high, mix}},
        {"no flags", dice, {}, {}},
        {"unreadable faces", dice, flags("4,", "hi", "mix", "11"), {}},
        {"no high/mid/low", dice, flags("4", std::nullopt, "mix", "11"), {face4, face6}},
        {"no even/odd", dice, flags("4", "hi", std::nullopt, "11"), {face4, face6, high}},
        {"a die past six", {4, 7, 6}, flags("4", "hi", "mix", "11"), {face4}},
        {"the dice of no roll", {-1, -1, -1}, flags("4", "hi", "mix", "11"), {}},
    };
    for (const auto& [what, dice, flags, marks] : cases) EXPECT_EQ(marksOf(dice, flags), marks) << what;
}

TEST(TwisterReplies, TakeOnlyTheLateCommentAsLate) {
    EXPECT_TRUE(arrivedTooLate({{"comment", "request arrived at invalid time"}}));
    // Case does not matter in the comparison. Another refusal, or a reply with no comment, does
    // not count as late.
    EXPECT_TRUE(arrivedTooLate({{"comment", "Request Arrived At Invalid Time"}}));
    EXPECT_FALSE(arrivedTooLate({{"comment", "Invalid Bet"}}));
    EXPECT_FALSE(arrivedTooLate({}));
}

}  // namespace
}  // namespace casino::dice::twister
