// What the practice house gives back over many rounds, as a share of what is staked: the house pays by the odds and
// payouts that give it, the rules window says it, and a test plays each game to hold the house to it.
#pragma once

#include <string>

namespace casino {

/// The least and the most that a game's bets return, each over many rounds; for a game of choices, played well.
/// Every practice game keeps an edge: both lie between `kLeastPracticeReturn` and `kMostPracticeReturn`.
struct PracticeReturn {
    double least = 0;
    double most = 0;
};

inline constexpr double kLeastPracticeReturn = 0.90;
inline constexpr double kMostPracticeReturn = 0.99;

constexpr bool keepsAnEdge(const PracticeReturn& range) {
    return kLeastPracticeReturn <= range.least && range.least <= range.most && range.most <= kMostPracticeReturn;
}

/// The rules window's sentence: "Over many rounds the practice house pays back 97.3% of what is staked here." or,
/// where bets differ, "... between 92.1% and 97.2% of what is staked here, by bet."
std::string practiceReturnText(const PracticeReturn& range);

}  // namespace casino
