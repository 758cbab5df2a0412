/*
 * Reads the table's replies into typed structs and writes its requests as keyed parameters, with
 * `decodeDeal` reading the stakes back. `readReply` upper-cases the name, sorts out the replies
 * that skip the status check, turns a failed status into `Refused`, and only then hands the
 * parameters to the reader for that name. The readers collect their fields as optionals and test
 * them together before building a struct, so a fault in one nested card or hand empties the entire
 * reply. Nothing is kept between calls.
 */
#include "games/cards/blackjack/rules/messages.h"

#include <algorithm>
#include <array>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"
#include "shared/cards/card_code.h"

namespace casino::cards::blackjack {
namespace {

// A card back fails here as an unknown code does, so these readers never bring a hidden card into
// a hand.
bool isFace(const std::string& text) {
    const auto code = CardCode::read(text);
    return code && code->isFace();
}

// A missing key and an empty array differ: the first reads as nothing, the second as an empty
// list, which a caller that needs a card must test for itself.
std::optional<std::vector<std::string>> readCards(const ParamArray* array) {
    if (!array) return std::nullopt;
    std::vector<std::string> cards;
    for (const ParamValue& value : *array) {
        const auto* text = value.as<std::string>();
        if (!text || !isFace(*text)) return std::nullopt;
        cards.push_back(*text);
    }
    return cards;
}

/// Zeros, and codes that name no action, are dropped.
std::optional<std::vector<BJAction>> readActions(const ParamArray* array) {
    if (!array) return std::nullopt;
    std::vector<BJAction> actions;
    for (const ParamValue& value : *array) {
        const auto* code = value.as<std::int64_t>();
        if (!code) return std::nullopt;
        // Only an entry that is no integer spoils the list. The codes 0, 2, 3 read as HIT and
        // STAND, and a lone 0 as an empty list, which the table takes as a hand with nothing to
        // choose.
        if (const auto action = actionOf(static_cast<int>(*code))) actions.push_back(*action);
    }
    return actions;
}

// A missing key and a code out of range look alike to the caller. Code 5 is in range and reads as
// `UNKNOWN`, so an undecided hand still passes.
std::optional<BJResult> readResult(const ParamObject& params, std::string_view key) {
    const auto code = params.findInt(key);
    return code ? resultOf(*code) : std::nullopt;
}

// The dealer's place, 15, passes here; the readers of player hands turn it away themselves.
std::optional<int> readPlace(const ParamObject& params, std::string_view key) {
    const auto position = params.findInt(key);
    if (!position || !isPlace(*position)) return std::nullopt;
    return position;
}

std::optional<HandDeal> readHand(const ParamValue& value) {
    const auto* entry = value.as<ParamObject>();
    if (!entry) return std::nullopt;
    const auto position = readPlace(*entry, "deckposition");
    auto cards = readCards(entry->findArray("cardslist"));
    auto actions = readActions(entry->findArray("nextactions"));
    auto total = entry->findString("cardssum");
    const auto result = readResult(*entry, "result");
    // The dealer's hand is told apart, never among the player's.
    if (!position || *position == deck::kDealer || !cards || !actions || !total || !result) return std::nullopt;
    return HandDeal{*position, std::move(*cards), std::move(*actions), std::move(*total), *result};
}

std::optional<std::vector<HandDeal>> readHands(const ParamObject& params) {
    const ParamArray* entries = params.findArray("decksdata");
    if (!entries) return std::nullopt;
    std::vector<HandDeal> hands;
    for (const ParamValue& value : *entries) {
        auto hand = readHand(value);
        if (!hand) return std::nullopt;
        // A place named twice would have its second hand overwrite the first in the table's
        // records, so the reply is refused.
        for (const HandDeal& earlier : hands) {
            if (earlier.position == hand->position) return std::nullopt;
        }
        hands.push_back(std::move(*hand));
    }
    return hands;
}

std::optional<Reply> readDeal(const ParamObject& params) {
    DealReply deal;
    auto handId = params.findString("handid");
    auto dealerCard = params.findString("dealerCard");
    auto dealerSumText = params.findString("dealercardsum");
    auto hands = readHands(params);
    const auto insurance = params.findBool("insurance");
    if (!handId || !dealerCard || !isFace(*dealerCard) || !dealerSumText || !hands || !insurance) return std::nullopt;
    // Text that is no integer becomes -1, so the one test below turns away both that and a
    // negative sum.
    const int dealerSum = parseInt(*dealerSumText).value_or(-1);
    if (dealerSum < 0) return std::nullopt;
    deal.handId = std::move(*handId);
    deal.dealerCard = std::move(*dealerCard);
    deal.dealerSum = dealerSum;
    deal.dealerSumText = std::move(*dealerSumText);
    deal.hands = std::move(*hands);
    deal.insurance = *insurance;
    return deal;
}

// Serves hits and doubles, which carry the same keys; `doubled` is what lets the table match the
// reply to the action it sent and raise the stake.
std::optional<Reply> readCard(const ParamObject& params, bool doubled) {
    const auto position = readPlace(params, "currentpos");
    auto card = params.findString("card");
    auto total = params.findString("cardssum");
    const auto result = readResult(params, "result");
    auto actions = readActions(params.findArray("validactions"));
    if (!position || *position == deck::kDealer || !card || !isFace(*card) || !total || !result || !actions) {
        return std::nullopt;
    }
    return CardReply{doubled, *position, std::move(*card), std::move(*total), *result, std::move(*actions)};
}

std::optional<Reply> readSplit(const ParamObject& params) {
    const auto amount = findMoney(params, "betamount");
    auto hands = readHands(params);
    if (!amount || !hands) return std::nullopt;
    return SplitReply{*amount, std::move(*hands)};
}

std::optional<Reply> readFinal(const ParamObject& params) {
    const auto balance = findMoney(params, "realchips");
    auto dealerCards = readCards(params.findArray("dealerCards"));
    auto dealerSum = params.findString("dealercardsum");
    const auto dealerResult = readResult(params, "dealerresult");
    const ParamArray* entries = params.findArray("finalbetposinfo");
    // An empty card list is turned away because `applyFinal` takes the first card and then copies
    // from the second on.
    if (!balance || !dealerCards || dealerCards->empty() || !dealerSum || !dealerResult || !entries) {
        return std::nullopt;
    }
    FinalReply final{*balance, std::move(*dealerCards), std::move(*dealerSum), *dealerResult, {}};
    for (const ParamValue& value : *entries) {
        const auto* entry = value.as<ParamObject>();
        // An entry that is no object leaves these three empty, so the one test after them covers
        // it too.
        const auto position = entry ? readPlace(*entry, "deckposition") : std::nullopt;
        const auto win = entry ? findMoney(*entry, "winamount") : std::nullopt;
        const auto result = entry ? readResult(*entry, "result") : std::nullopt;
        if (!position || !win || !result) return std::nullopt;
        final.hands.push_back({*position, *win, *result});
    }
    return final;
}

}  // namespace

// DEAL and INSURANCE need more than a position, so they are built by `encodeDeal` and
// `encodeInsurance` and have no command here.
std::optional<std::string_view> actionCommand(BJAction action) {
    switch (action) {
        case BJAction::HIT: return command::kHit;
        case BJAction::STAND: return command::kStand;
        case BJAction::DOUBLEDOWN: return command::kDouble;
        case BJAction::SPLIT: return command::kSplit;
        case BJAction::SURRENDER: return command::kSurrender;
        default: return std::nullopt;
    }
}

ParamObject encodeDeal(std::span<const DealBet> bets) {
    ParamArray entries;
    for (const DealBet& bet : bets)
        entries.emplace_back(ParamObject{{"betposition", bet.position}, {"betamount", bet.amount}});
    return {{"dealbets", std::move(entries)}};
}

ParamObject encodePosition(int position) {
    return {{"betposition", position}};
}

ParamObject encodeInsurance(int position, bool insured) {
    return {{"betposition", position}, {"insured", insured}};
}

// The reverse of `encodeDeal`. An empty array gives an empty list of bets, not nothing. Table
// limits are not looked at here, nor whether a place is one of the two live spots.
std::optional<std::vector<DealBet>> decodeDeal(const ParamObject& params) {
    const ParamArray* entries = params.findArray("dealbets");
    if (!entries) return std::nullopt;
    std::vector<DealBet> bets;
    for (const ParamValue& value : *entries) {
        const auto* entry = value.as<ParamObject>();
        const auto position = entry ? readPlace(*entry, "betposition") : std::nullopt;
        const auto amount = entry ? findMoney(*entry, "betamount") : std::nullopt;
        if (!position || *position == deck::kDealer || !amount || *amount <= 0) return std::nullopt;
        for (const DealBet& earlier : bets) {
            if (earlier.position == *position) return std::nullopt;
        }
        bets.push_back({*position, *amount});
    }
    return bets;
}

bool isTableReply(std::string_view cmd) {
    const std::string name = toUpper(cmd);
    return std::ranges::any_of(
        std::array{reply::kDeal, reply::kHit, reply::kDouble, reply::kStand, reply::kSplit, reply::kInsurance,
                   reply::kSurrender, reply::kActions, reply::kNoBlackjack, reply::kFinal},
        [&](std::string_view known) { return known == name; });
}

std::optional<Reply> readReply(std::string_view cmd, const ParamObject& params) {
    const std::string name = toUpper(cmd);
    // This reply and the next two are read before the status is looked at, so a status they carry
    // has no effect.
    if (name == reply::kNoBlackjack) return NoBlackjack{};
    if (name == reply::kFinal) return readFinal(params);
    if (name == reply::kActions) {
        auto actions = readActions(params.findArray("validactions"));
        if (!actions) return std::nullopt;
        return ActionsReply{std::move(*actions)};
    }
    const bool known = name == reply::kDeal || name == reply::kHit || name == reply::kDouble || name == reply::kStand ||
                       name == reply::kSplit || name == reply::kInsurance || name == reply::kSurrender;
    // Tested ahead of the status: a strange name with a failed status must read as nothing, not as
    // a refusal.
    if (!known) return std::nullopt;
    // A reply that went through may leave its status out; one that did not says why in "comment".
    if (const auto status = params.findInt("status"); status && *status != kStatusOk) {
        return Refused{name, params.findString("comment").value_or("")};
    }
    if (name == reply::kDeal) return readDeal(params);
    if (name == reply::kHit) return readCard(params, false);
    if (name == reply::kDouble) return readCard(params, true);
    if (name == reply::kSplit) return readSplit(params);
    if (name == reply::kInsurance) {
        const auto amount = findMoney(params, "insuranceAmount");
        if (!amount) return std::nullopt;
        return InsuranceReply{*amount};
    }
    // Stand and surrender bring no fields the table uses, so the name alone is enough; surrender
    // is the one name left at the end.
    if (name == reply::kStand) return StandReply{};
    return SurrenderReply{};
}

// The mirror of `readHand`: the same five keys, with the result as its number, so 1 for a push.
ParamValue encodeHand(const HandDeal& hand) {
    ParamArray cards(hand.cards.begin(), hand.cards.end());
    return ParamObject{{"deckposition", hand.position},
                       {"cardslist", std::move(cards)},
                       {"nextactions", encodeActions(hand.actions)},
                       {"cardssum", hand.total},
                       {"result", static_cast<int>(hand.result)}};
}

ParamArray encodeActions(std::span<const BJAction> actions) {
    ParamArray codes;
    for (const BJAction action : actions) codes.emplace_back(static_cast<int>(action));
    return codes;
}

}  // namespace casino::cards::blackjack
