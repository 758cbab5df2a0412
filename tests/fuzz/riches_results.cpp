// The wheel of riches' "MR", "MRFS", "betdetails" and "PAYOUT", and the house's reading of a free-spin "MD". A result
// is one of the wheel's, its flags agree with it, and every amount it reads is finite and not negative.
#include "fuzz/fuzz.h"
#include "games/number_wheels/riches/riches_board.h"
#include "games/number_wheels/riches/riches_messages.h"

namespace casino::fuzz {
namespace {

using namespace number_wheels::riches;

void roundResult(const ParamObject& params) {
    const auto round = decodeRichesResult(params);
    if (!round) return;
    FUZZ_CHECK(isResult(round->result) && fuzz::isAmount(round->win));
    if (round->balance) FUZZ_CHECK(fuzz::isAmount(*round->balance));
    if (round->freeSpins) FUZZ_CHECK(round->result == kFreeSpins);
    FUZZ_CHECK(!(round->freeSpins && round->bonusValue));
    if (round->bonusValue) FUZZ_CHECK(round->result == kBonus);
}

void freeSpinResult(const ParamObject& params) {
    const auto spin = decodeFreeSpinResult(params);
    if (!spin) return;
    FUZZ_CHECK(isResult(spin->result));
    FUZZ_CHECK(fuzz::isAmount(spin->win) && fuzz::isAmount(spin->balance) && spin->remaining >= 0);
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::number_wheels::riches;
    fuzz::Input input(data, size);
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;

    fuzz::roundResult(*params);
    fuzz::freeSpinResult(*params);
    if (const auto maximum = decodeBetDetails(*params)) FUZZ_CHECK(fuzz::isAmount(*maximum));
    if (const auto payouts = decodePayout(*params)) {
        for (const double payout : *payouts) FUZZ_CHECK(fuzz::isAmount(payout));
    }
    (void)isFreeSpinRequest(*params);
    return 0;
}
