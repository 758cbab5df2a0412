// The digit wheels' decoders: "MR" as double chance (digits as texts) and the triple wheel (digits as ints) read it,
// the past results of both, and "MD" as the house reads it and holds it to the rooms' limits. The first byte picks one.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/digit_wheels/rules/limits.h"
#include "games/digit_wheels/rules/messages.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace {

using namespace casino;
using namespace casino::digit_wheels;

const DigitGame* const kGames[] = {&kDoubleChance, &kTripleWheel};

void checkResult(const ParamObject& params, const DigitGame& game) {
    const auto result = decodeRoundResult(params, game);
    if (!result) return;
    FUZZ_CHECK(std::ssize(result->digits) == game.rings);
    for (const int digit : result->digits) FUZZ_CHECK(digit >= 0 && digit <= 9);
    FUZZ_CHECK(game.hasResult(result->number()) && game.isBonus(result->bonus));
    FUZZ_CHECK(std::isfinite(result->win) && result->win >= 0 && std::isfinite(result->balance) &&
               result->balance >= 0);
    FUZZ_CHECK(!result->handId.empty() && result->handId == trim(result->handId));
}

void checkPastResults(std::string_view text) {
    const std::vector<std::string> entries = split(text, '`');
    for (const DigitGame* game : kGames) {
        const std::vector<PastResult> results = decodePastResults(entries, *game);
        FUZZ_CHECK(results.size() <= entries.size());
        for (const PastResult& result : results)
            FUZZ_CHECK(game->hasResult(result.number) && game->isBonus(result.bonus));
        // What the house writes of them reads back the same.
        const std::string written = encodePastResults(results);
        FUZZ_CHECK(decodePastResults(split(written, '`'), *game) == results || results.empty());
    }
}

void checkBets(const ParamObject& params) {
    for (const DigitGame* game : kGames) {
        const auto bets = decodeBetSubmission(params, *game);
        if (!bets) continue;
        for (const WireBet& bet : *bets) {
            const auto position = parseInt(bet.spot.betpos);
            FUZZ_CHECK(position && *position >= 0 && *position < game->results());
            FUZZ_CHECK(std::isfinite(bet.amount) && bet.amount >= 0);
        }
        FUZZ_CHECK(decodeBetSubmission(encodeBetSubmission(*bets), *game) == bets);
        for (const DigitLimits* limits : {&kDoubleChanceLimits, &kTripleWheelLimits, &kTripleWheelTimerLimits})
            roundRefusals(*game, *limits, *bets);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int which = input.byte() % 4;
    if (which == 2) {
        checkPastResults(input.rest());
        return 0;
    }
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    if (which == 3) {
        checkBets(*params);
    } else {
        checkResult(*params, *kGames[which]);
    }
    return 0;
}
