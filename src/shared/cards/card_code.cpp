/*
 * Turns card codes into text and text into card codes. `read` tries the names of the backs first,
 * then splits the text into a suit letter and a rank; `text` goes the other way through the same
 * name table and the same letters, which keeps the two in step.
 */
#include "shared/cards/card_code.h"

#include <utility>

namespace casino {
namespace {

constexpr std::array<std::pair<std::string_view, CardBack>, 4> kBackNames{{
    {"xx", CardBack::Deck},
    {"emptyrb", CardBack::Hole},
    {"emptyQOR", CardBack::Collected},
    {"--", CardBack::Seat},
}};

constexpr std::array kSuits{Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};

// Compares with what `suitLetter` writes, so a changed letter is read and written alike; lower
// case finds nothing.
std::optional<Suit> readSuit(char letter) {
    for (const Suit suit : kSuits) {
        if (suitLetter(suit) == letter) return suit;
    }
    return std::nullopt;
}

std::optional<Rank> readRank(std::string_view text) {
    if (text == "10" || text == "T") return Rank::Ten;
    if (text.size() != 1) return std::nullopt;
    switch (text[0]) {
        case 'A': return Rank::Ace;
        case 'J': return Rank::Jack;
        case 'Q': return Rank::Queen;
        case 'K': return Rank::King;
        default: break;
    }
    // "1" and "0" are refused here, since the ace is "A" and the ten was taken above.
    if (text[0] < '2' || text[0] > '9') return std::nullopt;
    return static_cast<Rank>(text[0] - '0');
}

}  // namespace

std::optional<CardCode> CardCode::read(std::string_view text, CodeOrder order) {
    for (const auto& [name, back] : kBackNames) {
        if (text == name) return CardCode::back(back);
    }
    // Keeps `front` and `back` off an empty text. Rank first, "10S" splits into 'S' and "10".
    if (text.size() < 2) return std::nullopt;
    const bool suitFirst = order == CodeOrder::SuitFirst;
    const auto suit = readSuit(suitFirst ? text.front() : text.back());
    const auto rank = readRank(suitFirst ? text.substr(1) : text.substr(0, text.size() - 1));
    if (!suit || !rank) return std::nullopt;
    return face(*suit, *rank);
}

std::string CardCode::text(TenAs ten, CodeOrder order) const {
    if (back_) {
        for (const auto& [name, back] : kBackNames) {
            if (back == *back_) return std::string(name);
        }
    }
    if (order == CodeOrder::RankFirst) return rankText(rank_, ten) + suitLetter(suit_);
    return suitLetter(suit_) + rankText(rank_, ten);
}

std::string rankText(Rank rank, TenAs ten) {
    switch (rank) {
        case Rank::Ace: return "A";
        case Rank::Ten: return ten == TenAs::T ? "T" : "10";
        case Rank::Jack: return "J";
        case Rank::Queen: return "Q";
        case Rank::King: return "K";
        // Right for two to nine, which are a single digit.
        default: return std::string(1, static_cast<char>('0' + static_cast<int>(rank)));
    }
}

char suitLetter(Suit suit) {
    switch (suit) {
        case Suit::Club: return 'C';
        case Suit::Diamond: return 'D';
        case Suit::Heart: return 'H';
        case Suit::Spade: return 'S';
    }
    return '?';
}

const std::array<CardCode, 52>& allFaces() {
    // The quotient picks the suit and the remainder the rank: index 15 gives diamonds and 2 + 1,
    // the three. `CardCode` has no default constructor, so the array is built in one expression,
    // once, at the first call.
    static const auto faces = []<std::size_t... index>(std::index_sequence<index...>) {
        return std::array{CardCode::face(kSuits[index / 13], static_cast<Rank>(index % 13 + 1))...};
    }
    (std::make_index_sequence<52>());
    return faces;
}

}  // namespace casino
