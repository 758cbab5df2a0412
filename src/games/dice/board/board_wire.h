// The board's BetSubmission, written by the rooms and read back by the houses: "MD" {"MDOS": [{"bettype" int,
// "betpos" text, "betamount" double}, ...]}, one record a spot, and no "maxbetlimit"; and the hand that each game's
// "MR" tells.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/dice/board/bet_region.h"
#include "platform/net/params.h"
#include "shared/seat/stake_ledger.h"

namespace casino::dice {

/// What an "MR" tells of the player's round (not a hand of cards): its hand id and the player's win in it (the stakes
/// that won included); no cards or dice.
struct RoundWin {
    std::string handId;
    double win = 0;

    bool operator==(const RoundWin&) const = default;
};

/// {"MDOS": records}, in order; an empty list for a round without stakes.
ParamObject encodeBetSubmission(std::span<const Stake<BetSpot>> stakes);
/// What a house reads: nothing unless "MDOS" is a list of such records, each with a whole-number "betpos" and an
/// amount of money above 0.
std::optional<std::vector<Stake<BetSpot>>> decodeBetSubmission(const ParamObject& params);

}  // namespace casino::dice
