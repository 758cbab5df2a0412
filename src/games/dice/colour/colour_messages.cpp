/*
 * Turns the stakes into the "MD" parameters and an "MR" into a `ColourResult`. A missing face or
 * unreadable money gives up the whole result, while the total, flag and hand id may be absent. The
 * balance has its own reader, so the table can still take it when the rest fails.
 */
#include "games/dice/colour/colour_messages.h"

#include "games/dice/colour/practice_returns.h"
#include "session/money.h"

namespace casino::dice::colour {

ParamObject encodeBets(std::span<const ColourStake> stakes) {
    ParamArray records;
    for (const ColourStake& stake : stakes) {
        records.emplace_back(ParamObject{{"bettype", kBetType},
                                         {"betpos", stake.spot.betPos},
                                         {"betamount", stake.amount},
                                         {"maxbetlimit", stake.spot.maxBetLimit}});
    }
    return {{"MDOS", std::move(records)}};
}

std::optional<ColourResult> readColourResult(const ParamObject& params) {
    ColourResult result;
    for (std::size_t die = 0; die < result.faces.size(); ++die) {
        // Keys count from 1. A text that names no face still passes here.
        const auto face = params.findString("dice" + std::to_string(die + 1) + "result");
        if (!face) return std::nullopt;
        result.faces[die] = *face;
    }
    const auto winText = params.findString("winamount");
    const auto win = findMoneyText(params, "winamount");
    const auto balance = readColourBalance(params);
    // The win is needed twice: as text for the label, as a number to choose the banner.
    if (!winText || !win || !balance) return std::nullopt;
    result.total = params.findString("dicestotal").value_or("");
    result.facesFlag = params.findString("facesflag").value_or(std::string(kNoFaces));
    result.winText = *winText;
    result.win = *win;
    result.balance = *balance;
    result.handId = params.findString("handid");
    return result;
}

std::optional<double> readColourBalance(const ParamObject& params) {
    return findMoneyText(params, "realchips");
}

}  // namespace casino::dice::colour
