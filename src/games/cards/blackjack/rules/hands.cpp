/*
 * Turns the wire's numbers into actions and results, and keeps a hand's record from round to
 * round. The range checks lean on both enums counting up without gaps.
 */
#include "games/cards/blackjack/rules/hands.h"

#include <algorithm>

namespace casino::cards::blackjack {

std::optional<BJAction> actionOf(int code) {
    if (code <= 0 || code > static_cast<int>(BJAction::INSURANCE)) return std::nullopt;
    return static_cast<BJAction>(code);
}

std::optional<BJResult> resultOf(int code) {
    if (code < 0 || code > static_cast<int>(BJResult::UNKNOWN)) return std::nullopt;
    return static_cast<BJResult>(code);
}

bool HandRecord::has(BJAction action) const {
    return std::ranges::find(actions, action) != actions.end();
}

// `deckPos` stays as well: the table writes it once, on construction.
void HandRecord::reset() {
    cards.clear();
    actions.clear();
    cardsTotal.clear();
    currentStatus = DeckStatus::IN_LOOP;
    result = BJResult::UNKNOWN;
    winAmount = 0;
    collected = false;
}

}  // namespace casino::cards::blackjack
