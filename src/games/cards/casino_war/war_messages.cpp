#include "games/cards/casino_war/war_messages.h"

#include <fmt/core.h>

#include "platform/core/numbers.h"
#include "session/money.h"

namespace casino::cards::casino_war {
namespace {

/// A decimal integer of 0 or more, written without sign or blanks, as the client writes its amounts.
std::optional<int> readAmount(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return parseInt(text);
}

/// "<digit>`<amount>", one spot of a deal.
std::optional<int> readSpot(std::string_view part, std::string_view digit) {
    const auto grave = part.find(kGrave);
    if (grave == std::string_view::npos || part.substr(0, grave) != digit) return std::nullopt;
    return readAmount(part.substr(grave + 1));
}

}  // namespace

std::string encodeDeal(int play, std::optional<int> tie) {
    std::string move = fmt::format("{},0{}{}", static_cast<int>(WarAction::Deal), kGrave, play);
    if (tie) move += fmt::format("-1{}{}", kGrave, *tie);
    return move;
}

std::string encodeChoice(WarAction action, int play) {
    return fmt::format("{},{}", static_cast<int>(action), play);
}

ParamObject encodeMove(std::string move) {
    return {{"md", std::move(move)}};
}

std::optional<WarMove> decodeMove(const ParamObject& params) {
    const auto text = params.findString("md");
    if (!text) return std::nullopt;
    const std::string_view move(*text);
    const auto comma = move.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view code = move.substr(0, comma);
    const std::string_view body = move.substr(comma + 1);
    if (code == "3" || code == "4") {
        const auto play = readAmount(body);
        if (!play) return std::nullopt;
        return WarMove{code == "3" ? WarAction::Fold : WarAction::War, *play, std::nullopt};
    }
    if (code != "0") return std::nullopt;
    // The tie's part begins with its own "-1", so the play's amount ends at the first dash.
    const auto dash = body.find('-');
    const auto play = readSpot(body.substr(0, dash), "0");
    if (!play) return std::nullopt;
    if (dash == std::string_view::npos) return WarMove{WarAction::Deal, *play, std::nullopt};
    const auto tie = readSpot(body.substr(dash + 1), "1");
    if (!tie) return std::nullopt;
    return WarMove{WarAction::Deal, *play, *tie};
}

std::optional<BetLimits> readBetLimits(const ParamObject& params) {
    const auto maxBet = params.findString("maxbet");
    if (!maxBet) return std::nullopt;
    const auto maxBetInt = parseInt(*maxBet);
    if (!maxBetInt || *maxBetInt < 0) return std::nullopt;
    return BetLimits{*maxBet, params.findString("minbet").value_or(""), *maxBetInt};
}

std::optional<WarResult> readWarResult(const ParamObject& params) {
    const auto player = params.findString("playerCards");
    const auto dealer = params.findString("dealerCards");
    const auto handId = params.findString("handid");
    const auto gameOver = params.findString("gameOver");
    const auto tieWin = params.findString("tiewin");
    const auto win = findMoneyText(params, "winamount");
    const auto tie = findMoneyText(params, "tiewin");
    // The cards are the server's to name and "gameOver" is its word alone: whatever the cards, "0" leaves war or fold
    // to the player, and a name that is no card is dealt as a card without a picture.
    if (!player || !dealer || !handId || !gameOver || !tieWin || !win || !tie) return std::nullopt;
    return WarResult{.playerCard = *player,
                     .dealerCard = *dealer,
                     .handId = *handId,
                     .gameOn = *gameOver == "0",
                     .win = *win,
                     .tieWin = *tie,
                     .tieWinText = *tieWin};
}

std::optional<WarRefusal> readWarRefusal(const ParamObject& params) {
    if (params.contains("playerCards") || params.contains("dealerCards")) return std::nullopt;
    if (params.findString("handid") != "0") return std::nullopt;
    return WarRefusal{params.findString("comment").value_or("")};
}

}  // namespace casino::cards::casino_war
