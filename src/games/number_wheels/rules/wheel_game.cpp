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

}  // namespace

const WheelGame kJQK{.slotOrder = kCardOrder, .otherBetType = 4, .practiceReturn = 12, .getResultName = cardName};
const WheelGame kSingleChance{
    .slotOrder = kDigitOrder, .otherBetType = 2, .practiceReturn = 9, .getResultName = digitName};

std::string WheelGame::describe(Outcome outcome) const {
    return withBonus(getResultName(outcome.result), outcome.bonus);
}

bool isBonusIndex(int index) {
    return index >= 0 && index < std::ssize(kBonusStrings);
}

std::string bonusText(int index) {
    return std::string(kBonusStrings.at(index));
}

std::string withBonus(const std::string& name, int bonus) {
    return bonus > 0 ? fmt::format("{} ({})", name, bonusText(bonus)) : name;
}

}  // namespace casino::number_wheels
