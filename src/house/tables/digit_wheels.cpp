/*
 * Runs the double chance and triple wheel tables with one class, told apart by the game
 * description, limits and bonus table it is given. A round is one number, and the single wheels'
 * digits are cut from it when the result is written. The outcome's bonus holds an index, not a
 * multiplier, so the payout has to convert it while the messages send it as it is. Stakes are
 * checked by writing them back into the wire form and reading them with the game's own decoder.
 */
#include "house/tables/digit_wheels.h"

#include <array>

#include "games/digit_wheels/rules/limits.h"
#include "games/digit_wheels/rules/messages.h"
#include "games/digit_wheels/rules/practice_returns.h"
#include "house/tables/practice_odds.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using digit_wheels::DigitGame;
using digit_wheels::DigitLimits;
using digit_wheels::WireBet;

/// The multipliers above N, by index, with the rounds in a hundred that draw each: rare enough to leave the house
/// its edge.
constexpr std::array kDoubleChanceBonuses{Weighted{2, 2}, Weighted{1, 4}};
constexpr std::array kTripleWheelBonuses{Weighted{1, 5}};
// The 94 rounds in a hundred that the double chance table leaves out fall to index 0, the second
// argument here. draw passes the same 0 to drawWeighted, and the two must stay equal for this
// check to mean anything.
static_assert(agrees(meanOf(kDoubleChanceBonuses, 0, digit_wheels::multiplierOf),
                     digit_wheels::kDoubleChanceMultiplier));
static_assert(agrees(meanOf(kTripleWheelBonuses, 0, digit_wheels::multiplierOf), digit_wheels::kTripleWheelMultiplier));

std::vector<WireBet> wireBetsOf(std::span<const Stake> stakes) {
    std::vector<WireBet> bets;
    for (const Stake& stake : stakes) bets.push_back({{stake.type, stake.position}, stake.amount});
    return bets;
}

class DigitWheel final : public Game {
public:
    DigitWheel(const DigitGame& game, const DigitLimits& limits, std::span<const Weighted> bonuses)
        : game_(game), limits_(limits), bonuses_(bonuses) {}

    /// Only what the game's own reader takes: its wire types, and positions written as its tables write them.
    std::optional<ParamObject> asBetSubmission(const ParamObject& params) const override {
        if (!digit_wheels::decodeBetSubmission(params, game_)) return std::nullopt;
        return params;
    }

    /// Double chance: its hundred numbers and each ring's ten digits. The triple wheel: its thousand numbers, the
    /// hundred pairs of last digits, and the ten units.
    std::size_t spots() const override {
        return game_.game == digit_wheels::Game::DoubleChance ? 100 + 10 + 10 : 1000 + 100 + 10;
    }

    // The round trip through the wire form puts the stakes under the same reader as a submission;
    // the limits are looked at only when that reader takes them.
    bool accepts(std::span<const Stake> stakes) const override {
        const std::vector<WireBet> bets = wireBetsOf(stakes);
        return digit_wheels::decodeBetSubmission(digit_wheels::encodeBetSubmission(bets), game_) &&
               digit_wheels::roundRefusals(game_, limits_, bets).empty();
    }

    // Leading zeros are not written: number 7 is the text "7" on either game, and describe gets
    // the missing digits back by division.
    Outcome draw(Random& random) const override {
        const int result = random.below(game_.results());
        return {std::to_string(result), drawWeighted(random, bonuses_, 0)};
    }

    // The stake's type tells which digits it names, and so which return applies; the bonus index
    // becomes a multiplier on top. Text that is no number pays 0.
    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto position = parseInt(stake.position);
        const auto result = parseInt(outcome.result);
        if (!position || !result || !game_.wins(stake.type, *position, *result)) return 0;
        return stake.amount * digit_wheels::practiceReturn(digit_wheels::digitsNamed(game_, stake.type)) *
               digit_wheels::multiplierOf(outcome.bonus);
    }

    // Cuts the number into its digits: 38 gives outer 3 and inner 8, and 407 gives wheels 4, 0 and
    // 7. Double chance sends the digits as texts and the triple wheel sends them as numbers, so
    // the two branches cannot simply be merged.
    void describe(const Settlement& settlement, ParamObject& result) const override {
        const int number = parseInt(settlement.outcome.result).value_or(0);
        if (game_.game == digit_wheels::Game::DoubleChance) {
            result.put("outerwheelresult", std::to_string(number / 10))
                .put("innerwheelresult", std::to_string(number % 10));
        } else {
            result.put("wheel1result", number / 100)
                .put("wheel2result", number / 10 % 10)
                .put("wheel3result", number % 10);
        }
        result.put("bonus", std::to_string(settlement.outcome.bonus));
    }

    bool refusalTellsResult() const override { return true; }

    std::string pastResult(const Outcome& outcome) const override {
        // The encoder takes a list, so the single result is passed as a span of length one.
        const digit_wheels::PastResult past{parseInt(outcome.result).value_or(0), outcome.bonus};
        return digit_wheels::encodePastResults(std::span(&past, 1));
    }

private:
    // The game is held by reference and the bonuses as a span, so both must outlive the table; the
    // plans below pass namespace-scope constants. The limits are a copy.
    const DigitGame& game_;
    DigitLimits limits_;
    std::span<const Weighted> bonuses_;
};

// Pairs the game with its bonus table in one place, so the timed and untimed plans draw from the
// same bonuses.
TablePlan doubleChanceTable(const DigitLimits& limits, std::optional<Schedule> schedule) {
    return {std::make_unique<DigitWheel>(digit_wheels::kDoubleChance, limits, kDoubleChanceBonuses), schedule};
}

TablePlan tripleWheelTable(const DigitLimits& limits, std::optional<Schedule> schedule) {
    return {std::make_unique<DigitWheel>(digit_wheels::kTripleWheel, limits, kTripleWheelBonuses), schedule};
}

}  // namespace

TablePlan doubleChance() {
    return doubleChanceTable(digit_wheels::kDoubleChanceLimits, std::nullopt);
}

TablePlan doubleChanceTimer() {
    return doubleChanceTable(digit_wheels::kDoubleChanceTimerLimits, kDoubleChanceTimed);
}

TablePlan tripleWheel() {
    return tripleWheelTable(digit_wheels::kTripleWheelLimits, std::nullopt);
}

TablePlan tripleWheelTimer() {
    return tripleWheelTable(digit_wheels::kTripleWheelTimerLimits, kTripleWheelTimed);
}

}  // namespace casino::house
