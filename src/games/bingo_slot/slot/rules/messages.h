// The card slot's wire: the spin request, its result and the payout table, each read whole before anything changes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/bingo_slot/slot/rules/hands.h"
#include "platform/net/params.h"

namespace casino::bingo_slot::slot {

/// Joins the three cards of "slots".
inline constexpr char kGrave = '`';

/// "MD" {"MDOS": {"totalbet": stake}}: one object, not a list of records.
ParamObject encodeSpin(double totalBet);
/// What the house reads back: the stake, when it is a finite amount above 0.
std::optional<double> decodeSpin(const ParamObject& params);

inline constexpr CardCode kNoCard = CardCode::back(CardBack::Deck);

/// "MR".
struct SlotResult {
    std::array<std::string, 3> slots;  ///< as sent: each a suit letter and a rank, the ten as "T"
    Deal cards{kNoCard, kNoCard, kNoCard};
    std::string handId;
    std::string highlight;
    double winAmt = 0;
};

/// Nothing unless "slots" holds exactly three faces written suit first in two characters, "handid" and "highlight"
/// are texts and "winamt" is money.
std::optional<SlotResult> readSlotResult(const ParamObject& params);
/// The house's side of it.
ParamObject encodeSlotResult(const SlotResult& result);

/// "PAYOUTDETAILS": the values of the first hands, as many as the reply has keys. Nothing when it has more keys than
/// there are hands, or lacks one of those hands' keys, or holds one as anything but an int.
std::optional<std::vector<int>> readPayouts(const ParamObject& params);

}  // namespace casino::bingo_slot::slot
