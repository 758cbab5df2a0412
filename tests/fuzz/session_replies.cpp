// The session's replies ("payoutdetails" too) and the two that every table reads: the first byte picks the reader, the
// rest is the reply's parameters. A reader may refuse a reply, but what it gives is whole: finite amounts, and texts as
// the reply had them.
#include <cmath>

#include "fuzz/fuzz.h"
#include "platform/core/text.h"
#include "session/payout_details.h"
#include "session/replies.h"
#include "shared/round/replies.h"
#include "shared/seat/top_up.h"
#include "shared/table/take_win.h"

namespace casino::fuzz {
namespace {

void roomList(const ParamObject& params) {
    const auto rooms = readRoomList(params);
    // An empty result is right for one text only, the trimmed word NOROOM.
    if (!rooms) {
        FUZZ_CHECK(trim(params.getString("listrooms")) == "NOROOM");
        return;
    }
    // Joining the names again must give the whole trimmed text, so the reader may not drop,
    // reorder or trim a single name: " A`B " has to come back as "A`B".
    FUZZ_CHECK(join(*rooms, "`") == trim(params.getString("listrooms")));
}

void roomClock(const ParamObject& state, const RoomClock& clock) {
    FUZZ_CHECK(clock.second == state.getInt("timer"));
    if (clock.pastResults) FUZZ_CHECK(join(*clock.pastResults, "`") == state.getString("pastresults"));
    // A whole clock has both times or neither. One that is not whole may have gametime alone, but
    // the next check forbids effectstime alone.
    if (clock.whole) FUZZ_CHECK(clock.gametime.has_value() == clock.effectstime.has_value());
    if (clock.effectstime) FUZZ_CHECK(clock.gametime);
}

void roomState(const ParamObject& state) {
    const RoomState room = readRoomState(state);
    FUZZ_CHECK(std::isfinite(room.balance) && room.balance >= 0);
    FUZZ_CHECK(room.takeButton == state.findString("takebtnflag").value_or(""));
    if (room.clock) roomClock(state, *room.clock);
    // This holds in one direction only: a timer may be present and the clock still be left out.
    if (!state.findInt("timer")) FUZZ_CHECK(!room.clock);
}

void roundTime(const ParamObject& params) {
    // The cycles of the timed rooms.
    for (const int cycle : {49, 59, 69}) {
        const auto time = readTimeReply(params, cycle);
        if (!time) {
            const auto timer = params.findInt("timer");
            // Refusal is allowed only where the timer is missing or roundSecond() finds no second
            // for it in this cycle, so a reader that turns down a usable timer fails here.
            FUZZ_CHECK(!timer || !roundSecond(*timer, cycle));
            continue;
        }
        // Both ends belong to the range: a cycle of 49 allows the 50 values from 0 to 49.
        FUZZ_CHECK(time->timer >= 0 && time->timer <= cycle);
        FUZZ_CHECK(time->game == toLower(trim(time->game)));
        // A reply names its own game unless that name is empty, and an empty list of names matches
        // no reply.
        FUZZ_CHECK(time->names({time->game}) == !time->game.empty());
        FUZZ_CHECK(!time->names({}));
    }
}

void topUp(const ParamObject& params) {
    const auto push = readChipTopUp(params);
    if (!push) return;
    FUZZ_CHECK(std::isfinite(push->realchips) && push->realchips >= 0);
    FUZZ_CHECK(std::isfinite(push->refreshAmount) && push->refreshAmount >= 0);
}

void passwordChange(const ParamObject& params) {
    const PasswordChange change = readPasswordChange(params);
    FUZZ_CHECK(change.code == params.getInt("status_code"));
    // Only a success must bring a text; a failed change may leave it empty.
    if (change.success) FUZZ_CHECK(!change.text().empty());
}

void loginError(std::string_view code) {
    // An unknown code finds no refusal and passes; a known one must lead to the entry that carries
    // that same code.
    if (const LoginRefusal* refusal = findLoginRefusal(code)) FUZZ_CHECK(refusal->errorCode == code);
}

// The readings are held to be finite only, so a negative payout passes.
void payouts(const ParamObject& params) {
    WheelGamesPayoutDetails details;
    details.handlPayoutDetails(params);
    for (const double pays :
         {details.straightBet, details.splitBet, details.streetBet, details.carnorBet, details.sixBet,
          details.doublezeroonerowBet, details.doublezerosplitBet, details.dozenBet, details.evenoddBet}) {
        FUZZ_CHECK(std::isfinite(pays));
    }
}

void winTake(const ParamObject& params) {
    const auto take = readWinTakeResult(params);
    if (!take) return;
    FUZZ_CHECK(std::isfinite(take->balance) && std::isfinite(take->win) && std::isfinite(take->stake));
    FUZZ_CHECK(!take->handId.empty());
}

}  // namespace
}  // namespace casino::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace casino;
    fuzz::Input input(data, size);
    const std::uint8_t reader = input.byte() % 10;
    // The login code is plain text, so this reader runs before the JSON parse, which would turn
    // away nearly every code.
    if (reader == 9) {
        fuzz::loginError(input.rest());
        return 0;
    }
    const auto params = fuzz::objectIn(input.rest());
    if (!params) return 0;
    // The getters in the checks throw ParamError for a missing key just as a reader may, and both
    // end the run quietly. A failed FUZZ_CHECK aborts instead of throwing, so this catch cannot
    // hide it.
    try {
        switch (reader) {
            case 0: fuzz::roomList(*params); break;
            case 1: FUZZ_CHECK(std::isfinite(readBalance(*params))); break;
            case 2: fuzz::roomState(*params); break;
            case 3: FUZZ_CHECK(std::isfinite(readUserInfoBalance(*params))); break;
            case 4: fuzz::roundTime(*params); break;
            case 5: fuzz::topUp(*params); break;
            case 6: fuzz::passwordChange(*params); break;
            case 7: fuzz::winTake(*params); break;
            // With 9 handled above, only 8 arrives here.
            default: fuzz::payouts(*params); break;
        }
    } catch (const ParamError&) {
        // A reply that the session logs and drops.
    }
    return 0;
}
