/*
 * Builds the tables' layouts: the pockets in wheel order, and for each spot the numbers it covers.
 * `grid` lays down what all tables share, and the three accessors add their own spots, each
 * building its layout on the first call and returning the same object from then on. Colours are
 * read back from the red and black spots, and angles from a number's place in `pockets`, so the
 * order of those lists is part of the data.
 */
#include "games/roulette/rules/layout.h"

#include <algorithm>

#include "platform/core/geometry.h"

namespace casino::roulette {
namespace {

using enum BetType;

/// The spots that every table has, for a grid of any length.
Layout grid(Numbers pockets, int streets, const Numbers& red, const std::map<int, Numbers>& zeroBets,
            PracticeReturn paysBack) {
    Layout layout;
    layout.pockets = std::move(pockets);
    layout.paysBack = paysBack;
    layout.streets = streets;
    // The highest number on the grid, zeros aside: 12 streets give 36, and 4 give 12.
    const int last = 3 * streets;
    // Reads `layout.pockets`, since the parameter has been moved from by now.
    addGridSpots(layout, layout.pockets);
    for (const auto& [pos, numbers] : zeroBets) layout.coverage[{ZERO, pos}] = numbers;

    // Black is whatever red leaves of 1 to `last`, so the two can neither overlap nor leave a gap,
    // and the zeros belong to neither.
    Numbers black = numberRun(1, last);
    std::erase_if(black, [&](int number) { return std::ranges::count(red, number) > 0; });
    layout.coverage[{OTHER, kOnRed}] = red;
    layout.coverage[{OTHER, kOnBlack}] = black;
    // Starting at 2 keeps 0 out of the even numbers, and stopping at `last` keeps 37 out of the
    // odd ones.
    layout.coverage[{OTHER, kOnEven}] = numberRun(2, last, 2);
    layout.coverage[{OTHER, kOnOdd}] = numberRun(1, last, 2);
    return layout;
}

// Only the tables of 36 numbers get lines, regular dozens, and low and high. `red` must be listed
// by hand here, as it follows no simple step.
Layout thirtySixNumbers(Numbers pockets, const std::map<int, Numbers>& zeroBets, PracticeReturn paysBack) {
    const Numbers red{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    Layout layout = grid(std::move(pockets), 12, red, zeroBets, paysBack);
    addLinesAndDozens(layout);
    layout.coverage[{OTHER, kOnLow}] = numberRun(1, 18);
    layout.coverage[{OTHER, kOnHigh}] = numberRun(19, 36);
    layout.outsideRow = {kOnLow, kOnEven, kOnRed, kOnBlack, kOnOdd, kOnHigh};
    return layout;
}

// Keyed by position around the zero. Positions 1, 4 and 7 have no entry, because on the double
// zero table they are spots that include 37.
std::map<int, Numbers> singleZeroBets() {
    return {{2, {0, 1}}, {3, {0, 2}}, {5, {3, 0}}, {6, {0, 1, 2}}, {8, {2, 0, 3}}, {9, {0, 1, 2, 3}}};
}

}  // namespace

// Green is the fallback: 0 and 37 get it, and so does a number that is not on the table.
PocketColour Layout::colourOf(int number) const {
    if (std::ranges::count(getnos({OTHER, kOnRed}), number) > 0) return PocketColour::Red;
    if (std::ranges::count(getnos({OTHER, kOnBlack}), number) > 0) return PocketColour::Black;
    return PocketColour::Green;
}

// On the single zero wheel 32 has index 1, one pocket on from 0. The number must be in `pockets`,
// or the index is one past the last.
double Layout::angleOf(int number) const {
    return static_cast<double>(std::ranges::find(pockets, number) - pockets.begin()) * pocketDegrees();
}

// Rounds to the nearest pocket centre. The remainder closes the circle: on 37 pockets, an angle
// 36.6 pockets round gives index 37, which becomes 0.
int Layout::pocketAt(double degrees) const {
    return pockets[static_cast<std::size_t>(std::lround(wrapDegrees(degrees) / pocketDegrees())) % pockets.size()];
}

// A `BetBook` keeps a pointer to its layout, which the static object's lifetime allows.
const Layout& SingleZero() {
    static const Layout layout =
        thirtySixNumbers({0, 32, 15, 19, 4, 21, 2,  25, 17, 34, 6,  27, 13, 36, 11, 30, 8, 23, 10,
                          5, 24, 16, 33, 1, 20, 14, 31, 9,  22, 18, 29, 7,  28, 12, 35, 3, 26},
                         singleZeroBets(), kSingleZeroReturn);
    return layout;
}

// Here 37 is a pocket of its own, at index 19 of 38 and so opposite 0.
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
                          {9, {0, 37, 1, 2, 3}}},
                         kDoubleZeroReturn);
    return layout;
}

const Layout& TwelveNumber() {
    static const Layout layout = [] {
        Layout twelve = grid({0, 5, 12, 3, 10, 1, 8, 9, 2, 7, 6, 11, 4}, 4, numberRun(1, 11, 2), singleZeroBets(),
                             kTwelveNumberReturn);
        // These six-number spots overlap: 1 to 6, 4 to 9 and 7 to 12. A 5 is therefore covered by
        // the first two.
        for (int n : {1, 4, 7}) appendSpot(twelve, DOZEN, numberRun(n, n + 5));
        twelve.outsideRow = {kOnEven, kOnRed, kOnBlack, kOnOdd};
        twelve.barsSixAndNine = true;
        return twelve;
    }();
    return layout;
}

// The double zero is held as an ordinary number, so it must pass through here before a player sees
// it.
std::string pocketText(int number) {
    return number == kDoubleZero ? "00" : std::to_string(number);
}

}  // namespace casino::roulette
