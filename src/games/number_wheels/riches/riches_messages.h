// What the wheel of riches sends and receives. Each reply is read whole into a struct before the table acts on it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/net/params.h"
#include "shared/board/number_grid.h"
#include "shared/seat/stake_ledger.h"

namespace casino::number_wheels::riches {

/// "MR". A round that won free spins has `freeSpins`, one that won the bonus reel `bonusValue`; never both. Only the
/// result must be read: the other keys are for the display, and one that is missing or mistyped leaves its part out.
struct RichesResult {
    std::string handId = "0";  ///< "0": the player had no hand in it, or none was told
    int result = 0;
    std::string winText;  ///< shown as it came, or by its size when it is huge; empty when none came
    double win = 0;       ///< 0 unless the text is an amount
    std::optional<double> balance;
    std::optional<int> freeSpins;  ///< 0 when their count is not told
    std::optional<std::string> bonusValue;

    bool operator==(const RichesResult&) const = default;
};

/// "MRFS": one free spin.
struct FreeSpinResult {
    int result = 0;
    std::string winText;
    double win = 0;
    double balance = 0;
    int remaining = 0;
};

/// Nothing when the result is missing, mistyped or none of the wheel's, or a flag that is set disagrees with it.
std::optional<RichesResult> decodeRichesResult(const ParamObject& params);
/// Nothing as above. A free spin may land anywhere on the wheel, the bonus and the free spins too: it opens neither,
/// and settles as any other.
std::optional<FreeSpinResult> decodeFreeSpinResult(const ParamObject& params);
/// The table's maximum from "betdetails", which must carry all of its limits as texts.
std::optional<double> decodeBetDetails(const ParamObject& params);

/// "PAYOUT", in the order of the rules window's lines; "evenodd" fills two of them.
using PayoutTable = std::array<double, 10>;
std::optional<PayoutTable> decodePayout(const ParamObject& params);
/// The names of the payout lines, for the rules window.
inline constexpr std::array<std::string_view, 10> kPayoutLines{
    "Straight", "Split", "Street", "Corner", "Line", "Dozen", "Column", "Even or odd", "Low or high", "Colour"};

ParamObject encodeRichesBets(std::span<const Stake<Spot>> stakes);
/// "MD" for the next free spin.
ParamObject encodeFreeSpinRequest();
/// Whether an "MD" asks for a free spin.
bool isFreeSpinRequest(const ParamObject& params);

}  // namespace casino::number_wheels::riches
