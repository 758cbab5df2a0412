/*
 * Translates between the server's parameters or text and the types of the game, in both
 * directions. Bets are written as one array and read back under strict checks; a round's result
 * brings digits, money and a hand id, and past results come as short text entries. A bet list or a
 * round's result is read whole or not at all, whereas a list of past results merely loses the
 * entries it cannot read.
 */
#include "games/digit_wheels/rules/messages.h"

#include <fmt/format.h>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"

namespace casino::digit_wheels {
namespace {

// Indexed by game, then by ring from the outer one in. Double chance has two rings, so its third
// slot is not read.
constexpr std::string_view kDigitKeys[2][3] = {
    {"outerwheelresult", "innerwheelresult", ""},
    {"wheel1result", "wheel2result", "wheel3result"},
};

/// A digit 0 to 9, as the game sends it.
std::optional<int> readDigit(const ParamObject& params, std::string_view key, const DigitGame& game) {
    std::optional<int> digit;
    // Double chance carries its digits as text, the triple wheel as integers.
    if (game.game == Game::DoubleChance) {
        if (const auto text = params.findString(key)) digit = parseInt(*text);
    } else {
        digit = params.findInt(key);
    }
    if (!digit || *digit < 0 || *digit > 9) return std::nullopt;
    return digit;
}

/// A position of the game written as the tables write it: decimal, without leading zeros.
bool isPosition(std::string_view text, int wireType, const DigitGame& game) {
    const auto number = parseInt(text);
    // Writing the number back out and comparing refuses other spellings of a position, such as 07
    // for 7. WireSpot compares the text, so they would otherwise count as separate spots with a
    // limit each.
    if (!number || std::to_string(*number) != text) return false;
    const int count = game.game == Game::DoubleChance ? (wireType == dc::kNumber ? 100 : 10)
                                                      : (wireType == tw::kUnits  ? 10
                                                         : wireType == tw::kPair ? 100
                                                                                 : 1000);
    return *number >= 0 && *number < count;
}

// Rows and columns do not travel under their own types, so those are refused: 3 is a pair for the
// triple wheel, but a row, and so no wire type, in double chance.
bool isWireType(int bettype, const DigitGame& game) {
    if (game.game == Game::DoubleChance)
        return bettype == dc::kNumber || bettype == dc::kInner || bettype == dc::kOuter;
    return bettype == tw::kUnits || bettype == tw::kPair || bettype == tw::kTriple;
}

}  // namespace

int DigitResult::number() const {
    return numberOf(digits);
}

ParamObject encodeBetSubmission(std::span<const WireBet> bets) {
    ParamArray records;
    for (const WireBet& bet : bets) {
        records.emplace_back(
            ParamObject{{"bettype", bet.spot.bettype}, {"betpos", bet.spot.betpos}, {"betamount", bet.amount}});
    }
    return {{"MDOS", std::move(records)}};
}

std::optional<std::vector<WireBet>> decodeBetSubmission(const ParamObject& params, const DigitGame& game) {
    const ParamArray* records = params.findArray("MDOS");
    if (!records) return std::nullopt;
    std::vector<WireBet> bets;
    for (const ParamValue& value : *records) {
        const auto* record = value.as<ParamObject>();
        if (!record) return std::nullopt;
        const auto bettype = record->findInt("bettype");
        const auto betpos = record->findString("betpos");
        const auto amount = findMoney(*record, "betamount");
        // One bad record rejects the whole list, while an empty array is a valid list of no bets.
        // The type is tested before the position, because isPosition gives types it does not know
        // a range too.
        if (!bettype || !betpos || !amount || !isWireType(*bettype, game) || !isPosition(*betpos, *bettype, game))
            return std::nullopt;
        bets.push_back({{*bettype, *betpos}, *amount});
    }
    return bets;
}

std::optional<DigitResult> decodeRoundResult(const ParamObject& params, const DigitGame& game) {
    const auto comment = params.findString("comment");
    if (!comment) return std::nullopt;
    // A comment other than 0 marks the round as not played, yet the digits and both amounts must
    // still be readable.
    DigitResult result{.played = trim(*comment) == "0"};
    for (int ring = 0; ring < game.rings; ++ring) {
        const auto digit = readDigit(params, kDigitKeys[game.game == Game::TripleWheel][ring], game);
        if (!digit) return std::nullopt;
        result.digits.push_back(*digit);
    }
    const auto win = findMoneyText(params, "winamount");
    const auto balance = findMoneyText(params, "realchips");
    if (!win || !balance) return std::nullopt;
    result.winText = params.getString("winamount");
    result.win = *win;
    result.balance = *balance;
    // A multiplier that is no number, or none of the game's, shows as none.
    const auto bonus = parseInt(params.findString("bonus").value_or(""));
    result.bonus = bonus && game.isBonus(*bonus) ? *bonus : 0;
    const std::string handId = trim(params.findString("handid").value_or(""));
    result.handId = handId.empty() ? std::string(kNoHand) : handId;
    return result;
}

std::optional<PastResult> decodePastResult(std::string_view entry, const DigitGame& game) {
    const auto parts = split(entry, '-');
    if (parts.size() != 2) return std::nullopt;
    const auto number = parseInt(parts[0]);
    const auto bonus = parseInt(parts[1]);
    if (!number || !bonus || !game.hasResult(*number)) return std::nullopt;
    // The entry 305-1 reads as number 305 with bonus 1. A bonus outside the game's names becomes
    // the last one here, so 3 turns into 1 for the triple wheel, whereas decodeRoundResult falls
    // back to 0.
    return PastResult{*number, game.isBonus(*bonus) ? *bonus : static_cast<int>(game.bonusNames.size()) - 1};
}

std::vector<PastResult> decodePastResults(std::span<const std::string> entries, const DigitGame& game) {
    std::vector<PastResult> results;
    for (const std::string& entry : entries) {
        if (const auto result = decodePastResult(entry, game)) results.push_back(*result);
    }
    return results;
}

std::string encodePastResults(std::span<const PastResult> results) {
    std::string text;
    for (const PastResult& result : results) {
        if (!text.empty()) text += '`';
        // Numbers go out without leading zeros: 7 with bonus 0 and 42 with bonus 1 become 7-0 and
        // 42-1, with a backquote between them. Each entry alone has the form that decodePastResult
        // reads.
        text += fmt::format("{}-{}", result.number, result.bonus);
    }
    return text;
}

}  // namespace casino::digit_wheels
