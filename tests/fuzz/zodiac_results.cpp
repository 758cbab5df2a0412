// The zodiac wheels' "MR", read by both rooms, which take any reply that does not tell a whole round as a refusal: a
// result is then always the reply's own sign, never the last one.
#include "fuzz/wheel_checks.h"
#include "games/number_wheels/rooms/zodiac.h"
#include "platform/core/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::number_wheels;
    fuzz::Input input(data, size);
    const int lastResult = input.byte() % 12;
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    for (const WheelRoom* room : {&RWLogic::data(), &RWTimerLogic::data()}) {
        const RoundReply reply = decodeRoundReply(*params, room->format, room->game(), lastResult);
        FUZZ_CHECK(!std::holds_alternative<Unreadable>(reply));
        const auto* round = std::get_if<WheelResult>(&reply);
        if (!round) continue;
        fuzz::checkRound(*round, *room);
        const auto sign = params->findString(room->format.resultKey);
        FUZZ_CHECK(sign && parseInt(*sign) == round->outcome.result && !round->garbled);
    }
    return 0;
}
