// The zodiac wheels' "MR", read by both rooms: a result is a sign of the wheel with one of its multipliers, and its
// amounts are finite and not negative. It is the reply's own sign where that reads as a number, and otherwise the
// wheel's last target, where it stands.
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
        const auto* round = std::get_if<WheelResult>(&reply);
        if (!round) continue;
        fuzz::checkRound(*round, *room);
        const auto sign = params->findString(room->format.resultKey);
        const auto number = sign ? parseInt(*sign) : std::nullopt;
        FUZZ_CHECK(round->outcome.result == (number ? *number : lastResult));
    }
    return 0;
}
