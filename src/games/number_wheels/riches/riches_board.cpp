/*
 * Holds the fixed facts of the wheel and its board: the order of the slots, the colour of each
 * number, and the spots with what they cover. The colours are derived from the wheel order, and
 * the colour spots from the colours in turn, so a change to kWheel changes both the picture and
 * what those bets cover. The colour table and the board are each built once, on first use.
 */
#include "games/number_wheels/riches/riches_board.h"

#include <algorithm>

namespace casino::number_wheels::riches {
namespace {

using enum BetType;

constexpr std::array<int, kResultCount> kWheel{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6,  27, 13,
                                               37, 36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1,  20,
                                               38, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};

/// Round the wheel the four colours follow one another, so that no two neighbours share one.
std::array<NumberColor, kResultCount> paintedWheel() {
    std::array<NumberColor, kResultCount> colors{};
    int next = 0;
    for (int result : kWheel) {
        // The count moves on only at the numbers, so 0, 37 and 38 stay NONE without breaking the
        // cycle: 13 is pink, the bonus follows, and 36 is red.
        if (result >= 1 && result <= 36) colors[static_cast<std::size_t>(result)] = NumberColor(1 + next++ % 4);
    }
    return colors;
}

const std::array<NumberColor, kResultCount>& wheelColors() {
    static const auto colors = paintedWheel();
    return colors;
}

Numbers numbersOf(NumberColor color) {
    Numbers numbers;
    for (int n = 1; n <= 36; ++n) {
        if (colorOf(n) == color) numbers.push_back(n);
    }
    return numbers;
}

NumberGrid board() {
    NumberGrid layout;
    layout.streets = 12;
    addGridSpots(layout, numberRun(0, 36));
    addLinesAndDozens(layout);
    const auto other = [&](OtherType type, Numbers numbers) {
        layout.coverage[{OTHER, static_cast<int>(type)}] = std::move(numbers);
    };
    // NumberColor and OtherType must keep the same values for the four colours, since one is cast
    // to the other.
    for (NumberColor color : {NumberColor::RED, NumberColor::CYAN, NumberColor::YELLOW, NumberColor::PINK})
        other(OtherType(static_cast<int>(color)), numbersOf(color));
    other(OtherType::EVEN, numberRun(2, 36, 2));
    other(OtherType::ODD, numberRun(1, 35, 2));
    other(OtherType::ONE_TO_EIGHTEEN, numberRun(1, 18));
    other(OtherType::NINETEEN_TO_THIRTYSIX, numberRun(19, 36));
    using enum OtherType;
    for (OtherType type : {ONE_TO_EIGHTEEN, EVEN, RED, CYAN, YELLOW, PINK, ODD, NINETEEN_TO_THIRTYSIX})
        layout.outsideRow.push_back(static_cast<int>(type));
    return layout;
}

}  // namespace

const NumberGrid& richesBoard() {
    static const NumberGrid layout = board();
    return layout;
}

std::span<const int> wheelOrder() {
    return kWheel;
}

NumberColor colorOf(int result) {
    // The check keeps a bad number from indexing past the array; it gives NONE, as 0 does.
    return isResult(result) ? wheelColors()[static_cast<std::size_t>(result)] : NumberColor::NONE;
}

bool isResult(int result) {
    return result >= 0 && result < kResultCount;
}

std::string resultText(int result) {
    if (result == kBonus) return "B";
    if (result == kFreeSpins) return "S";
    return std::to_string(result);
}

}  // namespace casino::number_wheels::riches
