// The dealer's total as the table counts it while the dealer's cards land, before the server's own comes with
// "FINAL". Each ace counts 11 until the total would pass 21, and then 1: once, and never again for the same ace.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace casino::cards::blackjack {

/// What a card adds: an ace 11, a ten or a picture 10, any other its number. Nothing for a back or an unknown code.
std::optional<int> cardPoints(std::string_view card);

/// A whole hand's best total: aces count 1, and one of them 11 where that stays within 21. Backs count nothing.
int handPoints(std::span<const std::string> cards);

/// Whether a total can be that of these cards, as a person reads them: a whole number that the faces make with each ace
/// counted 1, or one of them 11. Backs count nothing. A total that is not is not shown: a faulty server's "-5" beside
/// a 5 and a 7 says nothing true.
bool totalFits(std::string_view total, std::span<const std::string> cards);

class RunningTotal {
public:
    /// From "DEAL_RES": the up card's sum as the server counts it, and the up card.
    void start(int upCardSum, std::string_view upCard);
    /// A card that has landed; a text that is no card adds nothing.
    int add(std::string_view card);
    void clear() { *this = {}; }

    int value() const { return total_; }

private:
    /// Counts aces as 1, one at a time, while the total passes 21.
    void demote();

    int total_ = 0;
    int aces_ = 0;  ///< still counted 11
};

}  // namespace casino::cards::blackjack
