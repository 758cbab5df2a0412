// What the roulette tables send and receive. A reply is read whole before anything acts on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/roulette/rules/bet_book.h"
#include "platform/net/params.h"

namespace casino::roulette {

/// The parameters of "MD".
ParamObject encodeBets(const std::vector<BetRecord>& bets, const BetLimits& limits);

/// Nothing unless the text is the number of one of the wheel's pockets.
std::optional<int> readPocket(std::string_view text, const Layout& layout);
/// Nothing unless the key holds such a text.
std::optional<int> readPocket(const ParamObject& params, std::string_view key, const Layout& layout);

/// The money side of "MR".
struct RouletteResult {
    std::string winText;  ///< rounded to two decimals
    bool won = false;
    double balance = 0;
    std::string handid;
    std::optional<double> totalBet;  ///< the stake as the server counted it, where it tells

    /// The server gives hand id "0" to a round in which the player had no bet.
    bool played() const { return handid != "0"; }
    std::string handText() const { return played() ? handid : "-----"; }
};

/// What a room puts up with in "MR".
struct ResultTolerance {
    std::optional<std::string> fallbackHandid;  ///< stands in for a missing "handid"
    bool anyWinText = false;                    ///< a win that is no number is shown as it came
};

/// Nothing unless the balance, and the win and the stake where they are numbers, are money.
std::optional<RouletteResult> readRoundResult(const ParamObject& params, const ResultTolerance& tolerance = {});

/// The "comment" of "INVALID_BET" and "MR" for bets that came after betting had closed.
bool arrivedTooLate(const ParamObject& params);

}  // namespace casino::roulette
