/*
 * Builds the text of a rules window from the room's own limits, art and game, so the figures
 * follow the settings. The paragraphs come first, then one payout row for each bonus in use.
 */
#include "games/number_wheels/scene/rules_text.h"

#include <fmt/core.h>

#include "platform/core/numbers.h"

namespace casino::number_wheels {

Rules rulesOf(const WheelRoom& room) {
    const WheelGame& game = room.game();
    Rules rules{.title = std::string(room.title), .practiceReturn = game.paysBack()};
    rules.paragraphs = {
        fmt::format("{} {}", room.art->introduction, room.art->multiplierRule),
        "Pick a chip and tap a spot; tap again to add a chip. ODD and EVEN each put a chip on every second spot. Hold "
        "a spot, or right-click it, to take its bet off.",
        std::string(room.howToPlay),
        fmt::format("A spot takes {} to {}, and the table {}.", room.limits.minBetLimit(), room.limits.maxBetLimit,
                    formatPlain(room.limits.maxTotalBetLimit)),
    };
    for (int bonus = 0; bonus < std::ssize(game.bonusNames); ++bonus) {
        // Indexes that the game does not use get no row.
        if (!game.isBonus(bonus)) continue;
        // Index 0 is the plain win. A practice pay of 10 with a multiplier of 5 would read "50 x".
        rules.payouts.push_back({bonus == 0 ? "Winning spot" : "Winning spot with " + game.bonusText(bonus),
                                 fmt::format("{} x", game.practicePay * game.multiplierOf(bonus))});
    }
    return rules;
}

}  // namespace casino::number_wheels
