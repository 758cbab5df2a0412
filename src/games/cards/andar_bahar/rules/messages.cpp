/*
 * Translates between the room's typed values and the server's parameter objects, holding no state
 * between calls. Outgoing stakes become one record a side, and the matching reader takes such a
 * list back. Incoming messages pass through small field readers first: a required field that
 * cannot be read makes the whole result nothing, while a card field merely comes out empty. Past
 * results travel as nested text, split first into entries and then into side and card.
 */
#include "games/cards/andar_bahar/rules/messages.h"

#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"

namespace casino::cards::andar_bahar {
namespace {

// Written into each record and demanded of each one read, so both directions change together.
constexpr int kBetType = 1;

std::string sideText(Side side) {
    return side == Side::Andar ? "0" : "1";
}

// A missing key and a text that names no card give the same empty result, so a caller cannot tell
// them apart.
std::optional<CardCode> cardIn(const ParamObject& params, std::string_view key) {
    const auto text = params.findString(key);
    return text ? CardCode::read(trim(*text)) : std::nullopt;
}

// Matches the exact text, with no trimming or number parsing: "01" names no side here, though as a
// round's "result" it would be read as a number.
std::optional<Side> sideOf(std::string_view text) {
    if (text == "0") return Side::Andar;
    if (text == "1") return Side::Bahar;
    return std::nullopt;
}

}  // namespace

ParamObject encodePlay(std::span<const Stake<Side>> stakes) {
    ParamArray records;
    for (const Stake<Side>& stake : stakes) {
        records.emplace_back(
            ParamObject{{"bettype", kBetType}, {"betpos", sideText(stake.spot)}, {"betamount", stake.amount}});
    }
    return {{"MDOS", std::move(records)}};
}

// One bad record rejects the whole list, but a list that is present and empty gives an empty
// vector, not nothing.
std::optional<std::vector<Stake<Side>>> decodePlay(const ParamObject& params) {
    const ParamArray* records = params.findArray("MDOS");
    if (!records) return std::nullopt;
    std::vector<Stake<Side>> stakes;
    for (const ParamValue& value : *records) {
        const auto* record = value.as<ParamObject>();
        if (!record || record->findInt("bettype") != kBetType) return std::nullopt;
        const auto side = sideOf(record->findString("betpos").value_or(""));
        const auto amount = findMoney(*record, "betamount");
        if (!side || !amount || *amount <= 0) return std::nullopt;
        // Refusing repeats also keeps this search short, as at most two stakes are ever held.
        if (std::ranges::count(stakes, *side, &Stake<Side>::spot) > 0) return std::nullopt;
        stakes.push_back({*side, *amount});
    }
    return stakes;
}

std::vector<std::string> SplitResult(std::string_view resString) {
    return split(resString, '`');
}

std::vector<std::string> SplitResult2(std::string_view resString) {
    return split(resString, '-');
}

// "1-X" gives Bahar with card "X". A side that is no number counts as 0, hence Andar; the card
// text is taken unchecked, and parts after the second are dropped.
std::optional<PastResult> readPastResult(std::string_view entry) {
    const std::vector<std::string> parts = SplitResult2(entry);
    if (entry.empty() || parts.size() < 2) return std::nullopt;
    return PastResult{parseInt(parts[0]).value_or(0) != 0 ? Side::Bahar : Side::Andar, parts[1]};
}

std::string encodePastResult(const PastResult& result) {
    return sideText(result.side) + "-" + result.card;
}

std::string encodePastResults(std::span<const PastResult> results) {
    std::vector<std::string> entries;
    for (const PastResult& result : results) entries.push_back(encodePastResult(result));
    return join(entries, "`");
}

JoinState readJoinState(const ParamObject& params) {
    return {.pastResults = SplitResult(params.findString("pastresults").value_or("")),
            .dealerCard = cardIn(params, "dealerCard"),
            .nextHandDealerCard = cardIn(params, "nextHandDealerCard")};
}

std::optional<EarlyResult> readEarlyResult(const ParamObject& params) {
    const auto andar = params.findString("cardsForAndar");
    const auto bahar = params.findString("cardsForBahar");
    if (!andar || !bahar) return std::nullopt;
    return EarlyResult{split(*andar, '|'), split(*bahar, '|')};
}

// With Bahar b1, b2, b3 and Andar a1, the merged order is b1, a1, b2, b3, so b3 flies to the Andar
// row.
std::vector<DealtCard> dealOrder(const EarlyResult& cards) {
    std::vector<std::string> merged;
    const std::size_t common = std::min(cards.andar.size(), cards.bahar.size());
    for (std::size_t i = 0; i < common; ++i) {
        merged.push_back(cards.bahar[i]);
        merged.push_back(cards.andar[i]);
    }
    // At most one of these two loops adds cards, since the shorter side is used up by now.
    for (std::size_t i = common; i < cards.bahar.size(); ++i) merged.push_back(cards.bahar[i]);
    for (std::size_t i = common; i < cards.andar.size(); ++i) merged.push_back(cards.andar[i]);

    std::vector<DealtCard> deal;
    Side row = Side::Bahar;
    for (const std::string& code : merged) {
        // Splitting keeps empty entries, so a side without cards still brings one, and the deal
        // stops there.
        if (code.empty()) break;
        deal.push_back({CardCode::read(trim(code)), row});
        row = row == Side::Bahar ? Side::Andar : Side::Bahar;
    }
    return deal;
}

std::optional<RoundResult> readRoundResult(const ParamObject& params) {
    const auto winText = params.findString("winamount");
    const auto wait = params.findString("nextHandStart");
    const auto result = params.findString("result");
    const auto dealerCard = params.findString("dealerCard");
    const auto handId = params.findString("handid");
    if (!winText || !wait || !result || !dealerCard || !handId) return std::nullopt;

    RoundResult round{.winText = *winText,
                      .dealerCard = trim(*dealerCard),
                      .nextHandDealerCard = cardIn(params, "nextHandDealerCard"),
                      .handId = trim(*handId)};
    // The no-stake mark is tested before the money is read, leaving the win empty; a win of zero
    // is a value.
    if (trim(*winText) != kNoWin) {
        round.win = findMoneyText(params, "winamount");
        if (!round.win) return std::nullopt;
    }
    const auto milliseconds = parseDouble(*wait);
    const auto side = parseInt(*result);
    if (!milliseconds || !side) return std::nullopt;
    // "9000" becomes 9 seconds, and "-500" becomes 0.
    round.nextHandStart = std::max(*milliseconds, 0.0) / 1000;
    round.winner = *side == 0 ? Side::Andar : Side::Bahar;
    return round;
}

}  // namespace casino::cards::andar_bahar
