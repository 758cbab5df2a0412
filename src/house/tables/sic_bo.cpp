/*
 * Plays sic bo with three dice, for a player-spun and a timed table that differ in their schedule
 * and in whether the table's minimum is enforced. Stakes and results travel as text, so spotOf and
 * diceOf read them back strictly wherever a rule needs a spot or dice, and give nothing for text
 * they do not know. Limits and payouts come from the shared practice figures, which answer also
 * sends to a client that asks.
 */
#include "house/tables/sic_bo.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "games/dice/board/board_wire.h"
#include "games/dice/sicbo/rules/messages.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using dice::sicbo::BetType;
using dice::sicbo::Dice;
using dice::sicbo::Spot;

/// The spot of a record: its bet type, and a position written as the client writes it.
std::optional<Spot> spotOf(const Stake& stake) {
    const auto position = parseInt(stake.position);
    // Writing the number out again must give the same text, so a form such as "07" is refused even
    // where it parses.
    if (!position || std::to_string(*position) != stake.position) return std::nullopt;
    const Spot spot{static_cast<BetType>(stake.type), *position};
    // The type is a cast from whatever number the record held, so it is looked up first;
    // positionsOf is asked only about a known type.
    const bool known = std::ranges::find(dice::sicbo::kBetTypes, spot.type) != dice::sicbo::kBetTypes.end() &&
                       dice::sicbo::positionsOf(spot.type).has(spot.position);
    return known ? std::optional(spot) : std::nullopt;
}

/// "2-5-6", as a result and as an entry of the past results.
std::optional<Dice> diceOf(const std::string& result) {
    const std::vector<std::string> faces = split(result, '-');
    if (faces.size() != 3) return std::nullopt;
    Dice dice{};
    for (std::size_t die = 0; die < dice.size(); ++die) {
        const auto face = parseInt(faces[die]);
        if (!face || !dice::sicbo::isFace(*face)) return std::nullopt;
        dice[die] = *face;
    }
    return dice;
}

class SicBo final : public Game {
public:
    /// A timed round is sent whatever its total: the client does not hold it to the table's minimum.
    explicit SicBo(bool holdsToTableMinimum) : holdsToTableMinimum_(holdsToTableMinimum) {}

    /// Only what the board writes: records of a bet type, a whole-number position and an amount of money.
    std::optional<ParamObject> asBetSubmission(const ParamObject& params) const override {
        // Decoding serves only as a check here: its result is dropped and the params go on
        // unchanged.
        if (!dice::decodeBetSubmission(params)) return std::nullopt;
        return params;
    }

    std::size_t spots() const override { return dice::sicbo::allSpots().size(); }
    /// Only as the board writes it.
    std::optional<Stake> onSpot(const Stake& record) const override {
        return spotOf(record) ? std::optional(record) : std::nullopt;
    }

    bool accepts(std::span<const Stake> stakes) const override {
        const auto& limits = dice::sicbo::practiceLimits();
        std::vector<std::pair<Spot, double>> bySpot;  // summed, whatever the records' number
        double total = 0;
        for (const Stake& stake : stakes) {
            const std::optional<Spot> spot = spotOf(stake);
            if (!spot.has_value()) return false;
            // Limits hold for a spot's sum, not for one record. With a maximum of 50, two records
            // of 30 on one spot are refused as 60, and small records may reach the minimum
            // together.
            const auto found = std::ranges::find(bySpot, *spot, &std::pair<Spot, double>::first);
            if (found == bySpot.end()) {
                bySpot.emplace_back(*spot, stake.amount);
            } else {
                found->second += stake.amount;
            }
            total += stake.amount;
        }
        for (const std::pair<Spot, double>& staked : bySpot) {
            const dice::sicbo::SpotLimits range = limits.of(staked.first);
            if (staked.second < range.minimum || staked.second > range.maximum) return false;
        }
        if (total > limits.tableMaximum) return false;
        // The table's maximum binds both tables, its minimum only the one that holds to it. A
        // round without stakes passes either way.
        return !holdsToTableMinimum_ || stakes.empty() || total >= limits.tableMinimum;
    }

    Outcome draw(Random& random) const override {
        std::vector<std::string> faces;
        // Each die is drawn on its own from 1 to 6 and joined in the form that diceOf reads.
        for (int die = 0; die < 3; ++die) faces.push_back(std::to_string(random.below(6) + 1));
        return {join(faces, "-")};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto spot = spotOf(stake);
        const auto dice = diceOf(outcome.result);
        // A stake or result that does not read back pays nothing.
        if (!spot || !dice) return 0;
        return stake.amount * dice::sicbo::practicePayouts().returnOf(*spot, *dice);
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        if (const auto dice = diceOf(settlement.outcome.result)) {
            dice::sicbo::describeWinners(*dice::sicbo::winnersOf(*dice), result);
        }
        // This game's money travels as doubles.
        for (const char* key : {"winamount", "realchips"}) {
            // Turns amounts already written into the result as text into numbers, "12.5" into
            // 12.5, so they must be put there before describe runs. Text that is no number becomes
            // 0, and a key without text is left alone.
            const auto text = result.findString(key);
            if (text) result.put(key, parseDouble(*text).value_or(0));
        }
    }

    std::optional<Answer> answer(std::string_view cmd, const ParamObject&) const override {
        if (cmd == "BETDETAILS_REQ")
            return Answer{"BETDETAILS", dice::sicbo::encodeBetLimits(dice::sicbo::practiceLimits())};
        if (cmd == "PAYOUTDETAILS_REQ")
            return Answer{"PAYOUTDETAILS", dice::sicbo::encodePayouts(dice::sicbo::practicePayouts())};
        // No answer hands the command back to the table, which then tries it as one of its own.
        return std::nullopt;
    }

private:
    bool holdsToTableMinimum_;
};

}  // namespace

TablePlan sicBo() {
    return {std::make_unique<SicBo>(true)};
}

TablePlan sicBoTimer() {
    return {std::make_unique<SicBo>(false), kSicBoTimed};
}

}  // namespace casino::house
