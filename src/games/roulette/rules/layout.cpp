#include "games/roulette/rules/layout.h"

#include <algorithm>

#include "platform/core/geometry.h"

namespace casino::roulette {
namespace {

using enum BetType;

Numbers run(int first, int last, int step = 1) {
    Numbers numbers;
    for (int number = first; number <= last; number += step) numbers.push_back(number);
    return numbers;
}

/// Numbers the spots of one type from 1, in the order they are added.
void append(Layout& layout, BetType type, Numbers numbers) {
    int pos = 1;
    while (layout.coverage.contains({type, pos})) ++pos;
    layout.coverage[{type, pos}] = std::move(numbers);
}

void addSplitsAndCorners(Layout& layout) {
    const int last = 3 * layout.streets;
    for (int column = 1; column <= 3; ++column) {
        for (int n : run(column, last - 3, 3)) append(layout, SPLIT, {n, n + 3});
    }
    for (int column = 1; column <= 2; ++column) {
        for (int n : run(column, last, 3)) append(layout, SPLIT, {n, n + 1});
        for (int n : run(column, last - 3, 3)) append(layout, CORNER, {n, n + 1, n + 3, n + 4});
    }
}

/// The spots that every table has, for a grid of any length.
Layout grid(Numbers pockets, int streets, const Numbers& red, const std::map<int, Numbers>& zeroBets) {
    Layout layout{.pockets = std::move(pockets), .streets = streets};
    const int last = 3 * streets;
    for (int number : layout.pockets) layout.coverage[{STRAIGHT, number}] = {number};
    for (const auto& [pos, numbers] : zeroBets) layout.coverage[{ZERO, pos}] = numbers;
    addSplitsAndCorners(layout);
    for (int n : run(1, last, 3)) append(layout, STREET, run(n, n + 2));
    for (int column = 1; column <= 3; ++column) append(layout, COLUMN, run(column, last, 3));

    Numbers black = run(1, last);
    std::erase_if(black, [&](int number) { return std::ranges::count(red, number) > 0; });
    layout.coverage[{OTHER, kOnRed}] = red;
    layout.coverage[{OTHER, kOnBlack}] = black;
    layout.coverage[{OTHER, kOnEven}] = run(2, last, 2);
    layout.coverage[{OTHER, kOnOdd}] = run(1, last, 2);
    return layout;
}

Layout thirtySixNumbers(Numbers pockets, const std::map<int, Numbers>& zeroBets) {
    const Numbers red{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    Layout layout = grid(std::move(pockets), 12, red, zeroBets);
    for (int n : run(1, 31, 3)) append(layout, LINE, run(n, n + 5));
    for (int n : {1, 13, 25}) append(layout, DOZEN, run(n, n + 11));
    layout.coverage[{OTHER, kOnLow}] = run(1, 18);
    layout.coverage[{OTHER, kOnHigh}] = run(19, 36);
    return layout;
}

std::map<int, Numbers> singleZeroBets() {
    return {{2, {0, 1}}, {3, {0, 2}}, {5, {3, 0}}, {6, {0, 1, 2}}, {8, {2, 0, 3}}, {9, {0, 1, 2, 3}}};
}

}  // namespace

const Numbers& Layout::getnos(Spot spot) const {
    static const Numbers none;
    const auto found = coverage.find(spot);
    return found == coverage.end() ? none : found->second;
}

int Layout::practiceReturn(Spot spot) const {
    // Five numbers do not divide 36, and are paid the whole part.
    return getnos(spot).empty() ? 0 : 3 * streets / static_cast<int>(getnos(spot).size());
}

bool Layout::hasPocket(int number) const {
    return coverage.contains({STRAIGHT, number});
}

PocketColour Layout::colourOf(int number) const {
    if (std::ranges::count(getnos({OTHER, kOnRed}), number) > 0) return PocketColour::Red;
    if (std::ranges::count(getnos({OTHER, kOnBlack}), number) > 0) return PocketColour::Black;
    return PocketColour::Green;
}

double Layout::angleOf(int number) const {
    return static_cast<double>(std::ranges::find(pockets, number) - pockets.begin()) * pocketDegrees();
}

int Layout::pocketAt(double degrees) const {
    return pockets[static_cast<std::size_t>(std::lround(wrapDegrees(degrees) / pocketDegrees())) % pockets.size()];
}

const Layout& SingleZero() {
    static const Layout layout =
        thirtySixNumbers({0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                          5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26},
                         singleZeroBets());
    return layout;
}

const Layout& DoubleZero() {
    static const Layout layout =
        thirtySixNumbers({0,  28, 9,  26, 30, 11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1,
                          37, 27, 10, 25, 29, 12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2},
                         {{1, {0, 37}},
                          {2, {0, 1}},
                          {3, {0, 2}},
                          {4, {2, 37}},
                          {5, {3, 37}},
                          {6, {0, 1, 2}},
                          {7, {0, 37, 2}},
                          {8, {2, 37, 3}},
                          {9, {0, 37, 1, 2, 3}}});
    return layout;
}

const Layout& TwelveNumber() {
    static const Layout layout = [] {
        Layout twelve = grid({0, 5, 12, 3, 10, 1, 8, 9, 2, 7, 6, 11, 4}, 4, run(1, 11, 2), singleZeroBets());
        for (int n : {1, 4, 7}) append(twelve, DOZEN, run(n, n + 5));
        return twelve;
    }();
    return layout;
}

std::string pocketText(int number) {
    return number == kDoubleZero ? "00" : std::to_string(number);
}

}  // namespace casino::roulette
