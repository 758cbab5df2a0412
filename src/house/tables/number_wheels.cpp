/*
 * Runs a number wheel from options that give its results, its pay, its limits and the key that
 * carries the result. A round draws a result and, independently, a bonus of 0, 1 or 2; payout
 * multiplies a winning stake by that bonus's multiplier, and describe and pastResult report both.
 * The functions at the end pair a wheel with its limits and, for a timed table, with a schedule.
 */
#include "house/tables/number_wheels.h"

#include <array>
#include <cmath>

#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "house/tables/practice_odds.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using number_wheels::kCardLimits;
using number_wheels::kDigitLimits;
using number_wheels::kJQK;
using number_wheels::kSingleChance;
using number_wheels::kTargetLimits;

/// The round's bonus, 2X (1) and 3X (2), with the rounds in a hundred that draw each: rare enough to leave the house
/// its edge.
constexpr std::array kBonuses{Weighted{1, 4}, Weighted{2, 1}};
// Four rounds in a hundred at 2X, two at 3X and the other 94 at 1X give (8 + 6 + 94) / 100 = 1.08.
// A changed weight stops the build until kPracticeMultiplier agrees.
static_assert(agrees(meanOf(kBonuses, 0, [](int bonus) { return bonus + 1; }), number_wheels::kPracticeMultiplier));

class NumberWheel final : public Game {
public:
    using Options = NumberWheelTable;

    explicit NumberWheel(const Options& options) : options_(options) {}

    std::size_t spots() const override { return static_cast<std::size_t>(options_.game.resultCount()); }

    bool accepts(std::span<const Stake> stakes) const override {
        std::vector<casino::Stake<int>> onResults;
        for (const Stake& stake : stakes) {
            // An unreadable position becomes -1 and meets the same hasResult check as a number.
            const int result = parseInt(stake.position).value_or(-1);
            if (stake.type != number_wheels::kStraightBet || !options_.game.hasResult(result)) return false;
            onResults.push_back({result, stake.amount});
        }
        return number_wheels::roundRefusals(options_.limits, onResults).empty();
    }

    Outcome draw(Random& random) const override {
        const int result = random.below(options_.game.resultCount());
        return {std::to_string(result), drawWeighted(random, kBonuses, 0)};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const bool wins = parseInt(stake.position) == parseInt(outcome.result);
        return wins ? stake.amount * options_.game.practicePay * options_.game.multiplierOf(outcome.bonus) : 0;
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        // The bonus's share is what the win has beyond 1X: half of a 2X win, two thirds of a 3X
        // win, nothing at bonus 0. A 3X win of 216 tells 144; fractions are dropped.
        const int bonus = settlement.outcome.bonus;
        result.put(options_.resultKey, settlement.outcome.result)
            .put("bonus", std::to_string(bonus))
            .put("bonusamount", formatPlain(std::floor(settlement.win * bonus / (bonus + 1))))
            .put("bonuscomboamount", "0");
        if (options_.tellsTotalBet) result.put("totalbet", formatPlain(settlement.staked));
    }

    std::string pastResult(const Outcome& outcome) const override {
        return outcome.result + "-" + std::to_string(outcome.bonus);
    }

private:
    // The copy still refers to the caller's WheelGame and to the characters of resultKey, so both
    // must outlive this game.
    Options options_;
};

}  // namespace

TablePlan numberWheelTable(const NumberWheelTable& options, std::optional<Schedule> schedule) {
    return {std::make_unique<NumberWheel>(options), schedule};
}

TablePlan cardRoulette() {
    return numberWheelTable({kJQK, kCardLimits, "innerwheelresult"});
}

TablePlan cardRouletteTimer() {
    return numberWheelTable({kJQK, kCardLimits, "result"}, kNumberWheelTimed);
}

TablePlan singleChance() {
    return numberWheelTable({kSingleChance, kDigitLimits, "innerwheelresult"});
}

TablePlan singleChanceTimer() {
    return numberWheelTable({kSingleChance, kDigitLimits, "wheelresult"}, kNumberWheelTimed);
}

TablePlan singleChanceTakeWin() {
    Schedule schedule = kNumberWheelTimed;
    // Wins then wait in the seat until the player sends REQ_TAKE.
    schedule.holdsWins = true;
    return numberWheelTable({kSingleChance, kTargetLimits, "wheelresult", true}, schedule);
}

}  // namespace casino::house
