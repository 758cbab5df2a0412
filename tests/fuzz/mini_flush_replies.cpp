// The mini flush table's readers: the first byte picks the reply, as the lobby, the table or the house reads it.
#include "fuzz/fuzz.h"
#include "games/cards/mini_flush/messages.h"

namespace {

using namespace casino;
using namespace casino::cards::mini_flush;

// Boot, table info and join all go through here, so a seated player keeps the same bounds
// whichever reply brought it.
void checkPlayer(const SeatedPlayer& player) {
    FUZZ_CHECK(isSeatOrNone(player.position) && fuzz::isAmount(player.realChips));
}

// A reader that gives nothing ends its case without a check, since refusing a reply is allowed. No
// exception is caught here, so one that leaves a reader ends the run as a crash does.
void check(int which, const ParamObject& params) {
    switch (which) {
        // Nothing is asserted for cases 0 and 1; they only show that the readers get through the
        // input.
        case 0: readPublicTable(params); break;
        case 1: readValidActions(params); break;
        case 2:
            if (const auto boot = readBootInfo(params))
                for (const SeatedPlayer& seat : *boot) checkPlayer(seat);
            break;
        case 3:
            if (const auto seat = readTurnSeat(params)) FUZZ_CHECK(isSeatOrNone(*seat));
            break;
        case 4:
            if (const auto info = readTableInfo(params)) {
                for (const SeatedPlayer& player : info->players) checkPlayer(player);
                // No entry may vanish uncounted: of five entries with two skipped, three players
                // must remain.
                FUZZ_CHECK(info->skipped + info->players.size() == params.getArray("playersinfo").size());
            }
            break;
        case 5:
            if (const auto player = readNewJoin(params)) checkPlayer(*player);
            break;
        case 6:
            if (const auto turn = readCurrentTurn(params))
                FUZZ_CHECK(isSeatOrNone(turn->position) && fuzz::isAmount(turn->minbet) &&
                           fuzz::isAmount(turn->maxbet));
            break;
        case 7:
            if (const auto join = readJoinReply(params)) FUZZ_CHECK(isSeatOrNone(join->allotedSeat));
            break;
        default:
            // The house's reading of the bets of "BL", "CL" and "PK".
            if (const auto bets = readBets(params)) {
                for (const BetEntry& bet : *bets) FUZZ_CHECK(isSeatOrNone(bet.position) && fuzz::isAmount(bet.amount));
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    // The remainder runs from 0 to 8, so the default case of check() is exactly 8. A new case
    // needs a larger divisor, which also changes the reader that an already kept input picks.
    const int which = input.byte() % 9;
    if (const auto params = fuzz::objectIn(input.rest())) check(which, *params);
    return 0;
}
