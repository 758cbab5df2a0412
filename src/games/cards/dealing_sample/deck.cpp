/*
 * Keeps the full list of cards apart from the live cards that are dealt. `Initialize` fills
 * `deckItems`, `Reset` copies them into `liveCards`, `Shuffle` reorders that copy and `Pop` takes
 * from its back. So `Initialize` must run before `Reset`, and `Reset` before a deal.
 */
#include "games/cards/dealing_sample/deck.h"

#include <array>
#include <utility>

namespace casino::cards::dealing_sample {
namespace {

constexpr std::array<std::pair<std::string_view, casino::Suit>, 4> kSuits{{
    {"Heart", casino::Suit::Heart},
    {"Spades", casino::Suit::Spade},
    {"Diamond", casino::Suit::Diamond},
    {"Club", casino::Suit::Club},
}};

constexpr std::array<std::string_view, 13> kSymbols{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

}  // namespace

std::optional<CardCode> CardStruct::code() const {
    for (const auto& [name, suit] : kSuits) {
        // The suit's letter goes before the symbol. A suit spelled unlike the table, such as
        // "Spade", matches no row and gives none.
        if (name == Suit) return CardCode::read(std::string(1, suitLetter(suit)) + Symbol);
    }
    return std::nullopt;
}

std::string CardStruct::objectName() const {
    return "PlayingCards_" + Symbol + Suit;
}

void CardDeck::Reset() {
    liveCards.clear();
    for (const DeckItem& item : deckItems) liveCards.push_back(item.Card);
}

void CardDeck::Shuffle() {
    const int count = static_cast<int>(liveCards.size());
    for (int i = 0; i < count; ++i) {
        const int j = random_.below(count);
        if (j != i) std::swap(liveCards[i], liveCards[j]);
    }
}

std::optional<CardStruct> CardDeck::Pop() {
    if (liveCards.empty()) return std::nullopt;
    // Moved out first, because `pop_back` destroys the element.
    CardStruct card = std::move(liveCards.back());
    liveCards.pop_back();
    return card;
}

void DeckStandard::Initialize() {
    deckItems.clear();
    for (const auto& [suit, unused] : kSuits) {
        // Weight 1 takes index 0, the "A", and weight 13 takes index 12, the "K".
        for (int weight = 1; weight <= 13; ++weight)
            deckItems.push_back({CardStruct(std::string(kSymbols.at(weight - 1)), std::string(suit), weight)});
    }
}

}  // namespace casino::cards::dealing_sample
