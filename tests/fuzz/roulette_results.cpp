// The roulettes' "MR" and "PMR", read as each kind of room reads them: the pocket on each wheel, the result with each
// room's tolerance, the stake of a take-win round and the late refusal. A pocket is on its wheel, an amount is finite,
// and a win shown as a number reads back as that number.
#include <array>
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/roulette/rules/layout.h"
#include "games/roulette/rules/messages.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"

namespace casino::fuzz {
namespace {

using namespace roulette;

/// Below this a win in cents has at most the 15 digits that a shown number keeps.
constexpr double kLargestExactWin = 1e12;

void result(const ParamObject& params, const ResultTolerance& tolerance) {
    const auto read = readRoundResult(params, tolerance);
    if (!read) return;
    FUZZ_CHECK(std::isfinite(read->balance) && read->balance >= 0);
    FUZZ_CHECK(read->handid == trim(read->handid));
    const auto win = findMoneyText(params, "winamount");
    if (!win) {
        FUZZ_CHECK(tolerance.anyWinText && read->winText == params.findString("winamount").value_or(""));
        return;
    }
    if (std::abs(*win) >= kLargestExactWin) return;
    const auto shown = parseDouble(read->winText);
    FUZZ_CHECK(shown && *shown == roundHalfToEven(*win, 2));
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::roulette;
    const auto params = fuzz::objectIn(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!params) return 0;

    for (const Layout* layout : {&SingleZero(), &DoubleZero(), &TwelveNumber()}) {
        // "wheelresult" in the player-spun rooms, "result" in the timed ones and in "PMR".
        for (const char* key : {"wheelresult", "result"}) {
            if (const auto pocket = readPocket(*params, key, *layout)) FUZZ_CHECK(layout->hasPocket(*pocket));
        }
    }
    // The tick-timed rooms, the clock-timed ones, and the player-spun ones after a round (the twelve-number table
    // shows any win text).
    for (const ResultTolerance& tolerance : {ResultTolerance{}, ResultTolerance{.fallbackHandid = "0"},
                                             ResultTolerance{.fallbackHandid = " 4101 ", .anyWinText = true}}) {
        fuzz::result(*params, tolerance);
    }
    if (const auto stake = findMoneyText(*params, "totalbet")) FUZZ_CHECK(std::isfinite(*stake) && *stake >= 0);
    if (arrivedTooLate(*params)) FUZZ_CHECK(params->findString("comment"));
    return 0;
}
