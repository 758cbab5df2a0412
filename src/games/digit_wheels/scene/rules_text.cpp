#include "games/digit_wheels/scene/rules_text.h"

#include <fmt/core.h>

#include "games/digit_wheels/rules/practice_returns.h"
#include "platform/core/numbers.h"

namespace casino::digit_wheels {
namespace {

struct Bet {
    const char* name;
    int digits;  ///< of the result that it names
};

/// Each bet of the game with each multiplier that a round may draw.
std::vector<Rules::Payout> payoutsOf(std::initializer_list<Bet> bets, std::initializer_list<const char*> multipliers) {
    std::vector<Rules::Payout> payouts;
    for (const Bet& bet : bets) {
        int bonus = 0;
        for (const char* multiplier : multipliers) {
            const double returns = practiceReturn(bet.digits) * multiplierOf(bonus++);
            payouts.push_back(
                {bonus == 1 ? bet.name : fmt::format("{} with {}", bet.name, multiplier), formatPlain(returns) + " x"});
        }
    }
    return payouts;
}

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
constexpr const char* kTripleWheelBoard =
    "Pick a chip and tap a cell. A units digit wins when the inner wheel shows it, a pair when the last two digits "
    "match, and a triple when all three do. The tabs page the triples by hundreds, and a row or a column header puts "
    "the chip on each of its ten cells. The random buttons stake 5, 10, 20 or 50 cells chosen by chance. Hold a cell, "
    "or right-click it, to take its bet off.";

constexpr const char* kPlayerSpun =
    "Press Spin to play. Clear takes every bet off, Double doubles each, and Rebet plays the last round's bets again. "
    "With Auto on, a round is played again 4 seconds after the last, as many times as the count says.";

std::string timedRound(int seconds, int closesWith) {
    return fmt::format(
        "A round runs every {} seconds for every player at the table. Bet while the clock runs; betting closes with {} "
        "seconds left and your bets go out by themselves. Clear takes every bet off, Double doubles each, and Rebet "
        "plays the last round's bets again.",
        seconds, closesWith);
}

}  // namespace

Rules doubleChanceRules() {
    return {.title = "Double Chance",
            .paragraphs = {kDoubleChanceGame, kDoubleChanceBoard, kPlayerSpun,
                           "A number takes 2 to 1000, its row and column bets counted in; a digit 2 to 50000; the "
                           "table 200000 in all."},
            .payouts = payoutsOf({{"Digit", 1}, {"Number", 2}}, {"N", "2X", "3X"})};
}

Rules doubleChanceTimerRules() {
    return {.title = "Double Chance Timer",
            .paragraphs = {kDoubleChanceGame, kDoubleChanceBoard, timedRound(69, 10),
                           "A number takes 2 to 1000, its row and column bets counted in; a digit 2 to 50000; the "
                           "table 200000 in all."},
            .payouts = payoutsOf({{"Digit", 1}, {"Number", 2}}, {"N", "2X", "3X"})};
}

Rules tripleWheelRules() {
    return {.title = "Triple Wheel",
            .paragraphs = {kTripleWheelGame, kTripleWheelBoard, kPlayerSpun,
                           "A units digit takes 2 to 10000, a pair 2 to 1000 and a triple 2 to 100; the table 300000 "
                           "in all."},
            .payouts = payoutsOf({{"Units digit", 1}, {"Pair", 2}, {"Triple", 3}}, {"N", "2X"})};
}

Rules tripleWheelTimerRules() {
    return {.title = "Triple Wheel Timer",
            .paragraphs = {kTripleWheelGame, kTripleWheelBoard, timedRound(90, 10),
                           "A units digit takes 2 to 10000, a pair 2 to 1000 and a triple 2 to 100; the table 3000000 "
                           "in all."},
            .payouts = payoutsOf({{"Units digit", 1}, {"Pair", 2}, {"Triple", 3}}, {"N", "2X"})};
}

}  // namespace casino::digit_wheels
