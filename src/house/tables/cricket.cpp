/*
 * Runs the cricket wheel: a packed submission becomes straight stakes, which are checked against
 * the table's limits and then settled against one drawn player and a ring multiplier. The
 * multiplier travels as the outcome's bonus from the draw to the payout, the result message and
 * the past-result text. The game keeps no state between rounds beyond its limits. The two plans at
 * the end share the class and differ in their limits and in whether a schedule comes with them.
 */
#include "house/tables/cricket.h"

#include <cmath>

#include "games/number_wheels/rules/limits.h"
#include "games/number_wheels/rules/packed_bets.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "house/tables/practice_odds.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using number_wheels::kCricket;

/// The ring's multipliers, with the rounds in a hundred that draw each: rare enough above 1 to leave the house its
/// edge.
constexpr Weighted kRing[] = {{1, 89}, {2, 6}, {3, 3}, {4, 1}, {6, 1}};
// Ties the ring to the mean multiplier in the rules: (89 + 12 + 9 + 4 + 6) / 100 = 1.2. A changed
// weight that moves the mean stops the build.
static_assert(agrees(meanOf(kRing, 1, [](int multiplier) { return multiplier; }),
                     number_wheels::kCricketPracticeMultiplier));

constexpr Schedule kCricketTimed{.cycle = 49, .resultAt = 40};

class Cricket final : public Game {
public:
    explicit Cricket(number_wheels::Limits limits) : limits_(limits) {}

    std::string_view stakesCommand() const override { return number_wheels::kPackedBetsCommand; }

    /// "R1" {"md", "betamt"}, whose amount must be the sum of the records.
    std::optional<ParamObject> asBetSubmission(const ParamObject& params) const override {
        const auto md = params.findString("md");
        const auto total = params.findDouble("betamt");
        if (!md || !total) return std::nullopt;
        const auto bets = number_wheels::unpackBets(*md);
        if (!bets) return std::nullopt;
        ParamArray records;
        double sum = 0;
        for (const auto& bet : *bets) {
            records.emplace_back(
                ParamObject{{"bettype", bet.bettype}, {"betpos", bet.betpos}, {"betamount", bet.betamount}});
            sum += bet.betamount;
        }
        // The sum is of doubles, so it may miss the stated total by a rounding error; half a cent
        // absorbs that.
        if (std::abs(sum - *total) > 0.005) return std::nullopt;
        // A submission without bets is readable, so it gives an empty object, not the nullopt of a
        // malformed one.
        if (records.empty()) return ParamObject{};
        return ParamObject{{"MDOS", std::move(records)}};
    }

    std::size_t spots() const override { return static_cast<std::size_t>(kCricket.resultCount()); }

    bool accepts(std::span<const Stake> stakes) const override {
        std::vector<casino::Stake<int>> onPlayers;
        for (const Stake& stake : stakes) {
            // Text that is no number becomes -1 and goes through the same result check as a number
            // out of range.
            const int player = parseInt(stake.position).value_or(-1);
            if (stake.type != number_wheels::kStraightBet || !kCricket.hasResult(player)) return false;
            onPlayers.push_back({player, stake.amount});
        }
        return number_wheels::roundRefusals(limits_, onPlayers).empty();
    }

    Outcome draw(Random& random) const override {
        const int player = random.below(kCricket.resultCount());
        return {std::to_string(player), drawWeighted(random, kRing, 1)};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const bool wins = parseInt(stake.position) == parseInt(outcome.result);
        return wins ? stake.amount * kCricket.practicePay * outcome.bonus : 0;
    }

    // The win already holds the multiplier, so the share the ring added is win * (m - 1) / m,
    // rounded down: 120 at 4 gives 90, and at 1 gives 0. The multiplier is a divisor here and must
    // not be 0.
    void describe(const Settlement& settlement, ParamObject& result) const override {
        const int multiplier = settlement.outcome.bonus;
        result.put("result", settlement.outcome.result)
            .put("bonus", std::to_string(multiplier))
            .put("bonusamount", formatPlain(std::floor(settlement.win * (multiplier - 1) / multiplier)))
            .put("bonuscomboamount", "0");
    }

    std::string pastResult(const Outcome& outcome) const override {
        return outcome.result + "-" + std::to_string(outcome.bonus);
    }

private:
    number_wheels::Limits limits_;
};

}  // namespace

TablePlan zivraCricket() {
    return {std::make_unique<Cricket>(number_wheels::kCricketLimits), std::nullopt};
}

TablePlan zivraCricketTimer() {
    return {std::make_unique<Cricket>(number_wheels::kCricketTimerLimits), kCricketTimed};
}

}  // namespace casino::house
