// The cards as blackjack writes them, for those who deal them: the ten is "10".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace casino::cards::blackjack {

/// The 52 faces of one deck.
std::vector<std::string> fullDeck();
/// Two faces of one rank: a pair that may be split.
bool sameRank(std::string_view first, std::string_view second);
bool isAce(std::string_view card);

}  // namespace casino::cards::blackjack
