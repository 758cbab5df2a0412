// The card slot's twenty hands of three cards, in the order the server's "PAYOUTDETAILS" names them, and what the
// practice house pays for each. The house evaluates a deal by these; the rules window and the payout panel name them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/cards/card_code.h"
#include "shared/seat/practice_return.h"

namespace casino::bingo_slot::slot {

inline constexpr std::size_t kHandCount = 20;

struct Hand {
    std::string_view key;   ///< the key of "PAYOUTDETAILS"
    std::string_view name;  ///< as the payout panel prints it
    int practicePays;       ///< times the stake, the stake included
};

/// A trio is three of a rank, pure when all three are of one suit, as only a shoe of several decks deals them. The
/// straights run in rank order, the ace high or low; a straight flush is one of one suit, and a colour three of a suit.
inline constexpr std::array<Hand, kHandCount> kHands{{
    {"Trio-ACES", "Pure Trio of Aces", 200},
    {"Trio-KINGS", "Pure Trio of Kings", 150},
    {"Trio-QUEENS", "Pure Trio of Queens", 100},
    {"Trio-ACES_IMPURE", "Trio of Aces", 80},
    {"Trio-KINGS_IMPURE", "Trio of Kings", 70},
    {"RoyalFlush", "Royal Flush A K Q", 60},
    {"StrtFlush_King", "Straight Flush K Q J", 50},
    {"Trio-QUEENS_IMPURE", "Trio of Queens", 45},
    {"Trio-JACKS", "Pure Trio of Jacks", 42},
    {"StrtFlush_Rest", "Straight Flush", 40},
    {"Trio-TENTOSEVENS", "Pure Trio, 10 to 7", 35},
    {"Trio-SIXESTOTWOS", "Pure Trio, 6 to 2", 30},
    {"Trio-JACKS_IMPURE", "Trio of Jacks", 20},
    {"Trio-TENTOSEVENS_IMPURE", "Trio, 10 to 7", 15},
    {"Trio-SIXESTOTWOS_IMPURE", "Trio, 6 to 2", 12},
    {"STRT-AKQ", "Straight A K Q", 10},
    {"STRT-KQJ", "Straight K Q J", 8},
    {"STRT-REST", "Straight", 6},
    {"Color", "Colour", 5},
    {"Pair", "Pair", 1},
}};

/// Of the 52 x 52 x 52 deals of three full decks, each pure trio comes in 4, each other trio of a rank in 60, the
/// straight flushes in 24 (A K Q), 24 (K Q J) and 240, the other straights in 360, 360 and 3600, a colour in 8448 and
/// a pair in 28080. By the pays above these return 133868 of 140608: 33467/35152.
inline constexpr PracticeReturn kPracticeReturn{33467.0 / 35152, 33467.0 / 35152};

using Deal = std::array<CardCode, 3>;

struct HandWin {
    std::size_t hand;       ///< into `kHands`
    std::string highlight;  ///< the winning cards: "0-1-2", or the pair's two as "0-1", "1-2" or "0-2"
};

/// The best hand of the deal, in the order above; none when the three cards make none. Only faces are dealt.
std::optional<HandWin> bestHand(const Deal& deal);

}  // namespace casino::bingo_slot::slot
