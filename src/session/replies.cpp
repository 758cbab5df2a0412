/*
 * Turns the parameters of server replies into plain values, and result codes into the texts shown
 * to the player. A balance that cannot be read throws to the caller, while a fault in the round
 * clock is caught here, logged, and costs only the part it concerns. `readRoomState` builds the
 * clock in steps: the second first, without which there is no clock, then the past results, then
 * the effect times. Nothing is kept between calls.
 */
#include "session/replies.h"

#include <algorithm>
#include <iterator>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "session/money.h"

namespace casino {
namespace {

// Entries that leave out the third value blame the credentials by default; only "28" does not.
constexpr LoginRefusal kLoginRefusals[] = {
    {"28", "Please Use The Latest Version To Proceed", false},
    {"2", "Invalid user name"},
    {"3", "Invalid password"},
    {"4", "User is banned, denied to login"},
    {"6", "User already logged"},
    {"32", "Please contact administrator"},
    {"33", "Please contact administrator"},
};

/// Stops at the first of "gametime" and "effectstime" that cannot be read.
void readEffectTimes(const ParamObject& state, RoomClock& clock) {
    try {
        // Without "gametime", "effectstime" is not looked at and the clock still counts as whole.
        // With a "gametime" of 12 and an unreadable "effectstime", the 12 is kept and `whole`
        // stays false.
        if (state.contains("gametime")) {
            clock.gametime = state.getInt("gametime");
            clock.effectstime = state.getInt("effectstime");
        }
        clock.whole = true;
    } catch (const ParamError& error) {
        logDebug(std::string("The room's clock is unreadable: ") + error.what());
    }
}

std::optional<RoomClock> readRoomClock(const ParamObject& state) {
    RoomClock clock;
    try {
        clock.second = state.getInt("timer");
    } catch (const ParamError& error) {
        logDebug(std::string("The room's clock is unreadable: ") + error.what());
        return std::nullopt;
    }
    try {
        // A throw leaves `pastResults` unset, and the clock goes on without it.
        clock.pastResults = split(state.getString("pastresults"), '`');
    } catch (const ParamError& error) {
        logDebug(std::string("past result got issue") + error.what());
    }
    readEffectTimes(state, clock);
    return clock;
}

}  // namespace

std::optional<std::vector<std::string>> readRoomList(const ParamObject& params) {
    const std::string rooms = trim(params.getString("listrooms"));
    // Compared after trimming, so blanks around the word do not make it a room's name.
    if (rooms == "NOROOM") return std::nullopt;
    return split(rooms, '`');
}

double readBalance(const ParamObject& params) {
    return getMoney(params, "realchips");
}

RoomState readRoomState(const ParamObject& state) {
    RoomState room{.balance = getMoney(state, "realchips"),
                   .resultToCome = state.findString("resultToCome").value_or(""),
                   .takeButton = state.findString("takebtnflag").value_or(""),
                   .betsSent = state.findString("betssent").value_or(""),
                   .nextHandStart = state.findString("nextHandStart").value_or("")};
    // The check keeps a room that has no timer from being logged as one with an unreadable clock.
    if (state.contains("timer")) room.clock = readRoomClock(state);
    return room;
}

double readUserInfoBalance(const ParamObject& state) {
    return getMoney(state.getObject("userinfo"), "realchips");
}

std::string_view PasswordChange::text() const {
    // Success wins over the code, which is then not looked at.
    if (success) return "Successfully New Password Updated";
    switch (code) {
        case 501: return "Required to fill all Fields";
        case 42: return "Invalid Old Password";
        case 40: return "Repeat Password Mismatched";
        default: return {};
    }
}

PasswordChange readPasswordChange(const ParamObject& params) {
    return {.success = params.getBool("success"), .code = params.getInt("status_code")};
}

const LoginRefusal* findLoginRefusal(std::string_view errorCode) {
    // The whole code has to match: "2" does not find "28". The result points into the constant
    // table, so it stays valid and the caller does not own it.
    const auto* refusal = std::ranges::find(kLoginRefusals, errorCode, &LoginRefusal::errorCode);
    return refusal == std::end(kLoginRefusals) ? nullptr : refusal;
}

}  // namespace casino
