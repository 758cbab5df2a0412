// The number wheels' "MR", "TAKE" and past results, read by each of the five rooms' formats. A result is one of the
// game's with one of the three multipliers, and its amounts are finite and not negative.
#include "fuzz/wheel_checks.h"
#include "games/number_wheels/rooms/jqk.h"
#include "games/number_wheels/rooms/single_chance.h"
#include "platform/core/text.h"

namespace casino::fuzz {
namespace {

using namespace number_wheels;

// Only the WheelResult alternative is checked; a reply that decodes to anything else passes. The
// caller must hand in a lastResult that this room's game has, because the decoder may return it as
// the outcome.
void roundReply(const ParamObject& params, const WheelRoom& room, int lastResult) {
    const RoundReply reply = decodeRoundReply(params, room.format, room.game(), lastResult);
    const auto* round = std::get_if<WheelResult>(&reply);
    if (!round) return;
    checkRound(*round, room);
    // With no result key at all, the round has to stand on the last result that was passed in.
    if (!params.contains(room.format.resultKey)) FUZZ_CHECK(round->outcome.result == lastResult);
    if (round->garbled) FUZZ_CHECK(room.format.garbled == GarbledOutcome::WarnAndPlayOn);
}

void pastResults(const ParamObject& params, const WheelRoom& room) {
    const auto text = params.findString("pastresults");
    if (!text) return;
    for (const std::string& entry : split(*text, '`')) {
        // Both ways of treating an unknown bonus must end in a valid index or in no outcome.
        for (const UnknownBonus unknown : {UnknownBonus::ReadAsHighest, UnknownBonus::Skip}) {
            const auto outcome = decodePastResult(entry, room.game(), unknown);
            if (outcome) FUZZ_CHECK(room.game().hasResult(outcome->result) && isBonusIndex(outcome->bonus));
        }
    }
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::number_wheels;
    fuzz::Input input(data, size);
    // The remainder gives 0 to 12, so a first byte of 27 stands for a last result of 1.
    const int lastResult = input.byte() % 13;
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;

    for (const WheelRoom* room : {&JQKLogic::data(), &JQKTimerLogic::data(), &SingleChanceLogic::data(),
                                  &SingleChanceTimerLogic::data(), &SingleChanceTimerLogic2::data()}) {
        // A wheel without that number skips the round check, since falling back to it would fail
        // hasResult. Past results need no last result and are read regardless.
        if (room->game().hasResult(lastResult)) fuzz::roundReply(*params, *room, lastResult);
        fuzz::pastResults(*params, *room);
    }
    // The take is decoded without a room, so once per input is enough.
    if (const auto take = decodeWinTake(*params)) {
        FUZZ_CHECK(isBonusIndex(take->bonus) && std::isfinite(take->balance) && std::isfinite(take->win));
    }
    return 0;
}
