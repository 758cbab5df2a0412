// Casino war's decoders: "MR" and "betdetails" as the room reads them, and "MD" as the house reads the move back. The
// first byte picks one.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/cards/casino_war/war_messages.h"

namespace {

using namespace casino;
using namespace casino::cards::casino_war;

void checkResult(const ParamObject& params) {
    const auto result = readWarResult(params);
    if (!result) return;
    FUZZ_CHECK(result->gameOn == (params.findString("gameOver") == "0"));
    FUZZ_CHECK(std::isfinite(result->win) && result->win >= 0 && std::isfinite(result->tieWin) && result->tieWin >= 0);
}

void checkLimits(const ParamObject& params) {
    const auto limits = readBetLimits(params);
    if (limits) FUZZ_CHECK(limits->maxBetInt >= 0);
}

void checkMove(const ParamObject& params) {
    const auto move = decodeMove(params);
    if (!move) return;
    FUZZ_CHECK(move->play >= 0 && move->tie.value_or(0) >= 0);
    // What the client writes of it reads back the same.
    const std::string written =
        move->action == WarAction::Deal ? encodeDeal(move->play, move->tie) : encodeChoice(move->action, move->play);
    FUZZ_CHECK(decodeMove(encodeMove(written)) == move);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::checkPicked(data, size, {checkResult, checkLimits, checkMove});
}
