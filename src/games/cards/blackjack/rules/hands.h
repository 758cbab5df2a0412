// The blackjack table's hand places and the record of the hand on each: its cards, its actions and what it won. Sixteen
// places 0 to 15; the player stakes on two, 3 and 9, whose split hands lie one place further on, and the dealer's hand
// is 15. No nodes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace casino::cards::blackjack {

/// The hand positions, "deckposition" in replies and "betposition" in requests.
namespace deck {
inline constexpr int kNone = -1;
inline constexpr int kSpot1 = 3;        ///< DECK2
inline constexpr int kSpot1Split = 4;   ///< DECK2SPLIT
inline constexpr int kSpot2 = 9;        ///< DECK4
inline constexpr int kSpot2Split = 10;  ///< DECK4SPLIT
inline constexpr int kDealer = 15;
inline constexpr int kPlaces = 16;
}  // namespace deck

/// The two places that take chips: the deal check and the rebet memory know only these.
inline constexpr std::array<int, 2> kLiveSpots{deck::kSpot1, deck::kSpot2};

inline bool isPlace(int position) {
    return position >= 0 && position < deck::kPlaces;
}

/// The action codes of the wire and of the buttons; a 0 from the server is no action.
enum class BJAction { NONE = 0, DEAL, HIT, STAND, DOUBLEDOWN, SPLIT, SURRENDER, INSURANCE };
/// Also the index of a result's picture. `UNKNOWN` is an undecided hand, and is never shown.
enum class BJResult { BLACKJACK = 0, PUSH, WIN, LOOSE, BURST, UNKNOWN };
enum class DeckStatus { IN_LOOP, PLAY, TURN_OVER };

/// A wire code as an action; nothing for 0 and for codes that name none.
std::optional<BJAction> actionOf(int code);
/// A wire result; nothing for codes that name none.
std::optional<BJResult> resultOf(int code);

/// One hand place's record (SDeckInfo).
struct HandRecord {
    int deckPos = deck::kNone;
    std::vector<std::string> cards;  ///< as the server writes them; the dealer's second is "emptyrb" until "FINAL"
    std::vector<BJAction> actions;   ///< as last sent, without zeros
    std::string cardsTotal;          ///< the server's text
    DeckStatus currentStatus = DeckStatus::IN_LOOP;
    BJResult result = BJResult::UNKNOWN;
    std::vector<double> rebet;  ///< the stakes remembered for Rebet, the first placed first (live spots only)
    double winAmount = 0;       ///< from "FINAL"
    bool collected = false;     ///< the round is over for the hand, and its chips have left the place

    bool has(BJAction action) const;
    /// The end of a round: everything but the rebet memory goes.
    void reset();
};

}  // namespace casino::cards::blackjack
