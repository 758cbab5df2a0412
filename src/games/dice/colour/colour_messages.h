// What the dice colour table sends and reads: "MD" with one record a spot, "maxbetlimit" included, and "MR", all of
// whose values are texts, read whole before the table acts on it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/net/params.h"
#include "shared/seat/stake_ledger.h"

namespace casino::dice::colour {

/// A colour spot: its "betpos" and the most it takes.
struct ColourSpot {
    std::string betPos;
    int maxBetLimit = 0;

    bool operator==(const ColourSpot&) const = default;
};

using ColourStake = Stake<ColourSpot>;

/// "MD" {"MDOS": [{bettype 1, betpos, betamount, maxbetlimit}]}, in the order the spots were first staked.
ParamObject encodeBets(std::span<const ColourStake> stakes);

/// The "winamount" of a round that won nothing.
inline constexpr std::string_view kNoWin = "0.0";
/// The "facesflag" that lights nothing.
inline constexpr std::string_view kNoFaces = "none";

/// "MR".
struct ColourResult {
    std::array<std::string, 3> faces;  ///< "dice1result" to "dice3result", as they came
    std::string total;                 ///< "dicestotal", kept and never shown
    std::string facesFlag;             ///< names of the objects to light, joined by ","; "none" when unreadable
    std::string winText;               ///< "winamount" as it came, which the table shows
    double win = 0;
    double balance = 0;                 ///< "realchips"
    std::optional<std::string> handId;  ///< none when unreadable: the last one is shown again

    bool operator==(const ColourResult&) const = default;
};

/// Nothing when a face is no text, or "winamount" or "realchips" is not money: the round cannot be shown.
std::optional<ColourResult> readColourResult(const ParamObject& params);
/// The server's balance, "realchips", of an "MR" whatever else it holds; nothing when it is not money.
std::optional<double> readColourBalance(const ParamObject& params);

}  // namespace casino::dice::colour
