// A playing card as the tables write it: a suit letter and a rank ("HA", "C9", "ST" or "S10"), or one of the
// pictures that stand for a card nobody may see.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/art/suit_art.h"

namespace casino {

enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

/// The backs, each a picture name of its own.
enum class CardBack {
    Deck,       ///< "xx": the back of a card still to be turned, as the timed tables deal it
    Hole,       ///< "emptyrb": the dealer's hidden card
    Collected,  ///< "emptyQOR": a card swept off the table at the end of a round
    Seat,       ///< "--": a card dealt to a seat, not yet shown
};

/// How the ten is written: "T" by most tables, "10" by blackjack.
enum class TenAs { T, Digits };

/// Which letter of a face comes first: the suit ("HK") at most tables, the rank ("KH") on the bingo double-up card.
enum class CodeOrder { SuitFirst, RankFirst };

class CardCode {
public:
    static constexpr CardCode face(Suit suit, Rank rank) { return {suit, rank}; }
    static constexpr CardCode back(CardBack back) { return CardCode(back); }

    /// Takes "T" and "10" alike for the ten, and the four back names. Nothing for any other text: a code is upper
    /// case and has no spaces. Rank first, a face reads "KH", "TS" or "10S".
    static std::optional<CardCode> read(std::string_view text, CodeOrder order = CodeOrder::SuitFirst);

    bool isFace() const { return !back_; }
    bool isBack() const { return back_.has_value(); }
    /// Only for a face.
    Suit suit() const { return suit_; }
    Rank rank() const { return rank_; }
    /// Only for a back; a face says `Deck`.
    CardBack backKind() const { return back_.value_or(CardBack::Deck); }

    /// A face as "C" to "S" and its rank, a back by its picture name. Reading it gives the same card.
    std::string text(TenAs ten = TenAs::T, CodeOrder order = CodeOrder::SuitFirst) const;

    bool operator==(const CardCode&) const = default;

private:
    constexpr CardCode(Suit suit, Rank rank) : suit_(suit), rank_(rank) {}
    constexpr explicit CardCode(CardBack back) : back_(back) {}

    Suit suit_ = Suit::Club;
    Rank rank_ = Rank::Ace;
    std::optional<CardBack> back_;
};

/// "A", "2" to "9", the ten as asked, "J", "Q", "K".
std::string rankText(Rank rank, TenAs ten = TenAs::T);
/// "C", "D", "H" or "S".
char suitLetter(Suit suit);

/// Every face in the order clubs, diamonds, hearts, spades, each from the ace to the king: 52 codes.
const std::array<CardCode, 52>& allFaces();

}  // namespace casino
