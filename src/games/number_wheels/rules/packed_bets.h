// The cricket tables' bets as one text, "R1" {"md", "betamt"}: "0," then the count of records, then the records joined
// by commas, each its bet type, a grave accent, its position, a grave accent and its amount. An empty table is "0,0,".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/number_wheels/rules/bet_board.h"
#include "platform/net/params.h"

namespace casino::number_wheels {

/// The command that carries the text.
inline constexpr std::string_view kPackedBetsCommand = "R1";

/// One record of the text.
struct PackedBet {
    int bettype = 0;
    std::string betpos;
    double betamount = 0;

    bool operator==(const PackedBet&) const = default;
};

std::string packBets(std::span<const Bet> bets);
/// The parameters of "R1".
ParamObject encodePackedBets(std::span<const Bet> bets);

/// Reads the text back; none when it is not of that form, when the count disagrees with the records, or when an
/// amount is not a finite number above 0.
std::optional<std::vector<PackedBet>> unpackBets(std::string_view md);

}  // namespace casino::number_wheels
