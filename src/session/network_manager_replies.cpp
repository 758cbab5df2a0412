// The session's own commands, and its handler of every reply.
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/text.h"
#include "platform/scene/engine.h"
#include "session/money.h"
#include "session/network_manager.h"
#include "session/payout_details.h"
#include "session/replies.h"
#include "session/web/web_games.h"

namespace casino {
namespace {

void logMalformed(std::string_view what) {
    logError(std::string("ERROR - Server Response: ") + std::string(what));
}

// Declared ahead because the two checks call each other for as deep as the reply nests.
void checkNestedObjects(const ParamObject& object);

// A list holds values of one kind: objects are walked in turn, lists of numbers, strings or flags are read as they
// are. Only a null or a list that mixes kinds is malformed.
void checkValue(const ParamValue& value) {
    if (std::holds_alternative<std::monostate>(value.variant())) return logMalformed("the value is null");
    if (const auto* nested = value.as<ParamObject>()) return checkNestedObjects(*nested);
    const auto* array = value.as<ParamArray>();
    if (!array) return;
    // All kinds are compared before any element is walked, so a list such as [1, "a"] logs one
    // error and is not entered. An empty list never reaches front().
    for (const ParamValue& element : *array) {
        if (element.variant().index() != array->front().variant().index()) {
            return logMalformed("the list mixes values of different kinds");
        }
    }
    for (const ParamValue& element : *array) checkValue(element);
}

void checkNestedObjects(const ParamObject& object) {
    for (const ParamEntry& entry : object.entries()) checkValue(entry.value);
}

}  // namespace

// The two new passwords are not compared here; both go to the server. Its "CHANGE_PWD_RES" is
// taken by updatedPassword.
void NetworkManager::sendChangePasswordRequest(const std::string& user, const std::string& oldpassword,
                                               const std::string& newpwd, const std::string& repeatPwd) {
    sfxServer->sendToZone("CHANGE_PWD", {{"UN", user}, {"UP", oldpassword}, {"NP1", newpwd}, {"NP2", repeatPwd}});
}

// The ticket is not there on return: act fills sessionurl when "ssid" arrives.
void NetworkManager::RequestSessionID() {
    logDebug("request sent session");
    sfxServer->sendToRoom("getssid");
}

void NetworkManager::RequestBetDetails() {
    sfxServer->sendToRoom("BETDETAILS_REQ");
}

void NetworkManager::RequestPayoutDetails() {
    sfxServer->sendToRoom("PAYOUTDETAILS_REQ");
}

void NetworkManager::OnPostInitGame() {
    RequestBetDetails();
    RequestPayoutDetails();
}

void NetworkManager::SendBetDetails(const ParamArray& bets) {
    sfxServer->sendToRoom("MD", {{"MDOS", bets}});
}

// It only logs. A malformed reply still goes on to act, which reads what it needs by its own
// rules.
void NetworkManager::CheckServerResponse(const CommandResponse& reply) {
    if (!reply.hasParams) {
        logDebug("The reply carries no parameter object: " + reply.cmd);
        return;
    }
    std::vector<std::string> keys;
    for (const ParamEntry& entry : reply.params.entries()) keys.push_back(entry.key);
    logDebug("Command: " + reply.cmd + " | Keys: " + join(keys, ", "));
    checkNestedObjects(reply.params);
}

// Heartbeats are kept out of dataobject, so a scene that reads it late still finds the last reply
// with content. A ParamError ends only this reply: the session goes on, and whatever act had set
// before the throw stays.
void NetworkManager::OnExtensionResponse(const CommandResponse& reply) {
    if (reply.cmd != "CHTBT") dataobject = reply.params;
    logDebug("cmd :" + reply.cmd);
    // From the first "MR" the session countdown must no longer add to timeValue.
    if (reply.cmd == "MR") countdown_.reset();
    logDebug("evt :CommandResponse " + reply.cmd);  // Without its values: one of them may be the session ticket.
    CheckServerResponse(reply);
    try {
        act(reply);
    } catch (const ParamError& error) {
        logError("Unreadable \"" + reply.cmd + "\": " + error.what());
    }
}

// A command without a branch here changes nothing, though its parameters already stand in
// dataobject.
void NetworkManager::act(const CommandResponse& reply) {
    const std::string& cmd = reply.cmd;
    const ParamObject& params = reply.params;
    if (cmd == "chips") {
        countdown_.reset();
        // Read before the deadlines are stopped: if it throws, they keep running and can still end
        // a login or a leave that got no balance.
        dRealChips = readBalance(params);
        loginDeadline_.stop();
        leaveDeadline_.stop();
        engine().loadScene(kLobbyScene);
    } else if (cmd == "refreshChips") {
        // Only the number changes; the player stays in the current scene.
        dRealChips = readBalance(params);
    } else if (cmd == "CHTBT") {
        // Restarting the stopwatch keeps onPhysicsStep from ending the session, and the answer
        // goes out at once.
        sinceHeartbeat_.restart();
        sfxServer->sendToZone("HTBT");
    } else if (cmd == "availRooms") {
        // Without a readable list the rooms told earlier remain.
        if (auto rooms = readRoomList(params)) games = std::move(*rooms);
    } else if (cmd == "payoutdetails" && params.contains("aw")) {
        engine().shared<WheelGamesPayoutDetails>().handlPayoutDetails(params);
        logDebug("aw");
    } else if (cmd == "CHANGE_PWD_RES") {
        updatedPassword(readPasswordChange(params));
    } else if (cmd == "ssid") {
        sessionurl = sessionTicket(params.getString("id"), params.getString("username"));
    } else if (cmd == "LR") {
        // The state is taken before the room loads, so that the new scene finds it in place.
        takeRoomState(params);
        loadRooms();
    } else if (cmd == "JOINROOM_RES" && findMoney(params, "realchips")) {
        // The amount is only tested for presence, not stored. A balance of 0 passes; a missing or
        // negative one leaves the player where they are.
        loadRooms();
    }
}

void NetworkManager::updatedPassword(const PasswordChange& change) {
    // A result without a text keeps the earlier one, while the code is replaced each time.
    if (const std::string_view text = change.text(); !text.empty()) updatePassRes = text;
    pwdStatusResponse = change.code;
}

}  // namespace casino
