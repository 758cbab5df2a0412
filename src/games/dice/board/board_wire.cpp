/*
 * Writes stakes as "MDOS" records and reads them back, with the position as text on the wire and a
 * number in the stake. A stake of 50 on type 3, position 12 travels as bettype 3, betpos "12",
 * betamount 50. Reading is all or nothing.
 */
#include "games/dice/board/board_wire.h"

#include <string>

#include "platform/core/numbers.h"
#include "session/money.h"

namespace casino::dice {

ParamObject encodeBetSubmission(std::span<const Stake<BetSpot>> stakes) {
    ParamArray records;
    for (const Stake<BetSpot>& stake : stakes) {
        records.emplace_back(ParamObject{{"bettype", stake.spot.betType},
                                         {"betpos", std::to_string(stake.spot.betPos)},
                                         {"betamount", stake.amount}});
    }
    return {{"MDOS", std::move(records)}};
}

std::optional<std::vector<Stake<BetSpot>>> decodeBetSubmission(const ParamObject& params) {
    const ParamArray* records = params.findArray("MDOS");
    if (!records) return std::nullopt;
    std::vector<Stake<BetSpot>> stakes;
    for (const ParamValue& value : *records) {
        const auto* record = value.as<ParamObject>();
        // One bad record refuses the whole list, so a caller never gets part of a submission.
        if (!record) return std::nullopt;
        const auto bettype = record->findInt("bettype");
        const auto betpos = record->findString("betpos");
        const auto position = betpos ? parseInt(*betpos) : std::nullopt;
        const auto amount = findMoney(*record, "betamount");
        if (!bettype || !position || !amount || *amount <= 0) return std::nullopt;
        stakes.push_back({{*bettype, *position}, *amount});
    }
    // An empty list gives an empty vector, not `nullopt`. Records for the same spot stay separate,
    // in order.
    return stakes;
}

}  // namespace casino::dice
