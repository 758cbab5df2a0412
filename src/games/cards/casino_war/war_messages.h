// What the casino war table sends and receives: the move text of "MD" out; "betdetails" and "MR" in, each read whole
// before the table acts on it. The house reads the move back with the same code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/params.h"

namespace casino::cards::casino_war {

/// Between a spot's digit and its amount in a deal.
inline constexpr char kGrave = '`';

enum class WarAction { Deal = 0, Fold = 3, War = 4 };

/// "0,0`100", and "-1`50" after it when the tie is staked.
std::string encodeDeal(int play, std::optional<int> tie);
/// "4,100" or "3,100": the play amount, which war raises once more and fold gives up.
std::string encodeChoice(WarAction action, int play);
/// "MD" {"md": move}.
ParamObject encodeMove(std::string move);

struct WarMove {
    WarAction action = WarAction::Deal;
    int play = 0;
    std::optional<int> tie;  ///< a deal's, when staked

    bool operator==(const WarMove&) const = default;
};

/// The move of an "MD": nothing unless it is one of the three forms with amounts of 0 or more.
std::optional<WarMove> decodeMove(const ParamObject& params);

/// "betdetails": only "maxbet" counts, an integer text; "minbet" is kept as it came.
struct BetLimits {
    std::string maxBet;
    std::string minBet;
    int maxBetInt = 0;
};

/// Nothing when "maxbet" is missing or is no integer of 0 or more.
std::optional<BetLimits> readBetLimits(const ParamObject& params);

/// The "tiewin" that means no tie was won.
inline constexpr std::string_view kNoTieWin = "0.0";

/// "MR": all texts. "realchips" is not read.
struct WarResult {
    std::string playerCard;  ///< as it came: a card code, or a name of none
    std::string dealerCard;
    std::string handId;
    bool gameOn = false;  ///< "gameOver" is "0": war or fold is up to the player
    double win = 0;       ///< "winamount", the tie's win included
    double tieWin = 0;
    std::string tieWinText;  ///< as it came
};

/// Nothing when a key is missing or no text, or either amount is not money. The cards are taken as they are named.
std::optional<WarResult> readWarResult(const ParamObject& params);

/// An "MR" that plays no hand: it deals no card, names hand "0", and says why in "comment".
struct WarRefusal {
    std::string comment;
};

/// Nothing unless the reply is such a refusal: no "playerCards" or "dealerCards" key at all, and "handid" "0".
std::optional<WarRefusal> readWarRefusal(const ParamObject& params);

}  // namespace casino::cards::casino_war
