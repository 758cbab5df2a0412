// The session's own replies, read before the session acts on them. Each reader throws ParamError at a key that is
// missing or mistyped, unless it says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/params.h"

namespace casino {

/// "availRooms": the rooms that the server lists; none for "NOROOM".
std::optional<std::vector<std::string>> readRoomList(const ParamObject& params);

/// "chips" and "refreshChips".
double readBalance(const ParamObject& params);

/// The round clock of a timed room's "LR", as far as it could be read.
struct RoomClock {
    int second = 0;                                       ///< "timer"
    std::optional<std::vector<std::string>> pastResults;  ///< none when "pastresults" is no text
    std::optional<int> gametime;
    std::optional<int> effectstime;
    bool whole = false;  ///< "gametime" and "effectstime" were both readable, or both absent
};

/// "LR" of an ordinary room. A flag that it lacks is empty.
struct RoomState {
    double balance = 0;
    std::string resultToCome;
    std::string takeButton;
    std::string betsSent;
    std::string nextHandStart;
    std::optional<RoomClock> clock;  ///< none without a readable "timer"
};

/// Throws only without a balance.
RoomState readRoomState(const ParamObject& state);
/// "LR" of the room whose balance comes in "userinfo".
double readUserInfoBalance(const ParamObject& state);

/// "CHANGE_PWD_RES".
struct PasswordChange {
    bool success = false;
    int code = 0;

    /// What the password panel shows; empty for a code it does not know.
    std::string_view text() const;
};

PasswordChange readPasswordChange(const ParamObject& params);

/// The text that the login screen shows for a "loginError" code.
struct LoginRefusal {
    std::string_view errorCode;
    std::string_view text;
    bool blamesCredentials = true;  ///< "remember me" is turned off
};

/// None for a code the client does not know.
const LoginRefusal* findLoginRefusal(std::string_view errorCode);

}  // namespace casino
