// Sic bo's decoders: "MR", "BETDETAILS" and "PAYOUTDETAILS" as both sic bo rooms read them. The first byte picks one.
// A result lights only spots of the board, and only what a roll of three faces can light; money is money.
#include <algorithm>

#include "fuzz/fuzz.h"
#include "games/dice/sicbo/rules/messages.h"

namespace {

using namespace casino;
using namespace casino::dice::sicbo;

void checkResult(const ParamObject& params) {
    const RoundReply reply = readRoundReply(params);
    if (reply.roundWin) FUZZ_CHECK(fuzz::isAmount(reply.roundWin->win));
    if (!reply.winners) return;
    FUZZ_CHECK(std::ranges::all_of(reply.winners->dice, isFace));
    for (const Spot& spot : litSpots(*reply.winners)) {
        FUZZ_CHECK(std::ranges::find(allSpots(), spot) != allSpots().end());
    }
}

void checkLimits(const ParamObject& params) {
    const auto limits = readBetLimits(params);
    if (!limits) return;
    FUZZ_CHECK(fuzz::isAmount(limits->tableMinimum) && fuzz::isAmount(limits->tableMaximum));
    for (const Spot& spot : allSpots()) {
        const SpotLimits of = limits->of(spot);
        FUZZ_CHECK(fuzz::isAmount(of.minimum) && fuzz::isAmount(of.maximum));
    }
    FUZZ_CHECK(readBetLimits(encodeBetLimits(*limits)) == limits);
}

void checkPayouts(const ParamObject& params) {
    const auto payouts = readPayouts(params);
    if (!payouts) return;
    FUZZ_CHECK(payouts->totals.size() >= kSumMaximum.size());
    FUZZ_CHECK(std::ranges::all_of(payouts->rulesList(), fuzz::isAmount));
    FUZZ_CHECK(readPayouts(encodePayouts(*payouts)) == payouts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::checkPicked(data, size, {checkResult, checkLimits, checkPayouts});
}
