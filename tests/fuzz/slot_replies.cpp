// The card slot's decoders: "MR" and "PAYOUTDETAILS" as the room reads them, "MD" as the house reads it, and the
// stake input's digits. The first byte picks one.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/bingo_slot/slot/rules/messages.h"
#include "shared/ui/digits_field.h"

namespace {

using namespace casino;
using namespace casino::bingo_slot::slot;

void checkResult(const ParamObject& params) {
    const auto result = readSlotResult(params);
    if (!result) return;
    FUZZ_CHECK(std::isfinite(result->winAmt) && result->winAmt >= 0);
    for (std::size_t i = 0; i < 3; ++i) {
        // Each card is a face that its two characters name, suit first.
        FUZZ_CHECK(result->cards[i].isFace() && result->cards[i].text() == result->slots[i]);
    }
    FUZZ_CHECK(readSlotResult(encodeSlotResult(*result))->slots == result->slots);
}

void checkPayouts(const ParamObject& params) {
    const auto payouts = readPayouts(params);
    if (payouts) FUZZ_CHECK(payouts->size() == params.entries().size() && payouts->size() <= kHandCount);
}

void checkSpin(const ParamObject& params) {
    const auto stake = decodeSpin(params);
    if (!stake) return;
    FUZZ_CHECK(std::isfinite(*stake) && *stake > 0);
    FUZZ_CHECK(decodeSpin(encodeSpin(*stake)) == stake);
}

void checkDigits(std::string_view text) {
    const auto amount = readDigits(text, 10000);
    FUZZ_CHECK(!amount || (isAllDigits(text) && !text.empty() && *amount >= 0 && *amount <= 10000));
    FUZZ_CHECK(isAllDigits(keepDigits(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int which = input.byte() % 4;
    if (which == 3) {
        checkDigits(input.rest());
        return 0;
    }
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    switch (which) {
        case 0: checkResult(*params); break;
        case 1: checkPayouts(*params); break;
        default: checkSpin(*params); break;
    }
    return 0;
}
