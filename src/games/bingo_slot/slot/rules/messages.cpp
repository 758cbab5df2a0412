/*
 * Translates between the slot's messages and plain values, in both directions for the spin and its
 * result. The readers return nothing at the first field that fails, so a caller never receives a
 * half-filled result. The encoders do no checking of their own.
 */
#include "games/bingo_slot/slot/rules/messages.h"

#include <cmath>

#include "session/money.h"

namespace casino::bingo_slot::slot {
namespace {

/// Exactly two characters, the suit's letter first; "S10" and rank-first codes are no card here.
std::optional<CardCode> readSuitFirst(std::string_view text) {
    if (text.size() != 2 || text[1] == '1') return std::nullopt;
    const auto card = CardCode::read(text);
    // Writing the card back and comparing refuses spellings that `CardCode::read` accepts but
    // would not itself produce.
    if (!card || !card->isFace() || card->text() != text) return std::nullopt;
    return card;
}

}  // namespace

ParamObject encodeSpin(double totalBet) {
    return {{"MDOS", ParamObject{{"totalbet", totalBet}}}};
}

std::optional<double> decodeSpin(const ParamObject& params) {
    const ParamObject* spin = params.findObject("MDOS");
    // A missing "MDOS" object and a missing "totalbet" end alike, as no stake; zero and negative
    // stakes are refused below.
    const auto stake = spin ? findMoney(*spin, "totalbet") : std::nullopt;
    if (!stake || *stake <= 0) return std::nullopt;
    return stake;
}

std::optional<SlotResult> readSlotResult(const ParamObject& params) {
    const auto slots = params.findString("slots");
    auto handId = params.findString("handid");
    auto highlight = params.findString("highlight");
    const auto win = findMoney(params, "winamt");
    if (!slots || !handId || !highlight || !win) return std::nullopt;
    SlotResult result{.handId = std::move(*handId), .highlight = std::move(*highlight), .winAmt = *win};
    std::size_t start = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        // The last piece runs to the end of the text. "SA`HT`D9" splits at 2 and 5 into three
        // codes, while a fourth card would stay in the last piece and fail its two-character test.
        // An empty piece fails there too.
        const std::size_t end = i < 2 ? slots->find(kGrave, start) : slots->size();
        if (end == std::string::npos) return std::nullopt;
        const std::string code = slots->substr(start, end - start);
        const auto card = readSuitFirst(code);
        if (!card) return std::nullopt;
        result.slots[i] = code;
        result.cards[i] = *card;
        start = end + 1;
    }
    return result;
}

ParamObject encodeSlotResult(const SlotResult& result) {
    // Built from the texts in `slots`, not from `cards`, so whoever fills a result for sending
    // must set the texts.
    const std::string slots = result.slots[0] + kGrave + result.slots[1] + kGrave +
                              result.slots[2];  // NOLINT(performance-inefficient-string-concatenation)
    return {{"slots", slots}, {"handid", result.handId}, {"highlight", result.highlight}, {"winamt", result.winAmt}};
}

std::optional<std::vector<int>> readPayouts(const ParamObject& params) {
    // The count of keys decides how many hands are looked up, from the first on. Three keys must
    // be those of the first three hands; an unknown key among them leaves one missing and the
    // whole reply is refused. No keys give an empty list, not a failure.
    const std::size_t count = params.entries().size();
    if (count > kHandCount) return std::nullopt;
    std::vector<int> values;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = params.findInt(kHands[i].key);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

}  // namespace casino::bingo_slot::slot
