// The dice twister rooms' decoders: "BETDETAILS", "PAYOUTDETAILS", "MR" with the spots it lights, "PMR" and
// "INVALID_BET". The first byte picks one. A lit spot is always one of the board's, and a face spot lights only for a
// face the dice show.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/dice/twister/rules/twister_replies.h"
#include "platform/core/text.h"

namespace {

using namespace casino;
using namespace casino::dice::twister;

void checkMarks(const Dice& dice, const TwisterFlags& flags) {
    const std::vector<Mark> marks = marksOf(dice, flags);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        FUZZ_CHECK(isSpot(marks[i].spot));
        for (std::size_t k = 0; k < i; ++k) FUZZ_CHECK(!(marks[k].spot == marks[i].spot));
        if (marks[i].spot.type == BetType::STRAIGHT) FUZZ_CHECK(timesShown(marks[i].spot.position, dice) > 0);
    }
}

void checkRound(const ParamObject& params) {
    const TwisterRound round = readRound(params);
    FUZZ_CHECK(round.dice.size() <= 3);
    FUZZ_CHECK(round.comment == trim(round.comment));
    if (round.roundWin) FUZZ_CHECK(std::isfinite(round.roundWin->win) && round.roundWin->win >= 0);
    Dice dice{-1, -1, -1};
    for (std::size_t i = 0; i < round.dice.size(); ++i) dice[i] = round.dice[i];
    checkMarks(dice, round.flags);
}

void checkLimits(const ParamObject& params) {
    const auto limits = readLimits(params);
    if (limits) FUZZ_CHECK(std::isfinite(limits->minBet) && limits->minBet >= 0 && limits->maxBet >= 0);
}

void checkPayouts(const ParamObject& params) {
    const auto payouts = readPayouts(params);
    if (!payouts) return;
    const std::vector<double> listed = payouts->listed();
    FUZZ_CHECK(listed.size() == 9 + (payouts->total ? payouts->total->size() : 0));
    for (const SpotKey spot : allSpots()) {
        if (spot.type != BetType::TOTAL) FUZZ_CHECK(payouts->of(spot).has_value());
    }
}

void checkEarly(const ParamObject& params) {
    FUZZ_CHECK(readDiceResults(params).size() <= 3);
    arrivedTooLate(params);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::checkPicked(data, size, {checkRound, checkLimits, checkPayouts, checkEarly});
}
