/*
 * Counts blackjack points in two ways. The free functions look at a whole hand, starting with aces
 * at 1 and trying 10 more for one of them; `RunningTotal` takes cards one by one, starting aces at
 * 11 and lowering them when the sum passes 21.
 */
#include "games/cards/blackjack/rules/running_total.h"

#include "platform/core/numbers.h"
#include "shared/cards/card_code.h"

namespace casino::cards::blackjack {

std::optional<int> cardPoints(std::string_view card) {
    const auto code = CardCode::read(card);
    if (!code || !code->isFace()) return std::nullopt;
    const int rank = static_cast<int>(code->rank());
    if (code->rank() == Rank::Ace) return 11;
    return rank >= static_cast<int>(Rank::Ten) ? 10 : rank;
}

namespace {

/// The cards' points with every ace as 1, and whether there is one.
struct HardCount {
    int total = 0;
    bool ace = false;
};

HardCount hardCount(std::span<const std::string> cards) {
    HardCount count;
    for (const std::string& card : cards) {
        const int points = cardPoints(card).value_or(0);
        count.ace = count.ace || points == 11;
        count.total += points == 11 ? 1 : points;
    }
    return count;
}

}  // namespace

int handPoints(std::span<const std::string> cards) {
    const auto [total, ace] = hardCount(cards);
    return ace && total + 10 <= 21 ? total + 10 : total;
}

bool totalFits(std::string_view total, std::span<const std::string> cards) {
    const auto value = parseInt(total);
    if (!value) return false;
    const auto [hard, ace] = hardCount(cards);
    // An ace and a 7 fit both "8" and "18".
    return *value == hard || (ace && *value == hard + 10);
}

void RunningTotal::start(int upCardSum, std::string_view upCard) {
    *this = {};
    total_ = upCardSum;
    // An ace the server has already counted as 1 must not be held as an 11, or `demote` would take
    // 10 off a sum that never had it.
    if (cardPoints(upCard) == 11 && upCardSum >= 11) ++aces_;
    demote();
}

int RunningTotal::add(std::string_view card) {
    const auto points = cardPoints(card);
    if (!points) return total_;
    total_ += *points;
    if (*points == 11) ++aces_;
    demote();
    return total_;
}

void RunningTotal::demote() {
    // An ace and a 5, then a king, make 26, which drops to 16 with no ace left to lower.
    for (; total_ > 21 && aces_ > 0; --aces_) total_ -= 10;
}

}  // namespace casino::cards::blackjack
