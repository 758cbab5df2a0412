// What a sic bo table reads from the server, each reply whole before anything changes, and what the house writes of
// a roll. Numbers are typed: the dice and positions ints, money doubles. A key that is absent reads as 0, or as
// nothing for a list, so the house sends -1 where no spot of a kind wins.
#pragma once

#include <optional>
#include <string>

#include "games/dice/board/board_wire.h"
#include "games/dice/sicbo/rules/table_values.h"
#include "platform/net/params.h"

namespace casino::dice::sicbo {

/// Nothing when an amount is of another type, or no money.
std::optional<TableLimits> readBetLimits(const ParamObject& params);
ParamObject encodeBetLimits(const TableLimits& limits);

/// Nothing when an amount is of another type or no money, or "total" holds fewer than the board's 14 totals.
std::optional<Payouts> readPayouts(const ParamObject& params);
ParamObject encodePayouts(const Payouts& payouts);

/// "MR", read in three parts as the room takes them: a part that cannot be read is none, and the others still count.
struct RoundReply {
    /// "comment", trimmed; one that cannot be read counts as "0".
    std::string comment = "0";
    /// The dice and the winning positions; none when a key is of another type or a die is no face. The room then
    /// lights nothing and the dice keep their faces. A position that names no spot is kept, and ends the lit spots.
    std::optional<Winners> winners;
    /// "handid" and "winamount", with "realchips" readable; none otherwise, and the round pays nothing.
    std::optional<RoundWin> roundWin;

    bool refused() const { return comment != "0"; }
};

RoundReply readRoundReply(const ParamObject& params);

/// The keys of a roll, as `readRoundReply` reads them back.
void describeWinners(const Winners& winners, ParamObject& result);

}  // namespace casino::dice::sicbo
