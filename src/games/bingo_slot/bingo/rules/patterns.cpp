#include "games/bingo_slot/bingo/rules/patterns.h"

#include <algorithm>

#include "games/bingo_slot/bingo/rules/practice_returns.h"

namespace casino::bingo_slot::bingo {
namespace {

using Cell = std::pair<int, int>;  // column, row

/// The five rows, then the two diagonals, each cell by cell.
const std::vector<std::vector<Cell>>& lines() {
    static const std::vector<std::vector<Cell>> all = [] {
        std::vector<std::vector<Cell>> built;
        for (int row = 0; row < kRows; ++row) {
            std::vector<Cell> line;
            for (int column = 0; column < kColumns; ++column) line.emplace_back(column, row);
            built.push_back(line);
        }
        std::vector<Cell> down;
        std::vector<Cell> up;
        for (int i = 0; i < kColumns; ++i) {
            down.emplace_back(i, i);
            up.emplace_back(i, kRows - 1 - i);
        }
        built.push_back(down);
        built.push_back(up);
        return built;
    }();
    return all;
}

double returnsFor(std::size_t marked) {
    switch (marked) {
        case 3: return kThreeInALineReturns;
        case 4: return kFourInALineReturns;
        case 5: return kFiveInALineReturns;
        default: return 0;
    }
}

}  // namespace

bool isDraw(const DrawnNumbers& numbers) {
    for (int column = 0; column < kColumns; ++column) {
        const int number = numbers.at(static_cast<std::size_t>(column));
        const ColumnRange range = kColumnRanges.at(static_cast<std::size_t>(column));
        if (number != 0 && (number < range.first || number > range.last)) return false;
    }
    return true;
}

std::vector<WinningLine> winningLines(int index, const DrawnNumbers& numbers) {
    const TicketLayout& ticket = kTicketLayouts.at(static_cast<std::size_t>(index));
    const bool freeMarked = std::ranges::count(numbers, 0) > 0;
    const auto marked = [&](const Cell& cell) {
        const int name =
            ticket.cells.at(static_cast<std::size_t>(cell.first)).at(static_cast<std::size_t>(cell.second));
        if (name == kFreeCell) return freeMarked;
        return numbers.at(static_cast<std::size_t>(cell.first)) == name;
    };
    std::vector<WinningLine> wins;
    for (const auto& line : lines()) {
        WinningLine win;
        for (const Cell& cell : line) {
            if (marked(cell)) {
                win.cells.push_back(
                    ticket.cells.at(static_cast<std::size_t>(cell.first)).at(static_cast<std::size_t>(cell.second)));
            }
        }
        win.returns = returnsFor(win.cells.size());
        if (win.returns > 0) wins.push_back(std::move(win));
    }
    return wins;
}

std::optional<Guess> readGuess(int bettype) {
    if (bettype == static_cast<int>(Guess::Small)) return Guess::Small;
    if (bettype == static_cast<int>(Guess::Big)) return Guess::Big;
    return std::nullopt;
}

bool guessWins(Guess guess, Rank rank) {
    const int value = static_cast<int>(rank);
    if (guess == Guess::Small) return value <= 6;
    return value >= 8;
}

}  // namespace casino::bingo_slot::bingo
