// The six bingo tickets, as plain data that the client draws and the house marks: one table, so that a ticket's picture
// can never disagree with what the house pays on it. Nothing here travels on the wire.
#pragma once

#include <array>
#include <string_view>

namespace casino::bingo_slot::bingo {

inline constexpr int kTickets = 6;
inline constexpr int kColumns = 5;  ///< B, I, N, G, O
inline constexpr int kRows = 5;
/// The middle cell, which every column drawn without a number marks.
inline constexpr int kFreeCell = 26;
inline constexpr int kHighestNumber = 24;

inline constexpr std::array<std::string_view, kColumns> kColumnLetters{"B", "I", "N", "G", "O"};

/// The numbers that a column may draw, low to high; N has four, round the free cell.
struct ColumnRange {
    int first;
    int last;
};
inline constexpr std::array<ColumnRange, kColumns> kColumnRanges{{{1, 5}, {6, 10}, {11, 14}, {15, 19}, {20, 24}}};

/// `cells[column][row]`, top row first. Every ticket holds each number 1 to 24 once, in its own column, and the free
/// cell in the middle.
struct TicketLayout {
    std::array<std::array<int, kRows>, kColumns> cells;
};

inline constexpr std::array<TicketLayout, kTickets> kTicketLayouts{{
    {{{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, kFreeCell, 13, 14}, {15, 16, 17, 18, 19}, {20, 21, 22, 23, 24}}}},
    {{{{3, 5, 1, 4, 2}, {8, 6, 10, 7, 9}, {13, 11, kFreeCell, 14, 12}, {17, 19, 15, 18, 16}, {24, 21, 23, 20, 22}}}},
    {{{{5, 4, 3, 2, 1}, {10, 9, 8, 7, 6}, {14, 13, kFreeCell, 12, 11}, {19, 18, 17, 16, 15}, {24, 23, 22, 21, 20}}}},
    {{{{2, 4, 1, 5, 3}, {7, 10, 6, 9, 8}, {12, 14, kFreeCell, 11, 13}, {16, 18, 15, 19, 17}, {21, 24, 20, 22, 23}}}},
    {{{{4, 1, 5, 2, 3}, {9, 6, 7, 10, 8}, {11, 14, kFreeCell, 13, 12}, {18, 15, 19, 16, 17}, {23, 20, 24, 21, 22}}}},
    {{{{1, 3, 5, 2, 4}, {6, 9, 7, 10, 8}, {14, 12, kFreeCell, 11, 13}, {15, 17, 19, 16, 18}, {22, 24, 21, 23, 20}}}},
}};

}  // namespace casino::bingo_slot::bingo
