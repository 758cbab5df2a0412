/*
 * Classifies three cards as one of the entries of `kHands`. `bestHand` tests the shapes from the
 * most specific to the least and turns the matching key into an index, so the key strings here
 * must match the table's exactly.
 */
#include "games/bingo_slot/slot/rules/hands.h"

#include <algorithm>

namespace casino::bingo_slot::slot {
namespace {

// A key that is not in the table would give `kHandCount`, one past the last valid index.
std::size_t handOf(std::string_view key) {
    return static_cast<std::size_t>(std::ranges::find(kHands, key, &Hand::key) - kHands.begin());
}

/// The key of a trio of this rank, pure or not.
std::string trioKey(Rank rank, bool pure) {
    std::string key = "Trio-";
    switch (rank) {
        case Rank::Ace: key += "ACES"; break;
        case Rank::King: key += "KINGS"; break;
        case Rank::Queen: key += "QUEENS"; break;
        case Rank::Jack: key += "JACKS"; break;
        case Rank::Ten:
        case Rank::Nine:
        case Rank::Eight:
        case Rank::Seven: key += "TENTOSEVENS"; break;
        default: key += "SIXESTOTWOS"; break;
    }
    return pure ? key : key + "_IMPURE";
}

/// The highest rank of a straight, the ace counting as 14 when it tops one; none when the three do not run.
std::optional<int> straightTop(const Deal& deal) {
    // Sorting makes the order on the reels irrelevant: 3, ace, 2 becomes 1, 2, 3 and gives 3. Q K
    // A sorts to 1, 12, 13, which the run test misses, hence its own case.
    std::array<int, 3> ranks{};
    std::ranges::transform(deal, ranks.begin(), [](const CardCode& card) { return static_cast<int>(card.rank()); });
    std::ranges::sort(ranks);
    if (ranks[0] + 1 == ranks[1] && ranks[1] + 1 == ranks[2]) return ranks[2];
    if (ranks == std::array{1, 12, 13}) return 14;  // Q K A
    return std::nullopt;
}

}  // namespace

std::optional<HandWin> bestHand(const Deal& deal) {
    const auto& [a, b, c] = deal;
    const bool oneSuit = a.suit() == b.suit() && b.suit() == c.suit();
    const auto win = [](std::string_view key, std::string highlight = "0-1-2") {
        return HandWin{handOf(key), std::move(highlight)};
    };
    // Trios come first because a pure one is also of one suit and would otherwise pass as "Color".
    // K Q J of hearts gets past this, has top 13 and returns "StrtFlush_King", index 6.
    if (a.rank() == b.rank() && b.rank() == c.rank()) return win(trioKey(a.rank(), oneSuit));
    if (const auto top = straightTop(deal)) {
        const bool ace = *top == 14;
        const bool king = *top == 13;
        if (oneSuit) return win(ace ? "RoyalFlush" : king ? "StrtFlush_King" : "StrtFlush_Rest");
        return win(ace ? "STRT-AKQ" : king ? "STRT-KQJ" : "STRT-REST");
    }
    if (oneSuit) return win("Color");
    // Trios are gone by now, so at most one of these three comparisons can hold.
    if (a.rank() == b.rank()) return win("Pair", "0-1");
    if (b.rank() == c.rank()) return win("Pair", "1-2");
    if (a.rank() == c.rank()) return win("Pair", "0-2");
    return std::nullopt;
}

}  // namespace casino::bingo_slot::slot
