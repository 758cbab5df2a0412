/*
 * Runs a three-dice table with stakes on six colours, where the faces travel between methods as
 * text such as "2-5-6". The draw writes that text, and the payout and the result message both read
 * it back through one helper, so the separator and the number of parts must stay the same on both
 * sides. Stakes are likewise read through one helper, which gives no colour for a foreign type or
 * position.
 */
#include "house/tables/dice_colour.h"

#include <array>

#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/colour_messages.h"
#include "games/dice/colour/practice_returns.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

namespace colour = dice::colour;

/// The three faces, 1 to 6, of a result that the draw wrote as "2-5-6".
std::optional<std::array<int, 3>> facesOf(const Outcome& outcome) {
    const auto parts = split(outcome.result, '-');
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> faces{};
    for (std::size_t die = 0; die < faces.size(); ++die) {
        const auto face = colour::faceNumber(parts[die]);
        if (!face) return std::nullopt;
        faces[die] = *face;
    }
    return faces;
}

/// A stake's colour, 1 to 6; none for any other position.
std::optional<int> colourOf(const Stake& stake) {
    return stake.type == colour::kBetType ? colour::faceNumber(stake.position) : std::nullopt;
}

class DiceColourGame final : public Game {
public:
    std::size_t spots() const override { return colour::kSpotPositions.size(); }

    bool accepts(std::span<const Stake> stakes) const override {
        // Faces 1 to 6 index the array directly; slot 0 stays at 0 and passes the check below as
        // an unstaked colour.
        std::array<double, 7> onColour{};
        double total = 0;
        for (const Stake& stake : stakes) {
            const auto face = colourOf(stake);
            if (!face) return false;
            onColour[static_cast<std::size_t>(*face)] += stake.amount;
            total += stake.amount;
        }
        // The limits hold for the sum on a colour, so several stakes on one colour count together,
        // while a colour without stakes is exempt from the minimum.
        const bool withinSpots = std::ranges::all_of(
            onColour, [](double on) { return on == 0 || (on >= colour::kSpotMinimum && on <= colour::kSpotMaximum); });
        return withinSpots && total <= colour::kMaxTotalBetLimit;
    }

    Outcome draw(Random& random) const override {
        std::string result;
        for (int die = 0; die < 3; ++die) {
            if (die > 0) result += '-';
            result += std::to_string(1 + random.below(6));
        }
        return {result};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto faces = facesOf(outcome);
        const auto face = colourOf(stake);
        if (!faces || !face) return 0;
        // The number of dice showing the colour picks the return: on "2-5-5" a stake on 5 looks up
        // 2 and a stake on 6 looks up 0.
        return stake.amount * colour::returnsFor(static_cast<int>(std::ranges::count(*faces, *face)));
    }

    /// All texts: the faces, their sum, the face objects to light (the colours staked that came up), and "0.0" for a
    /// round that won nothing.
    void describe(const Settlement& settlement, ParamObject& result) const override {
        const auto faces = facesOf(settlement.outcome);
        if (!faces) return;
        int sum = 0;
        for (std::size_t die = 0; die < faces->size(); ++die) {
            result.put("dice" + std::to_string(die + 1) + "result", std::to_string((*faces)[die]));
            sum += (*faces)[die];
        }
        std::vector<std::string> lit;
        // Going through the faces and not the dice lists a repeated face once, in ascending order:
        // "5-2-5" with stakes on 5 and 6 lights "face5" alone. A stake without a colour equals no
        // face.
        for (int face = 1; face <= 6; ++face) {
            const bool staked =
                std::ranges::any_of(settlement.stakes, [&](const Stake& s) { return colourOf(s) == face; });
            if (staked && std::ranges::count(*faces, face) > 0) lit.push_back("face" + std::to_string(face));
        }
        result.put("dicestotal", std::to_string(sum));
        result.put("facesflag", lit.empty() ? std::string(colour::kNoFaces) : join(lit, ","));
        // Written for a round without a win; after a win this method leaves the field alone.
        if (settlement.win == 0) result.put("winamount", std::string(colour::kNoWin));
    }
};

}  // namespace

TablePlan diceColour() {
    return {.game = std::make_unique<DiceColourGame>()};
}

}  // namespace casino::house
