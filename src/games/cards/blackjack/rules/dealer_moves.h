// The dealer's thirteen moves ("DealerState"), each from where the dealer's hand is to where it goes and how long it
// takes, and which move the deal plays towards each hand. No nodes: the figure plays them, and the deal waits for them.
#pragma once

#include <array>
#include <string_view>

namespace casino::cards::blackjack {

enum class DealerState {
    Idle = 0,
    Deck = 1,
    IdleToDeck = 2,
    DeckToIdle = 3,
    DeckToDealer = 4,
    DealerToDeck = 5,
    DealerToIdle = 6,
    DeckToPlayer2 = 7,
    Player2ToDeck = 8,
    Player2ToIdle = 9,
    DeckToPlayer4 = 10,
    Player4ToDeck = 11,
    Player4ToIdle = 12,
};

/// Where the dealer's hand is: at rest before the body, at the shoe, over the dealer's cards, or over one of the two
/// spots' hands ("Player2" is spot 3 with its split, "Player4" spot 9 with its split).
enum class DealerReach { Rest, Deck, Dealer, Player2, Player4 };

struct DealerMove {
    DealerState state;
    std::string_view name;
    DealerReach from;
    DealerReach to;
    /// A move's length; the two resting states loop over theirs.
    double seconds;
};

inline constexpr std::array<DealerMove, 13> kDealerMoves{{
    {DealerState::Idle, "Idle", DealerReach::Rest, DealerReach::Rest, 2.4},
    {DealerState::Deck, "Deck", DealerReach::Deck, DealerReach::Deck, 1.2},
    {DealerState::IdleToDeck, "IdleToDeck", DealerReach::Rest, DealerReach::Deck, 0.45},
    {DealerState::DeckToIdle, "DeckToIdle", DealerReach::Deck, DealerReach::Rest, 0.45},
    {DealerState::DeckToDealer, "DeckToDealer", DealerReach::Deck, DealerReach::Dealer, 0.3},
    {DealerState::DealerToDeck, "DealerToDeck", DealerReach::Dealer, DealerReach::Deck, 0.3},
    {DealerState::DealerToIdle, "DealerToIdle", DealerReach::Dealer, DealerReach::Rest, 0.5},
    {DealerState::DeckToPlayer2, "DeckToPlayer2", DealerReach::Deck, DealerReach::Player2, 0.35},
    {DealerState::Player2ToDeck, "Player2ToDeck", DealerReach::Player2, DealerReach::Deck, 0.35},
    {DealerState::Player2ToIdle, "Player2ToIdle", DealerReach::Player2, DealerReach::Rest, 0.55},
    {DealerState::DeckToPlayer4, "DeckToPlayer4", DealerReach::Deck, DealerReach::Player4, 0.35},
    {DealerState::Player4ToDeck, "Player4ToDeck", DealerReach::Player4, DealerReach::Deck, 0.35},
    {DealerState::Player4ToIdle, "Player4ToIdle", DealerReach::Player4, DealerReach::Rest, 0.55},
}};

inline const DealerMove& dealerMove(DealerState state) {
    return kDealerMoves[static_cast<std::size_t>(state)];
}

/// The move towards a hand place (`deal`), or back from it to the shoe, or to rest (`idle`). The dealer turns only to
/// the two spots' places, their splits and its own; for any other place it keeps `current`.
DealerState dealerStateFor(int position, bool deal, bool idle, DealerState current);

}  // namespace casino::cards::blackjack
