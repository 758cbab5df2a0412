/*
 * Checks the bingo rules apart from any message: the fixed ticket layouts, the lines that a draw
 * wins on a ticket, and the double-up guess. Layouts are stored column first, and a draw has one
 * number for each column, with 0 for none. The line cases rely on the layout of the first ticket,
 * so changing its cells changes their expected values too.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/bingo_slot/bingo/rules/patterns.h"

namespace casino::bingo_slot::bingo {
namespace {

TEST(BingoTickets, EachHoldsEveryNumberOnceInItsOwnColumnAndTheFreeCellInTheMiddle) {
    for (const TicketLayout& ticket : kTicketLayouts) {
        std::set<int> numbers;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const int cell = ticket.cells.at(static_cast<std::size_t>(column)).at(static_cast<std::size_t>(row));
                if (column == 2 && row == 2) {
                    EXPECT_EQ(cell, kFreeCell);
                    continue;
                }
                const ColumnRange range = kColumnRanges.at(static_cast<std::size_t>(column));
                EXPECT_TRUE(cell >= range.first && cell <= range.last) << cell;
                numbers.insert(cell);
            }
        }
        // Five columns of five less the free cell make 24; the set drops repeats, so a number used
        // twice would leave fewer.
        EXPECT_EQ(numbers.size(), 24u);
    }
}

// Three marks in a line return 2, four return 4 and five return 20. In {3, 8, 0, 17, 22} the third
// column draws none, so the free cell, 26, is marked and completes the middle row.
TEST(BingoLines, ARowOrDiagonalPaysByItsMarksAndTheFreeCellCountsForAnyColumnWithout) {
    // Ticket 1 holds its numbers top-down: row 0 is 1, 6, 11, 15, 20.
    const struct {
        DrawnNumbers numbers;
        std::vector<std::vector<int>> lines;
        double returns;
    } cases[] = {
        {{1, 6, 11, 17, 23}, {{1, 6, 11}}, 2},
        {{1, 6, 11, 15, 23}, {{1, 6, 11, 15}}, 4},
        {{1, 6, 11, 15, 20}, {{1, 6, 11, 15, 20}}, 20},
        {{3, 8, 0, 17, 22}, {{3, 8, 26, 17, 22}}, 20},
        // The first column draws none, so the free cell is marked: four down the diagonal.
        {{0, 7, 11, 18, 24}, {{7, 26, 18, 24}}, 4},
        {{2, 8, 14, 19, 23}, {}, 0},
    };
    for (const auto& [numbers, lines, returns] : cases) {
        // The cases must be valid draws before their lines mean anything.
        ASSERT_TRUE(isDraw(numbers));
        double total = 0;
        std::vector<std::vector<int>> found;
        // Index 0 is the ticket that the cases call ticket 1.
        for (const WinningLine& line : winningLines(0, numbers)) {
            found.push_back(line.cells);
            total += line.returns;
        }
        EXPECT_EQ(found, lines) << numbers[0] << "-" << numbers[1];
        EXPECT_EQ(total, returns);
    }
    // Each number must lie in its own column's range: 6 belongs to the second column and 15 to the
    // fourth.
    EXPECT_FALSE(isDraw({6, 6, 11, 15, 20}));
    EXPECT_FALSE(isDraw({1, 6, 15, 15, 20}));
}

TEST(BingoGuess, SmallIsAceToSixBigEightToKingAndSevenLosesBoth) {
    for (int value = 1; value <= 13; ++value) {
        // The cast relies on ranks being numbered from ace as 1 to king as 13.
        const auto rank = static_cast<Rank>(value);
        EXPECT_EQ(guessWins(Guess::Small, rank), value <= 6) << value;
        EXPECT_EQ(guessWins(Guess::Big, rank), value >= 8) << value;
    }
    // These are the bet types that a state 2 request carries.
    EXPECT_EQ(readGuess(10), Guess::Small);
    EXPECT_EQ(readGuess(11), Guess::Big);
    EXPECT_EQ(readGuess(12), std::nullopt);
}

}  // namespace
}  // namespace casino::bingo_slot::bingo
