// The zodiac wheels' "MR", read by both rooms, which take any reply that does not tell a whole round as a refusal: a
// result is then always the reply's own sign, never the last one, with one of the three multipliers.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/number_wheels/rooms/zodiac.h"
#include "platform/core/numbers.h"

namespace casino::fuzz {
namespace {

using namespace number_wheels;

bool isAmount(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

void roundReply(const ParamObject& params, const WheelRoom& room, int lastResult) {
    const RoundReply reply = decodeRoundReply(params, room.format, room.game(), lastResult);
    FUZZ_CHECK(!std::holds_alternative<Unreadable>(reply));
    const auto* round = std::get_if<WheelResult>(&reply);
    if (!round) return;
    const auto sign = params.findString(room.format.resultKey);
    FUZZ_CHECK(sign && parseInt(*sign) == round->outcome.result);
    FUZZ_CHECK(room.game().hasResult(round->outcome.result) && isBonusIndex(round->outcome.bonus));
    FUZZ_CHECK(isAmount(round->win) && isAmount(round->balance) && round->bonusWin >= 0);
    FUZZ_CHECK(!round->garbled);
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::number_wheels;
    fuzz::Input input(data, size);
    const int lastResult = input.byte() % 12;
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    for (const WheelRoom* room : {&RWLogic::data(), &RWTimerLogic::data()})
        fuzz::roundReply(*params, *room, lastResult);
    return 0;
}
