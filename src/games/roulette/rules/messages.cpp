/*
 * Builds the bet request from the placed bets and turns reply parameters into checked values.
 * Pockets and round results are read as a whole value or as nothing, so callers need one test
 * before they act on a reply.
 */
#include "games/roulette/rules/messages.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"
#include "shared/ui/amount_text.h"

namespace casino::roulette {

ParamObject encodeBets(const std::vector<BetRecord>& bets, const BetLimits& limits) {
    ParamArray records;
    for (const BetRecord& bet : bets) {
        records.emplace_back(ParamObject{{"bettype", static_cast<int>(bet.spot.type)},
                                         {"betpos", std::to_string(bet.spot.pos)},
                                         {"betamount", bet.amount},
                                         {"maxbetlimit", limits.maxBetLimit}});
    }
    return {{"MDOS", std::move(records)}};
}

std::optional<int> readPocket(std::string_view text, const Layout& layout) {
    // The text must parse and also name a pocket of this layout: on the single-zero wheel "17" is
    // read, while "40" parses but gives nothing.
    const auto number = parseInt(text);
    return number && layout.hasPocket(*number) ? number : std::nullopt;
}

std::optional<int> readPocket(const ParamObject& params, std::string_view key, const Layout& layout) {
    return readPocket(params.findString(key).value_or(""), layout);
}

std::optional<RouletteResult> readRoundResult(const ParamObject& params, const ResultTolerance& tolerance) {
    const auto winText = params.findString("winamount").value_or("");
    const auto win = findMoneyText(params, "winamount");
    const auto balance = findMoneyText(params, "realchips");
    // An absent stake is accepted and stays empty; one that is present but isn't money rejects the
    // whole reply below.
    const auto totalBet = findMoneyText(params, "totalbet");
    const auto handid = params.findString("handid") ? params.findString("handid") : tolerance.fallbackHandid;
    // A win that is a number at all must be money.
    const bool winShown = win || (tolerance.anyWinText && !isNumber(winText));
    if (!balance || !handid || !winShown || (params.contains("totalbet") && !totalBet)) return std::nullopt;
    // Two-decimal rounding is half to even, so 0.125 becomes 0.12, while the won flag looks at the
    // unrounded win. A win shown as plain text counts as not won. Trimming the hand id lets
    // played() recognise " 0 ".
    return RouletteResult{.winText = win ? formatPlainAmount(roundHalfToEven(*win, 2)) : winText,
                          .won = win.value_or(0) > 0,
                          .balance = *balance,
                          .handid = trim(*handid),
                          .totalBet = totalBet};
}

bool arrivedTooLate(const ParamObject& params) {
    // Case is ignored, but the whole comment must match; a missing one counts as not late.
    return toLower(params.findString("comment").value_or("")) == "request arrived at invalid time";
}

}  // namespace casino::roulette
