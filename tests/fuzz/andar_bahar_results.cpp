// The andar bahar decoders: "MR", "PMR" and its deal, the join state with its past results, and "PLAY" as the house
// reads it. The first byte picks one.
#include <cmath>

#include "fuzz/fuzz.h"
#include "games/cards/andar_bahar/rules/messages.h"
#include "platform/core/text.h"

namespace {

using namespace casino;
using namespace casino::cards::andar_bahar;

void checkResult(const ParamObject& params) {
    const auto round = readRoundResult(params);
    if (!round) return;
    FUZZ_CHECK(!round->win || (std::isfinite(*round->win) && *round->win >= 0));
    FUZZ_CHECK(std::isfinite(round->nextHandStart) && round->nextHandStart >= 0);
    FUZZ_CHECK(round->handId == trim(round->handId));
}

void checkDeal(const ParamObject& params) {
    const auto cards = readEarlyResult(params);
    if (!cards) return;
    const std::vector<DealtCard> deal = dealOrder(*cards);
    FUZZ_CHECK(deal.size() <= cards->andar.size() + cards->bahar.size());
    for (std::size_t i = 0; i < deal.size(); ++i) {
        FUZZ_CHECK(deal[i].row == (i % 2 == 0 ? Side::Bahar : Side::Andar));
        // A card that is dealt is one that its code names, and reads back as itself.
        if (deal[i].code) FUZZ_CHECK(CardCode::read(deal[i].code->text()) == deal[i].code);
    }
}

void checkJoinState(const ParamObject& params) {
    const JoinState state = readJoinState(params);
    // Every entry is kept, and what the house writes of one that reads reads back the same.
    FUZZ_CHECK(join(state.pastResults, "`") == params.findString("pastresults").value_or(""));
    for (const std::string& entry : state.pastResults) {
        if (const auto result = readPastResult(entry)) FUZZ_CHECK(readPastResult(encodePastResult(*result)) == result);
    }
    for (const auto& card : {state.dealerCard, state.nextHandDealerCard}) {
        if (card) FUZZ_CHECK(CardCode::read(card->text()) == card);
    }
}

void checkPlay(const ParamObject& params) {
    const auto stakes = decodePlay(params);
    if (!stakes) return;
    FUZZ_CHECK(stakes->size() <= 2);
    for (const Stake<Side>& stake : *stakes) FUZZ_CHECK(std::isfinite(stake.amount) && stake.amount > 0);
    FUZZ_CHECK(decodePlay(encodePlay(*stakes)) == stakes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::checkPicked(data, size, {checkResult, checkDeal, checkJoinState, checkPlay});
}
