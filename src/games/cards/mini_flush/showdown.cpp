/*
 * Deals three cards a seat from a shuffled deck, carries the hands as text, and scores a hand for
 * comparison. What writeHands joins, readHands splits again and checks card by card. strength
 * turns a hand into a list of numbers with its category first, so the vectors' own
 * element-by-element order decides which of two hands wins. Nothing is kept between calls.
 */
#include "games/cards/mini_flush/showdown.h"

#include <algorithm>
#include <functional>

#include "games/cards/mini_flush/messages.h"
#include "platform/core/text.h"

namespace casino::cards::mini_flush {
namespace {

// The order is the ranking: strength puts this number first in its result, so moving an enumerator
// changes which hands win.
enum Category { kHighCards, kPair, kFlush, kStraight, kThreeOfAKind, kStraightFlush };

int value(Rank rank) {
    return rank == Rank::Ace ? 14 : static_cast<int>(rank);
}

}  // namespace

std::vector<Hand> dealHands(Random& random) {
    std::vector<CardCode> deck(allFaces().begin(), allFaces().end());
    // Each place from the last down swaps with a random one at or below it; the first card alone
    // has nothing left to swap with.
    for (std::size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[static_cast<std::size_t>(random.below(static_cast<int>(i) + 1))]);
    std::vector<Hand> hands;
    for (std::size_t seat = 0; seat < kSeatCount; ++seat)
        hands.push_back({deck[3 * seat], deck[3 * seat + 1], deck[3 * seat + 2]});
    return hands;
}

std::string writeHands(std::span<const Hand> hands) {
    std::vector<std::string> written;
    for (const Hand& hand : hands) written.push_back(hand[0].text() + "," + hand[1].text() + "," + hand[2].text());
    return join(written, ";");
}

std::optional<std::vector<Hand>> readHands(std::string_view text) {
    std::vector<Hand> hands;
    for (const std::string& seat : split(text, ';')) {
        const std::vector<std::string> codes = split(seat, ',');
        if (codes.size() != 3) return std::nullopt;
        Hand& hand = hands.emplace_back(
            Hand{CardCode::back(CardBack::Seat), CardCode::back(CardBack::Seat), CardCode::back(CardBack::Seat)});
        for (std::size_t card = 0; card < 3; ++card) {
            const auto code = CardCode::read(codes[card]);
            // A code that reads well but is no face, such as a back, turns the whole text down.
            if (!code || !code->isFace()) return std::nullopt;
            hand[card] = *code;
        }
    }
    return hands;
}

std::vector<int> strength(const Hand& hand) {
    std::vector<int> ranks;
    for (const CardCode& card : hand) ranks.push_back(value(card.rank()));
    std::ranges::sort(ranks, std::greater<>());
    const bool flush = std::ranges::all_of(hand, [&](const CardCode& card) { return card.suit() == hand[0].suit(); });
    // Needs the ranks sorted high to low: 14, 13, 12 passes, while A-2-3 gives 14, 3, 2 and fails.
    const bool straight = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
    const bool three = ranks[0] == ranks[2];
    const bool pair = ranks[0] == ranks[1] || ranks[1] == ranks[2];
    // 9-5-5 becomes 5, 5, 9, so the pair is compared before the odd card; K-K-4 already stands
    // that way.
    if (pair && !three && ranks[1] == ranks[2]) std::swap(ranks[0], ranks[2]);  // the pair first, then the odd card
    // Tested from the strongest down. Three must come before pair, since three equal ranks satisfy
    // both.
    const Category category = straight && flush ? kStraightFlush
                              : three           ? kThreeOfAKind
                              : straight        ? kStraight
                              : flush           ? kFlush
                              : pair            ? kPair
                                                : kHighCards;
    ranks.insert(ranks.begin(), category);
    return ranks;
}

}  // namespace casino::cards::mini_flush
