/*
 * Fills and reads the map from a spot to the numbers it covers. The add functions go through
 * `appendSpot`, which gives out the next free position of a type, so the order of their loops and
 * calls decides each spot's number. Straights are the exception: their position is the number
 * itself.
 */
#include "shared/board/number_grid.h"

namespace casino {

using enum BetType;

const Numbers& NumberGrid::getnos(Spot spot) const {
    // A missing spot yields this one shared empty list, so the returned reference stays valid.
    static const Numbers none;
    const auto found = coverage.find(spot);
    return found == coverage.end() ? none : found->second;
}

bool NumberGrid::hasPocket(int number) const {
    return coverage.contains({STRAIGHT, number});
}

int NumberGrid::practiceReturn(Spot spot) const {
    // With twelve streets a split returns 36 / 2 = 18, and five numbers return 7. An unknown spot
    // returns 0 and is not divided by.
    return getnos(spot).empty() ? 0 : 3 * streets / static_cast<int>(getnos(spot).size());
}

Numbers numberRun(int first, int last, int step) {
    Numbers numbers;
    // `last` is included when a step lands on it, and the step must be positive.
    for (int number = first; number <= last; number += step) numbers.push_back(number);
    return numbers;
}

void appendSpot(NumberGrid& layout, BetType type, Numbers numbers) {
    int pos = 1;
    while (layout.coverage.contains({type, pos})) ++pos;
    layout.coverage[{type, pos}] = std::move(numbers);
}

void addGridSpots(NumberGrid& layout, const Numbers& numbers) {
    const int last = 3 * layout.streets;
    for (int number : numbers) layout.coverage[{STRAIGHT, number}] = {number};
    for (int column = 1; column <= 3; ++column) {
        // On twelve streets these take split positions 1 to 33, and the splits within a street
        // follow from 34 to 57.
        for (int n : numberRun(column, last - 3, 3)) appendSpot(layout, SPLIT, {n, n + 3});
    }
    for (int column = 1; column <= 2; ++column) {
        for (int n : numberRun(column, last, 3)) appendSpot(layout, SPLIT, {n, n + 1});
        for (int n : numberRun(column, last - 3, 3)) appendSpot(layout, CORNER, {n, n + 1, n + 3, n + 4});
    }
    for (int n : numberRun(1, last, 3)) appendSpot(layout, STREET, numberRun(n, n + 2));
    for (int column = 1; column <= 3; ++column) appendSpot(layout, COLUMN, numberRun(column, last, 3));
}

void addLinesAndDozens(NumberGrid& layout) {
    for (int n : numberRun(1, 31, 3)) appendSpot(layout, LINE, numberRun(n, n + 5));
    for (int n : {1, 13, 25}) appendSpot(layout, DOZEN, numberRun(n, n + 11));
}

}  // namespace casino
