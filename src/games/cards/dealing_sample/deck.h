// The deck of the card-dealing sample: 52 cards that are shuffled on the device and dealt from the top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "shared/cards/card_code.h"

namespace casino::cards::dealing_sample {

struct CardStruct {
    std::string Symbol;  ///< "A", "2" to "10", "J", "Q", "K"
    std::string Suit;    ///< "Heart", "Spades", "Diamond", "Club"
    int Weight = 0;      ///< 1 for the ace to 13 for the king

    CardStruct(std::string symbol, std::string suit, int weight)
        : Symbol(std::move(symbol)), Suit(std::move(suit)), Weight(weight) {}

    /// The picture the card shows. None for a symbol or suit of no card.
    std::optional<CardCode> code() const;
    /// The name of the card's object on the table: "PlayingCards_10Spades".
    std::string objectName() const;

    bool operator==(const CardStruct&) const = default;
};

class CardDeck {
public:
    struct DeckItem {
        CardStruct Card;
    };

    explicit CardDeck(Random random) : random_(random) {}
    virtual ~CardDeck() = default;

    /// Fills `deckItems`; the plain deck has none.
    virtual void Initialize() {}

    /// All the deck's cards again, in the order of `deckItems`.
    void Reset();
    /// Swaps every place with one drawn from the whole deck.
    void Shuffle();
    /// The last card, which leaves the deck; none once it is empty.
    std::optional<CardStruct> Pop();
    bool IsEmpty() const { return liveCards.empty(); }

    std::vector<DeckItem> deckItems;
    std::vector<CardStruct> liveCards;

private:
    Random random_;
};

/// The 52 cards, suit by suit (hearts, spades, diamonds, clubs), each from the ace to the king.
class DeckStandard final : public CardDeck {
public:
    using CardDeck::CardDeck;

    void Initialize() override;
};

}  // namespace casino::cards::dealing_sample
