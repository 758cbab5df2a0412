/*
 * Turns loose server parameters into structs, and stakes into requests. The decoders give either a
 * value or nothing, but differ in strictness: for a round only the number and its flags can refuse
 * it, while a free spin needs every key readable. Both take their number through findResult, which
 * accepts only what is on the wheel. Bets and free spin requests share the MDOS envelope, and
 * isFreeSpinRequest tells them apart.
 */
#include "games/number_wheels/riches/riches_messages.h"

#include "games/number_wheels/riches/riches_board.h"
#include "platform/core/numbers.h"
#include "session/money.h"
#include "shared/ui/amount_text.h"

namespace casino::number_wheels::riches {
namespace {

std::optional<int> findResult(const ParamObject& params, std::string_view key) {
    const auto text = params.findString(key);
    const auto result = text ? parseInt(*text) : std::nullopt;
    if (!result || !isResult(*result)) return std::nullopt;
    return result;
}

}  // namespace

std::optional<RichesResult> decodeRichesResult(const ParamObject& params) {
    const auto result = findResult(params, "wheelresult");
    if (!result) return std::nullopt;
    // A flag that is missing or mistyped counts as not set.
    const bool freeSpin = params.findBool("freespin").value_or(false);
    const bool bonus = params.findBool("bonus").value_or(false);
    // Only a set flag is checked: 38 without freespin passes as a plain result. As the result
    // can't be both 37 and 38, two set flags are refused.
    if ((freeSpin && *result != kFreeSpins) || (bonus && *result != kBonus)) return std::nullopt;

    RichesResult round{.result = *result, .balance = findMoneyText(params, "realchips")};
    if (const auto handId = params.findString("handid")) round.handId = *handId;
    if (const auto winText = params.findString("winamount")) round.winText = formatAmountText(*winText);
    round.win = findMoneyText(params, "winamount").value_or(0);
    if (freeSpin) round.freeSpins = params.findInt("freespincount").value_or(0);
    if (bonus) round.bonusValue = params.findString("bonusvalue").value_or("");
    return round;
}

std::optional<FreeSpinResult> decodeFreeSpinResult(const ParamObject& params) {
    const auto result = findResult(params, "freespinresult");
    const auto winText = params.findString("freespinwin");
    const auto win = findMoneyText(params, "freespinwin");
    const auto balance = findMoneyText(params, "realchips");
    const auto remaining = params.findInt("remainingspins");
    if (!result || !winText || !win || !balance || !remaining || *remaining < 0) return std::nullopt;
    return FreeSpinResult{*result, formatAmountText(*winText), *win, *balance, *remaining};
}

std::optional<double> decodeBetDetails(const ParamObject& params) {
    for (const char* key : {"minbet", "maxbet", "maxstraightbet", "maxcornerbet", "minrowbet", "maxrowsbet",
                            "maxoddevenbet", "maxdiamondsbet", "maxhalfsbet"}) {
        if (!params.findString(key)) return std::nullopt;
    }
    // The other limits need only be present as texts; their amounts are not read.
    return findMoneyText(params, "maxbet");
}

std::optional<PayoutTable> decodePayout(const ParamObject& params) {
    PayoutTable table{};
    std::size_t line = 0;
    // evenodd stands twice, for the even or odd line and the low or high one. The keys must stay
    // ten and in the order of kPayoutLines, as the index below is not checked.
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
        // The position goes as text, the type as a number: a bet on red is type 0 at "1".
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
    // A missing flag is an empty optional, which doesn't equal true, so a lone bet is not taken
    // for a free spin.
    return record && record->findBool("freespin") == true;
}

}  // namespace casino::number_wheels::riches
