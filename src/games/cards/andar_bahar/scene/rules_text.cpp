/*
 * Builds the rules window's text and payout lines once and lends the same object to callers.
 */
#include "games/cards/andar_bahar/scene/rules_text.h"

#include "games/cards/andar_bahar/rules/practice_returns.h"
#include "platform/core/numbers.h"

namespace casino::cards::andar_bahar {

const Rules& andarBaharRules() {
    // Being a function-local static, it is built on the first call and lives until the program
    // ends, so the returned reference stays valid. The payout lines follow the constants; the
    // figures in the paragraphs are plain text.
    static const Rules rules{
        .title = "Andar Bahar",
        .paragraphs =
            {
                "Each round the house turns one card face up. Stake on ANDAR, on BAHAR, or on both, while the clock "
                "runs: betting closes with five seconds left, and your bets go out by themselves.",
                "Then the dealer lays cards one by one, first on Bahar, then on Andar, and so on. The first card of "
                "the house card's rank wins its side. Bahar, dealt first, wins a little more often, and pays a little "
                "less.",
                "At most 50000 a round. After a round you may stake the same bets again with Rebet.",
            },
        .payouts = {{"Andar", formatPlain(kAndarReturns) + " x"}, {"Bahar", formatPlain(kBaharReturns) + " x"}},
        .practiceReturn = kPracticeReturn,
    };
    return rules;
}

}  // namespace casino::cards::andar_bahar
