#include "house/tables/digit_wheels.h"

#include <array>

#include "games/digit_wheels/rules/practice_returns.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

/// A bet as it goes on the wire: the digits of the result that it names, counted from the units.
struct WireBet {
    int bettype;
    int digits;  ///< 1 a digit, 2 a pair, 3 all three
    int from;    ///< the lowest of them: 0 the units, 1 the tens
};

constexpr int powerOfTen(int exponent) {
    int power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

/// What the named digits of a result come to, as the position names them.
constexpr int digitsOf(int result, const WireBet& bet) {
    return result / powerOfTen(bet.from) % powerOfTen(bet.digits);
}

// Double chance: the numbers 00-99 (their rows and columns go out as numbers), the inner wheel's digit and the outer's.
constexpr std::array kDoubleChanceBets{WireBet{1, 2, 0}, WireBet{2, 1, 0}, WireBet{5, 1, 1}};
// The triple wheel: the units, the pairs of tens and units, and the triples.
constexpr std::array kTripleWheelBets{WireBet{2, 1, 0}, WireBet{3, 2, 0}, WireBet{6, 3, 0}};

/// The multipliers above N, with the rounds in a hundred that draw each: rare enough to leave the house its edge.
struct BonusDraw {
    int index;
    int weight;
};
constexpr std::array kDoubleChanceBonuses{BonusDraw{2, 2}, BonusDraw{1, 4}};
constexpr std::array kTripleWheelBonuses{BonusDraw{1, 5}};

struct DigitGame {
    int wheels;
    std::span<const WireBet> bets;
    std::span<const BonusDraw> bonuses;
    /// Adds the wheels' digits to "MR", as the game's client reads them.
    void (*tell)(int result, ParamObject& params);
};

void tellDoubleChance(int result, ParamObject& params) {
    params.put("outerwheelresult", std::to_string(result / 10)).put("innerwheelresult", std::to_string(result % 10));
}

void tellTripleWheel(int result, ParamObject& params) {
    params.put("wheel1result", result / 100).put("wheel2result", result / 10 % 10).put("wheel3result", result % 10);
}

constexpr DigitGame kDoubleChance{2, kDoubleChanceBets, kDoubleChanceBonuses, tellDoubleChance};
constexpr DigitGame kTripleWheel{3, kTripleWheelBets, kTripleWheelBonuses, tellTripleWheel};

class DigitWheel final : public Game {
public:
    explicit DigitWheel(const DigitGame& game) : game_(game) {}

    bool accepts(std::span<const Stake> stakes) const override {
        for (const Stake& stake : stakes) {
            if (!placed(stake)) return false;
        }
        return true;
    }

    Outcome draw(Random& random) const override {
        const int result = random.below(powerOfTen(game_.wheels));
        int roll = random.below(100);
        for (const BonusDraw& bonus : game_.bonuses) {
            if (roll < bonus.weight) return {std::to_string(result), bonus.index};
            roll -= bonus.weight;
        }
        return {std::to_string(result), 0};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto bet = placed(stake);
        const auto result = parseInt(outcome.result);
        if (!bet || !result || digitsOf(*result, *bet->kind) != bet->position) return 0;
        return stake.amount * digit_wheels::practiceReturn(bet->kind->digits) *
               digit_wheels::multiplierOf(outcome.bonus);
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        game_.tell(parseInt(settlement.outcome.result).value_or(0), result);
        result.put("bonus", std::to_string(settlement.outcome.bonus));
    }

    bool refusalTellsResult() const override { return true; }

    std::string pastResult(const Outcome& outcome) const override {
        return outcome.result + "-" + std::to_string(outcome.bonus);
    }

private:
    struct Placed {
        const WireBet* kind;
        int position;
    };

    /// The bet that a stake names, if the board has it.
    std::optional<Placed> placed(const Stake& stake) const {
        const auto position = parseInt(stake.position);
        for (const WireBet& bet : game_.bets) {
            if (bet.bettype != stake.type) continue;
            if (!position || *position < 0 || *position >= powerOfTen(bet.digits)) return std::nullopt;
            return Placed{&bet, *position};
        }
        return std::nullopt;
    }

    DigitGame game_;
};

}  // namespace

TablePlan doubleChance() {
    return {std::make_unique<DigitWheel>(kDoubleChance)};
}

TablePlan doubleChanceTimer() {
    return {std::make_unique<DigitWheel>(kDoubleChance), kDoubleChanceTimed};
}

TablePlan tripleWheel() {
    return {std::make_unique<DigitWheel>(kTripleWheel)};
}

TablePlan tripleWheelTimer() {
    return {std::make_unique<DigitWheel>(kTripleWheel), kTripleWheelTimed};
}

}  // namespace casino::house
