// What the digit rooms send and receive: "MD" out, "MR" and the past results in. A reply is read whole, into a struct,
// before a table acts on it. The house reads "MD" and writes the past results with the same code.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/digit_wheels/rules/digit_game.h"
#include "games/digit_wheels/rules/limits.h"
#include "platform/net/params.h"

namespace casino::digit_wheels {

/// The hand id of a round in which the player had no stake.
inline constexpr std::string_view kNoHand = "0";

/// "MD": {"MDOS": [{"bettype", "betpos", "betamount"}]}; an empty list when there are no stakes.
ParamObject encodeBetSubmission(std::span<const WireBet> bets);

/// The stakes of an "MD": nothing unless every entry names a wire type of the game, one of its positions (decimal,
/// without leading zeros) and an amount of money.
std::optional<std::vector<WireBet>> decodeBetSubmission(const ParamObject& params, const DigitGame& game);

/// "MR". Double chance sends its digits as texts, the triple wheel as ints; everything else travels as text.
struct DigitResult {
    std::vector<int> digits;  ///< outer ring first
    int bonus = 0;            ///< an index into the game's names; one out of range reads as the first, "N"
    std::string handId;       ///< trimmed; "0" when the player had no stake, or the reply named none
    std::string winText;      ///< as it came
    double win = 0;
    double balance = 0;
    bool played = true;  ///< "comment" is "0"; only the player-spun double chance acts on a round that was not

    int number() const;
};

/// Nothing when "comment" is missing, a digit is missing or out of range, or either amount is not money.
std::optional<DigitResult> decodeRoundResult(const ParamObject& params, const DigitGame& game);

/// One past result, as the strips show it.
struct PastResult {
    int number = 0;
    int bonus = 0;

    bool operator==(const PastResult&) const = default;
};

/// One entry, "number-bonusIndex": nothing unless both are whole numbers and the number is one of the game's. A
/// bonus that names none of the game's reads as its highest.
std::optional<PastResult> decodePastResult(std::string_view entry, const DigitGame& game);

/// The entries that can be read, in their order (oldest first).
std::vector<PastResult> decodePastResults(std::span<const std::string> entries, const DigitGame& game);

/// "37-1`5-0": entries joined by backquotes, oldest first.
std::string encodePastResults(std::span<const PastResult> results);

}  // namespace casino::digit_wheels
