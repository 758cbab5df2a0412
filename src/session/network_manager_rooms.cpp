// Joining and leaving rooms, and the joined room's round clock.
#include <climits>

#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "session/network_manager.h"
#include "session/replies.h"
#include "session/room_traits.h"
#include "session/web/web_games.h"

namespace casino {
namespace {

// Seconds before the countdown's first tick; the later ones follow 1 s apart, so a joined second
// of 10 becomes 11 after 0.4 s and 12 after 1.4 s.
constexpr double kFirstCountAfter = 0.4;

/// Only the keys that are known to hold no secret.
std::string dumpOf(const ParamObject& state) {
    ParamObject shown;
    for (const char* key : {"realchips", "resultToCome", "takebtnflag", "betssent", "actualtime", "nextHandStart",
                            "timer", "pastresults", "gametime", "effectstime"}) {
        // A listed key that the state lacks is left out of the dump. A new key of the state stays
        // out of the log until it is added to the list above.
        if (const ParamValue* value = state.find(key)) shown.put(key, *value);
    }
    return toJson(shown);
}

}  // namespace

void NetworkManager::JoinGameRoom(const std::string& roomName) {
    logDebug(" Room name :" + roomName);
    JoinGameRoom(roomName, roomName);
}

void NetworkManager::JoinGameRoom(const std::string& roomName, const std::string& slotName) {
    sfxServer->send(RoomJoinRequest{roomName});
    // The session keeps the slot name, not the name sent to the server: `takeRoomState` looks up
    // the room's traits by it, and `loadRooms` takes it as the scene's name.
    currentRoomName = slotName;
}

void NetworkManager::openTeenPatiGame() {
    webGames.launch(sessionurl);
}

void NetworkManager::LastJoinRoom() {
    sfxServer->send(RoomJoinRequest{currentRoomName});
}

void NetworkManager::LeaveRoom() {
    sfxServer->send(RoomLeaveRequest{});
    sfxServer->sendToZone("getchips");
    // Only a readable balance loads the lobby: a server that gives none in time is taken as lost.
    leaveDeadline_ = after(kLeavePatience, [this] {
        logError("No readable \"chips\" came after leaving the room");
        reLoadLoginScreen();
    });
}

void NetworkManager::takeRoomState(const ParamObject& state) {
    logDebug("LR dump" + dumpOf(state));
    if (engine().shared<RoomTraitsByName>().of(currentRoomName).balanceInUserInfo) {
        dRealChips = readUserInfoBalance(state);
        return;
    }
    // Read into a local first: a state without a balance throws here, before a field of the
    // session has changed.
    RoomState room = readRoomState(state);
    dRealChips = room.balance;
    shouldWait = std::move(room.resultToCome);
    winTaken = std::move(room.takeButton);
    logDebug("is win taken" + winTaken);
    betSent = std::move(room.betsSent);
    nextHandStart = std::move(room.nextHandStart);
    // The room judges the second against its own cycle. None, or one that cannot be read, is none of any cycle's.
    countdown_.reset();
    // The old countdown has to be gone by now, or its next tick would turn the -1 into 0, a second
    // that a cycle does have.
    timeValue = -1;
    // Comes last because `takeRoundClock` decides by the `shouldWait` set above.
    if (room.clock) takeRoundClock(*room.clock);
}

void NetworkManager::takeRoundClock(const RoomClock& clock) {
    timeValue = clock.second;
    st2_.start();
    // Counts only while a round is on. A reply without "resultToCome" leaves `shouldWait` empty,
    // which is not "0" either, so the countdown starts then too.
    if (shouldWait != "0" && !engine().shared<RoomTraitsByName>().of(currentRoomName).countsOwnFirstRound) {
        countdown_ = engine().scheduler().backgroundTick(kFirstCountAfter, 1, [this] {
            if (timeValue < INT_MAX) ++timeValue;
        });
    }
    logDebug("timerValue at LR 1 is " + std::to_string(timeValue));
    // A part that could not be read leaves the session's earlier value in place.
    if (clock.pastResults) gamePastResult = *clock.pastResults;
    if (clock.gametime) gametime = *clock.gametime;
    if (clock.effectstime) effectstime = *clock.effectstime;
    if (clock.whole) st.restart();
}

void NetworkManager::loadRooms() {
    // An unknown name is logged before anything is loaded, so no sound panel is stacked and
    // `shouldMute` is not emitted.
    if (!engine().hasScene(currentRoomName)) {
        logError("The room \"" + currentRoomName + "\" has no scene");
        return;
    }
    engine().loadScene(currentRoomName);
    engine().loadSceneOnTop(kSoundPanelScene);
    shouldMute.emit(isMuted);
}

void NetworkManager::SetTimerValue(int seconds, int period) {
    // `seconds` is added to the second at which the count began, in 64 bits so that the sum cannot
    // overflow. With `timeValue` 50, 12 seconds and a period of 59, the sum is 62 and the new
    // second 3; a sum of 58 changes nothing.
    const std::int64_t second = std::int64_t{seconds} + timeValue;
    if (second < period) return;
    timeValue = static_cast<int>(second % period);
    // The elapsed seconds are now part of `timeValue`; a stopwatch that ran on would have them
    // counted twice.
    st.restart();
    totflag = false;
}

std::int64_t NetworkManager::PauseStopWatch() {
    // Read before the reset, which discards the time run since `takeRoundClock` started this
    // stopwatch.
    const std::int64_t elapsed = st2_.milliseconds();
    st2_.reset();
    return elapsed;
}

void NetworkManager::UpdateTimer(int value) {
    SendTimeValueUpdate.emit(value);
    logDebug("NWM time value is" + std::to_string(value));
}

}  // namespace casino
