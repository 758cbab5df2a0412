// What the bingo table sends and receives. "MD" carries a list headed by a state element, with no "betpos": stakes in
// state 0, nothing more to take a win (1) or the jackpot (3), a guess to double up (2). "MR" is read whole, by the
// state that the reply is for, before the table acts on it. The house reads the requests back with the same code.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/bingo_slot/bingo/rules/patterns.h"
#include "platform/net/params.h"

namespace casino::bingo_slot::bingo {

/// The round states of a request, and of the table between requests.
enum class BingoState { Bet = 0, Take = 1, DoubleUp = 2, Jackpot = 3, WinWaits = 10 };

ParamObject stateElement(int state);
ParamObject stakeElement(int ticket, double amount);
ParamObject guessElement(int bettype);
/// "MD" {"MDOS": elements}.
ParamObject encodeRequest(ParamArray elements);

/// An "MD" as the house reads it.
struct BingoRequest {
    int state = 0;
    std::vector<std::pair<int, double>> stakes;  ///< ticket index 0 to 5, stake; state 0
    int bettype = 0;                             ///< state 2

    bool operator==(const BingoRequest&) const = default;
};

/// Nothing unless the list is a state element and exactly what that state carries: for state 0 one or more stakes on
/// distinct tickets, each a finite amount above 0; for state 2 one bet type.
std::optional<BingoRequest> decodeRequest(const ParamObject& params);

/// Where a draw's winning cells blink: one ticket index and the names of its cells.
struct LitCells {
    int ticket = 0;
    std::vector<std::string> cells;

    bool operator==(const LitCells&) const = default;
};

/// "winon": groups joined by '`', fields by ':', names by '\''. A group's ticket is its first field when it has two
/// fields, its last when it has 4, 6, ... 12, and the previous group's otherwise (0 before any); a ticket that is no
/// number is 0. Only a field of 3, 4, 7, 8, ... 23 or 24 names lights, the ticket field included; a ticket out of 0
/// to 5 lights nothing.
std::vector<LitCells> readWinOn(std::string_view winon);

/// "winontickets": six entries joined by '\'', each "n:text"; the text after the first ':' (up to a second one) is the
/// ticket's win text. Nothing unless there are six and each has its ':'.
std::optional<std::array<std::string, kTickets>> readWinOnTickets(std::string_view text);

/// "MR", with the keys of the state it is for.
struct BingoReply {
    int prevstate = 0;
    int jackpot = 0;  ///< red stars, 0 to 10
    bool gameover = true;
    double winamount = 0;
    double jackpotamt = 0;
    double realchips = 0;
    std::string handid;
    /// The state that the rest was read by: "prevstate" when "gameover" is false, else the table's own.
    int state = 0;

    // A draw (state 0).
    DrawnNumbers numbers{};
    bool bonus = false;
    std::array<std::string, kTickets> ticketWins;
    std::string winon;
    double jackpotWin = 0;  ///< states 0 and 2

    // A double-up (state 2): the card as it came, rank first, and the face it names.
    std::string cardText;
    std::optional<CardCode> card;
};

/// Nothing when a key is missing or of another type, an amount is not money, a number is out of 0 to 24, the
/// star count out of 0 to 10, "prevstate" is no request's state (0 to 3) while "gameover" is false, "winontickets" is
/// malformed or the card names no face.
std::optional<BingoReply> readBingoReply(const ParamObject& params, int tableState);
/// The server's balance in an "MR" that cannot be read whole, when its "realchips" is money.
std::optional<double> readReplyBalance(const ParamObject& params);

/// "1-2-0-22-9": the drawn numbers as the history writes them.
std::string numbersText(const DrawnNumbers& numbers);

}  // namespace casino::bingo_slot::bingo
