// The dice board's BetSubmission as a house reads it back: whatever comes in, what is read is records of whole
// positions and amounts above 0, and it reads back the same once written again.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/dice/board/board_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    const auto params = fuzz::objectIn(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!params) return 0;
    const auto stakes = dice::decodeBetSubmission(*params);
    if (!stakes) return 0;
    for (const Stake<dice::BetSpot>& stake : *stakes) FUZZ_CHECK(std::isfinite(stake.amount) && stake.amount > 0);
    FUZZ_CHECK(dice::decodeBetSubmission(dice::encodeBetSubmission(*stakes)) == stakes);
    return 0;
}
