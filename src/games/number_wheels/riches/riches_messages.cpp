#include "games/number_wheels/riches/riches_messages.h"

#include "games/number_wheels/riches/riches_board.h"
#include "platform/core/numbers.h"
#include "session/money.h"

namespace casino::number_wheels::riches {
namespace {

std::optional<int> findResult(const ParamObject& params, std::string_view key) {
    const auto text = params.findString(key);
    const auto result = text ? parseInt(*text) : std::nullopt;
    if (!result || !isResult(*result)) return std::nullopt;
    return result;
}

/// A flag that is missing counts as not set; one of another type spoils the reply.
std::optional<bool> findFlag(const ParamObject& params, std::string_view key) {
    if (!params.contains(key)) return false;
    return params.findBool(key);
}

}  // namespace

std::optional<RichesResult> decodeRichesResult(const ParamObject& params) {
    const auto handId = params.findString("handid");
    const auto result = findResult(params, "wheelresult");
    const auto winText = params.findString("winamount");
    const auto win = findMoneyText(params, "winamount");
    const auto balance = findMoneyText(params, "realchips");
    const auto freeSpin = findFlag(params, "freespin");
    const auto bonus = findFlag(params, "bonus");
    if (!handId || !result || !winText || !win || !balance || !freeSpin || !bonus) return std::nullopt;
    if ((*freeSpin && *result != kFreeSpins) || (*bonus && *result != kBonus)) return std::nullopt;

    RichesResult round{*handId, *result, *winText, *win, *balance};
    if (*freeSpin) {
        round.freeSpins = params.findInt("freespincount");
        if (!round.freeSpins) return std::nullopt;
    }
    if (*bonus) {
        round.bonusValue = params.findString("bonusvalue");
        if (!round.bonusValue) return std::nullopt;
    }
    return round;
}

std::optional<FreeSpinResult> decodeFreeSpinResult(const ParamObject& params) {
    const auto result = findResult(params, "freespinresult");
    const auto winText = params.findString("freespinwin");
    const auto win = findMoneyText(params, "freespinwin");
    const auto balance = findMoneyText(params, "realchips");
    const auto remaining = params.findInt("remainingspins");
    if (!result || *result == kBonus || *result == kFreeSpins || !winText || !win || !balance || !remaining ||
        *remaining < 0) {
        return std::nullopt;
    }
    return FreeSpinResult{*result, *winText, *win, *balance, *remaining};
}

std::optional<double> decodeBetDetails(const ParamObject& params) {
    for (const char* key : {"minbet", "maxbet", "maxstraightbet", "maxcornerbet", "minrowbet", "maxrowsbet",
                            "maxoddevenbet", "maxdiamondsbet", "maxhalfsbet"}) {
        if (!params.findString(key)) return std::nullopt;
    }
    return findMoneyText(params, "maxbet");
}

std::optional<PayoutTable> decodePayout(const ParamObject& params) {
    PayoutTable table{};
    std::size_t line = 0;
    for (const char* key :
         {"straight", "split", "onerow", "corner", "tworow", "dozen", "column", "evenodd", "evenodd", "redblack"}) {
        const auto value = findMoneyText(params, key);
        if (!value) return std::nullopt;
        table[line++] = *value;
    }
    return table;
}

ParamObject encodeRichesBets(std::span<const Stake<Spot>> stakes) {
    ParamArray records;
    for (const Stake<Spot>& stake : stakes) {
        records.push_back(ParamObject{{"bettype", static_cast<int>(stake.spot.type)},
                                      {"betpos", std::to_string(stake.spot.pos)},
                                      {"betamount", stake.amount},
                                      {"maxbetlimit", static_cast<int>(kSpotMaximum)}});
    }
    return {{"MDOS", std::move(records)}};
}

ParamObject encodeFreeSpinRequest() {
    return {{"MDOS", ParamArray{ParamObject{{"freespin", true}}}}};
}

bool isFreeSpinRequest(const ParamObject& params) {
    const ParamArray* records = params.findArray("MDOS");
    if (!records || records->size() != 1) return false;
    const auto* record = records->front().as<ParamObject>();
    return record && record->findBool("freespin") == true;
}

}  // namespace casino::number_wheels::riches
