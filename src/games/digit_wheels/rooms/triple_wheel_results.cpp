/*
 * Turns a result number into the board cells it lights and the text the history shows for it.
 */
#include "games/digit_wheels/rooms/triple_wheel_results.h"

#include <fmt/format.h>

#include "games/digit_wheels/rules/digit_game.h"

namespace casino::digit_wheels {
namespace {

constexpr Color kResultMark = Color{0, 0.9, 0.12, 0.7};
constexpr double kMarkSeconds = 0.3;

}  // namespace

std::vector<CellMark> tripleWheelMarks(int number) {
    // 537 lights the triple 537, the units digit 7 and the pair 37.
    return {{{tw::kTriple, number}, kResultMark, kMarkSeconds},
            {{tw::kUnits, number % 10}, kResultMark, kMarkSeconds},
            {{tw::kPair, number % 100}, kResultMark, kMarkSeconds}};
}

std::string tripleWheelHistory(int number, int bonus) {
    // Padding keeps the leading zeros: 5 becomes "005-05-5" and 42 becomes "042-42-2".
    const std::string result = fmt::format("{:03}-{:02}-{}", number, number % 100, number % 10);
    return bonus > 0 ? fmt::format("{} ({})", result, kTripleWheel.bonusText(bonus)) : result;
}

}  // namespace casino::digit_wheels
