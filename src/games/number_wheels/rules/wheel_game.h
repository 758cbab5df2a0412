// The games played on a number wheel: their results, the order of the slots and the round multiplier.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shared/seat/practice_return.h"

namespace casino::number_wheels {

/// The round multiplier travels as an index into this list.
inline constexpr std::array<std::string_view, 3> kBonusStrings{"N", "2X", "3X"};

/// The "bettype" of a stake on one result.
inline constexpr int kStraightBet = 1;

enum class Parity { Even = 0, Odd = 1 };

/// What a round came to.
struct Outcome {
    int result = 0;
    int bonus = 0;  ///< index into the game's bonus names

    bool operator==(const Outcome&) const = default;
};

/// What a win is multiplied by over many rounds at the practice house, whose wheels of N, 2X and 3X draw 2X in 4
/// rounds of a hundred and 3X in 1.
inline constexpr double kPracticeMultiplier = 1 + 0.04 * 1 + 0.01 * 2;
/// The cricket ring's, which the practice house lights at 2X in 6 rounds of a hundred, 3X in 3, and 4X and 6X in 1.
inline constexpr double kCricketPracticeMultiplier = 1 + 0.06 * 1 + 0.03 * 2 + 0.01 * 3 + 0.01 * 5;

struct WheelGame {
    std::span<const int> slotOrder;  ///< the results 0 to n - 1, clockwise from the top
    int otherBetType;                ///< the "bettype" of the odd and even spots
    int practicePay;                 ///< what the practice house returns on a winning stake of 1, before the multiplier
    std::string (*getResultName)(int no);
    /// Indexed by a round's "bonus"; an empty name is no bonus of the game.
    std::span<const std::string_view> bonusNames = kBonusStrings;
    /// The bonus is the win's multiplier itself, rather than one less than it.
    bool bonusIsFactor = false;
    double practiceMultiplier = kPracticeMultiplier;

    int resultCount() const { return static_cast<int>(slotOrder.size()); }
    bool hasResult(int no) const { return no >= 0 && no < resultCount(); }
    bool isBonus(int bonus) const { return bonus >= 0 && bonus < std::ssize(bonusNames) && !bonusNames[bonus].empty(); }
    /// A multiplier off the list has no name, unless it is the win's factor itself.
    std::string bonusText(int bonus) const;
    /// What a winning stake is multiplied by, beyond the game's return.
    int multiplierOf(int bonus) const { return bonusIsFactor ? bonus : bonus + 1; }
    /// What a stake on any one result comes back as over many rounds at the practice house.
    PracticeReturn paysBack() const {
        const double share = practicePay * practiceMultiplier / resultCount();
        return {share, share};
    }

    /// "Heart Q (2X)", as the history writes it.
    std::string describe(Outcome outcome) const;
};

/// Jack, queen and king of clubs, spades, hearts and diamonds (0 to 11), and the joker.
extern const WheelGame kJQK;
inline constexpr int kJoker = 12;

/// The digits 0 to 9.
extern const WheelGame kSingleChance;

/// The eleven players of a cricket team, numbered 0 to 10. The bonus is the multiplier of the ring: 1, 2, 3, 4 or 6.
extern const WheelGame kCricket;
inline constexpr int kCricketPlayers = 11;

bool isBonusIndex(int index);
std::string bonusText(int index);

/// The name of a result, followed by its multiplier in brackets if it had one.
std::string withBonus(const WheelGame& game, const std::string& name, int bonus);

}  // namespace casino::number_wheels
