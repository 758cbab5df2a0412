// What a bingo draw marks and what wins, and the Big/Small guess of the double-up card. Pure, for the house's pay and
// the rules window.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/bingo_slot/bingo/rules/ticket_layouts.h"
#include "shared/cards/card_code.h"

namespace casino::bingo_slot::bingo {

/// One number a column, B to O; 0 where the column drew none.
using DrawnNumbers = std::array<int, kColumns>;

/// Whether each number lies in its column's range, or is 0.
bool isDraw(const DrawnNumbers& numbers);

/// A row or a diagonal of a ticket with three or more cells marked.
struct WinningLine {
    std::vector<int> cells;  ///< the marked cells' names, in the line's order
    double returns = 0;      ///< times the ticket's stake
};

/// The marked rows and diagonals of ticket `index` (0 to 5); columns never hold more than two marks.
std::vector<WinningLine> winningLines(int index, const DrawnNumbers& numbers);

/// The double-up guesses, as the wire names them.
enum class Guess { Small = 10, Big = 11 };

std::optional<Guess> readGuess(int bettype);
/// Small is the ace to 6, Big 8 to the king; the seven loses both.
bool guessWins(Guess guess, Rank rank);

}  // namespace casino::bingo_slot::bingo
