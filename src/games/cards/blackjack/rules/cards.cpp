/*
 * Writes the deck out as card texts and tests such texts by reading them back into codes first.
 */
#include "games/cards/blackjack/rules/cards.h"

#include "shared/cards/card_code.h"

namespace casino::cards::blackjack {

std::vector<std::string> fullDeck() {
    std::vector<std::string> deck;
    for (const CardCode& card : allFaces()) deck.push_back(card.text(TenAs::Digits));
    return deck;
}

bool sameRank(std::string_view first, std::string_view second) {
    const auto a = CardCode::read(first);
    const auto b = CardCode::read(second);
    // Text that doesn't read as a face gives false, even against itself; suits play no part.
    return a && b && a->isFace() && b->isFace() && a->rank() == b->rank();
}

bool isAce(std::string_view card) {
    const auto code = CardCode::read(card);
    return code && code->isFace() && code->rank() == Rank::Ace;
}

}  // namespace casino::cards::blackjack
