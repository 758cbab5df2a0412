/*
 * Picks the dealer's move from a hand place and two flags, with no state of its own.
 */
#include "games/cards/blackjack/rules/dealer_moves.h"

#include "games/cards/blackjack/rules/hands.h"

namespace casino::cards::blackjack {

DealerState dealerStateFor(int position, bool deal, bool idle, DealerState current) {
    // The cases below fill these fields by position, so reordering them would silently swap moves.
    struct Moves {
        DealerState toward;
        DealerState toIdle;
        DealerState toDeck;
    };
    // `deal` outranks `idle`: at `kDealer`, both set gives DeckToDealer, `idle` alone
    // DealerToIdle, neither DealerToDeck.
    const auto moves = [&](const Moves& m) { return deal ? m.toward : idle ? m.toIdle : m.toDeck; };
    switch (position) {
        case deck::kSpot1:
        case deck::kSpot1Split:
            return moves({DealerState::DeckToPlayer2, DealerState::Player2ToIdle, DealerState::Player2ToDeck});
        case deck::kSpot2:
        case deck::kSpot2Split:
            return moves({DealerState::DeckToPlayer4, DealerState::Player4ToIdle, DealerState::Player4ToDeck});
        case deck::kDealer:
            return moves({DealerState::DeckToDealer, DealerState::DealerToIdle, DealerState::DealerToDeck});
        default: return current;
    }
}

}  // namespace casino::cards::blackjack
