#include "games/number_wheels/rules/wheel_game.h"

#include <fmt/format.h>

namespace casino::number_wheels {
namespace {

// Red and black alternate, and neighbours differ in rank.
constexpr std::array kCardOrder{kJoker, 0, 7, 5, 9, 1, 8, 3, 10, 2, 6, 4, 11};
constexpr std::array kDigitOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

std::string cardName(int no) {
    constexpr std::array kSuits{"Club", "Spade", "Heart", "Diamond"};
    constexpr std::array kRanks{"J", "Q", "K"};
    if (no < 0 || no > kJoker) return "";
    if (no == kJoker) return "Joker";
    return fmt::format("{} {}", kSuits.at(no / 3), kRanks.at(no % 3));
}

std::string digitName(int no) {
    return std::to_string(no);
}

/// A cricket result's name in the rules, counted from 1. The rooms show neither it nor `describe`: their strip and
/// history name the player, and each shirt wears the result's own number.
std::string shirtNumber(int no) {
    return std::to_string(no + 1);
}

constexpr std::array kCricketOrder{0, 6, 2, 9, 4, 1, 7, 3, 10, 5, 8};
constexpr std::array<std::string_view, 7> kRingNames{"", "1X", "2X", "3X", "4X", "", "6X"};

}  // namespace

// A win pays one result fewer than the wheel holds; the cricket wheel's two fewer, for its ring lights more
// multipliers.
const WheelGame kJQK{.slotOrder = kCardOrder, .otherBetType = 4, .practicePay = 12, .getResultName = cardName};
const WheelGame kSingleChance{
    .slotOrder = kDigitOrder, .otherBetType = 2, .practicePay = 9, .getResultName = digitName};

const WheelGame kCricket{.slotOrder = kCricketOrder,
                         .otherBetType = 2,
                         .practicePay = kCricketPlayers - 2,
                         .getResultName = shirtNumber,
                         .bonusNames = kRingNames,
                         .bonusIsFactor = true,
                         .practiceMultiplier = kCricketPracticeMultiplier};

std::string WheelGame::bonusText(int bonus) const {
    if (isBonus(bonus)) return std::string(bonusNames[bonus]);
    return bonusIsFactor && bonus > 0 ? fmt::format("{}X", bonus) : "";
}

std::string WheelGame::describe(Outcome outcome) const {
    return withBonus(*this, getResultName(outcome.result), outcome.bonus);
}

bool isBonusIndex(int index) {
    return index >= 0 && index < std::ssize(kBonusStrings);
}

std::string bonusText(int index) {
    return std::string(kBonusStrings.at(index));
}

std::string withBonus(const WheelGame& game, const std::string& name, int bonus) {
    return bonus > 0 && game.isBonus(bonus) ? fmt::format("{} ({})", name, game.bonusText(bonus)) : name;
}

}  // namespace casino::number_wheels
