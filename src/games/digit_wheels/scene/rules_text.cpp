/*
 * Assembles the title, paragraphs, payout list and return for four rules windows. The two rooms of
 * one game share their prose and payouts and differ in title, round paragraph and limits. Payout
 * figures and stake limits come from the rules code, whereas the numbers inside the fixed texts
 * are typed by hand and must be changed along with the behaviour they describe.
 */
#include "games/digit_wheels/scene/rules_text.h"

#include <fmt/core.h>

#include "games/digit_wheels/rules/limits.h"
#include "games/digit_wheels/rules/practice_returns.h"
#include "platform/core/numbers.h"

namespace casino::digit_wheels {
namespace {

struct Bet {
    const char* name;
    int digits;  ///< of the result that it names
};

/// Each bet of the game with each multiplier that a round may draw.
std::vector<Rules::Payout> payoutsOf(const DigitGame& game, std::initializer_list<Bet> bets) {
    std::vector<Rules::Payout> payouts;
    for (const Bet& bet : bets) {
        // Bonuses are counted up from 0 until `isBonus` refuses one, so their indices must run
        // without a gap: a bonus after a gap would get no row.
        for (int bonus = 0; game.isBonus(bonus); ++bonus) {
            const double returns = practiceReturn(bet.digits) * multiplierOf(bonus);
            // Bonus 0 stands under the bare bet name. For "Number" the next row reads "Number with
            // " and the text of bonus 1, its figure being the two-digit return times that bonus's
            // multiplier.
            payouts.push_back({bonus == 0 ? bet.name : fmt::format("{} with {}", bet.name, game.bonusText(bonus)),
                               formatPlain(returns) + " x"});
        }
    }
    return payouts;
}

// Neighbouring literals are joined with nothing between them, so each piece but the last needs its
// closing space.
constexpr const char* kDoubleChanceGame =
    "Two wheels of digits turn, one inside the other. The outer wheel gives the first digit and the inner wheel the "
    "second, so every round ends on a number from 00 to 99. A multiplier comes with it, N, 2X or 3X, and multiplies "
    "every win of the round.";
constexpr const char* kDoubleChanceBoard =
    "Pick a chip and tap a cell. A number wins when both digits match, an OUTER digit when the outer wheel shows it "
    "and "
    "an INNER digit when the inner wheel does. A row or a column header puts the chip on each of its ten numbers. Hold "
    "a cell, or right-click it, to take its bet off.";
constexpr const char* kTripleWheelGame =
    "Three wheels of digits turn, one inside the other: the outer gives the hundreds, the middle the tens and the "
    "inner "
    "the units, so every round ends on a number from 000 to 999. A multiplier comes with it, N or 2X, and multiplies "
    "every win of the round.";
// After a round of 407 the winning units digit is 7, the pair 07 and the triple 407.
constexpr const char* kTripleWheelBoard =
    "Pick a chip and tap a cell. A units digit wins when the inner wheel shows it, a pair when the last two digits "
    "match, and a triple when all three do. The tabs page the triples by hundreds, and a row or a column header puts "
    "the chip on each of its ten cells. The random buttons stake 5, 10, 20 or 50 cells chosen by chance. Hold a cell, "
    "or right-click it, to take its bet off.";

constexpr const char* kPlayerSpun =
    "Press Spin to play. Clear takes every bet off, Double doubles each, and Rebet plays the last round's bets again. "
    "With Auto on, a round is played again 4 seconds after the last, as many times as the count says.";

// `seconds` is the whole round and `closesWith` what is left of it when betting ends: 69 and 10
// leave 59 seconds for bets.
std::string timedRound(int seconds, int closesWith) {
    return fmt::format(
        "A round runs every {} seconds for every player at the table. Bet while the clock runs; betting closes with {} "
        "seconds left and your bets go out by themselves. Clear takes every bet off, Double doubles each, and Rebet "
        "plays the last round's bets again.",
        seconds, closesWith);
}

// One minimum serves numbers and digits alike, hence its two places among the arguments, whose
// order must follow the braces in the text.
std::string doubleChanceLimits(const DigitLimits& limits) {
    return fmt::format(
        "A number takes {} to {}, its row and column bets counted in; a digit {} to {}; the table {} in all.",
        kCellMinimum, limits.numbers, kCellMinimum, limits.digits, formatPlain(limits.tableMaximum));
}

// A pair's upper limit is `limits.numbers`, the same field that caps a two-digit number in double
// chance.
std::string tripleWheelLimits(const DigitLimits& limits) {
    return fmt::format("A units digit takes {} to {}, a pair {} to {} and a triple {} to {}; the table {} in all.",
                       kCellMinimum, limits.digits, kCellMinimum, limits.numbers, kCellMinimum, limits.triples,
                       formatPlain(limits.tableMaximum));
}

}  // namespace

// One "Digit" entry covers both the outer and the inner wheel, as either bet names a single digit
// of the result.
Rules doubleChanceRules() {
    return {.title = "Double Chance",
            .paragraphs = {kDoubleChanceGame, kDoubleChanceBoard, kPlayerSpun, doubleChanceLimits(kDoubleChanceLimits)},
            .payouts = payoutsOf(kDoubleChance, {{"Digit", 1}, {"Number", 2}}),
            .practiceReturn = kDoubleChanceReturn};
}

Rules doubleChanceTimerRules() {
    return {.title = "Double Chance Timer",
            .paragraphs = {kDoubleChanceGame, kDoubleChanceBoard, timedRound(69, 10),
                           doubleChanceLimits(kDoubleChanceTimerLimits)},
            .payouts = payoutsOf(kDoubleChance, {{"Digit", 1}, {"Number", 2}}),
            .practiceReturn = kDoubleChanceReturn};
}

Rules tripleWheelRules() {
    return {.title = "Triple Wheel",
            .paragraphs = {kTripleWheelGame, kTripleWheelBoard, kPlayerSpun, tripleWheelLimits(kTripleWheelLimits)},
            .payouts = payoutsOf(kTripleWheel, {{"Units digit", 1}, {"Pair", 2}, {"Triple", 3}}),
            .practiceReturn = kTripleWheelReturn};
}

// With 90 seconds a round and betting closed for the last 10, bets stay open for 80.
Rules tripleWheelTimerRules() {
    return {.title = "Triple Wheel Timer",
            .paragraphs = {kTripleWheelGame, kTripleWheelBoard, timedRound(90, 10),
                           tripleWheelLimits(kTripleWheelTimerLimits)},
            .payouts = payoutsOf(kTripleWheel, {{"Units digit", 1}, {"Pair", 2}, {"Triple", 3}}),
            .practiceReturn = kTripleWheelReturn};
}

}  // namespace casino::digit_wheels
