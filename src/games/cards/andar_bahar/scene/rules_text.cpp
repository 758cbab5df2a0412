#include "games/cards/andar_bahar/scene/rules_text.h"

namespace casino::cards::andar_bahar {

const Rules& andarBaharRules() {
    static const Rules rules{
        .title = "Andar Bahar",
        .paragraphs =
            {
                "Each round the house turns one card face up. Stake on ANDAR, on BAHAR, or on both, while the clock "
                "runs: betting closes with five seconds left, and your bets go out by themselves.",
                "Then the dealer lays cards one by one, first on Bahar, then on Andar, and so on. The first card of "
                "the "
                "house card's rank wins its side.",
                "At most 50000 a round. After a round you may stake the same bets again with Rebet.",
            },
        .payouts = {{"Andar", "2 x"}, {"Bahar", "2 x"}},
    };
    return rules;
}

}  // namespace casino::cards::andar_bahar
