// The cricket tables' packed bet string, as the house reads it from "R1", and their "MR", as both rooms read it. A text
// that is read holds as many records as it says, each with a finite amount above 0, and writes back the same records;
// a result is one of the eleven players (the wheel's last target where the reply names none) with whatever whole
// multiplier it tells, which names itself without reading past the ring's names, and its amounts are finite and not
// negative.
#include <cmath>

#include "fuzz/wheel_checks.h"
#include "games/number_wheels/rooms/cricket.h"
#include "games/number_wheels/rules/packed_bets.h"
#include "house/tables/cricket.h"

namespace casino::fuzz {
namespace {

using namespace number_wheels;

void packedBets(std::string_view md) {
    const auto bets = unpackBets(md);
    const house::TablePlan table = house::zivraCricket();
    const ParamObject r1{{"md", std::string(md)}, {"betamt", 0.0}};
    if (!bets) {
        FUZZ_CHECK(!table.game->asBetSubmission(r1));
        return;
    }
    std::vector<Bet> records;
    for (const PackedBet& bet : *bets) {
        FUZZ_CHECK(std::isfinite(bet.betamount) && bet.betamount > 0 && !bet.betpos.empty());
        records.push_back({{bet.bettype, bet.betpos, 0, 0}, bet.betamount});
    }
    const auto again = unpackBets(packBets(records));
    FUZZ_CHECK(again && again->size() == bets->size());
    for (std::size_t i = 0; i < bets->size(); ++i) {
        FUZZ_CHECK((*again)[i].bettype == (*bets)[i].bettype && (*again)[i].betpos == (*bets)[i].betpos);
    }
}

void roundReply(const ParamObject& params, const WheelRoom& room, int lastResult) {
    const RoundReply reply = decodeRoundReply(params, room.format, room.game(), lastResult);
    const auto* round = std::get_if<WheelResult>(&reply);
    if (!round) return;
    FUZZ_CHECK(params.contains(room.format.resultKey) || round->outcome.result == lastResult);
    FUZZ_CHECK(room.game().hasResult(round->outcome.result));
    FUZZ_CHECK(isAmount(round->win) && isAmount(round->balance) && round->bonusWin >= 0);
    FUZZ_CHECK(!round->totalBet || isAmount(*round->totalBet));
    const std::string named = room.game().bonusText(round->outcome.bonus);
    FUZZ_CHECK(round->outcome.bonus <= 0 || !named.empty());
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    using namespace casino::number_wheels;
    fuzz::Input input(data, size);
    const int choice = input.byte();
    if (choice % 2 == 0) {
        fuzz::packedBets(input.rest());
        return 0;
    }
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    for (const WheelRoom* room : {&ZCLogic::data(), &ZCTimerLogic::data()})
        fuzz::roundReply(*params, *room, (choice / 2) % kCricketPlayers);
    return 0;
}
