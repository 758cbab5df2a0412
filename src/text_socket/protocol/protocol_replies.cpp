// The protocol's receiving half. Each reply is read before any state changes.
#include "platform/core/numbers.h"
#include "text_socket/log.h"
#include "text_socket/protocol/protocol.h"
#include "text_socket/protocol/replies.h"

namespace casino::text_socket {
namespace {

constexpr double kHeartbeatPeriod = 5;
constexpr int kLoginAccepted = 1;

}  // namespace

void Protocol::processResponse(const std::string& response) {
    // An observer or a handler may send the next request.
    const int command = lastSentCommand_;
    // The number for the next request. If it has moved by the end, a newer request went out
    // meanwhile, and its reply must stay awaited: an accepted login, for one, asks for the table
    // list.
    const std::int32_t seq = seq_;
    services_.subject.setResponse(response);
    services_.subject.NotifyObservers();
    try {
        if (!handleReply(command, response)) {
            // What does not answer the last command is counted as a heartbeat's answer, and the
            // command goes on waiting.
            if (unansweredHeartbeats_ > 0) --unansweredHeartbeats_;
            return;
        }
    } catch (const BadReply& error) {
        // A malformed reply was still the answer, so it ends the wait below.
        logFailure(std::string("Reply dropped: ") + error.what());
    }
    if (seq == seq_) awaitsReply_ = false;
}

bool Protocol::handleReply(int command, std::string_view reply) {
    switch (command) {
        case Commands::C_CONNECT: return onConnectionReply(reply);
        case Commands::C_LOGIN: return onLoginReply(reply);
        case Commands::C_TABLELIST: return onTableList(reply);
        case Commands::C_TABLEDETAIL: return onTableDetail(reply);
        case Commands::M_LEAVETABLE: return onLeaveReply(reply);
        // Moves, password changes, logouts and heartbeats have no reader here; the observers have
        // already had their replies.
        default: return false;
    }
}

bool Protocol::onConnectionReply(std::string_view reply) {
    const auto sessionId = valueOfPartWith(reply, "CSID");
    if (!sessionId) return false;
    // A filled id is also what makes `sendConnection` drop its timer at the next tick.
    sessionId_ = *sessionId;
    handOff_.isconnectionDone = true;
    heartbeatTimer_ =
        services_.scheduler.backgroundTick(kHeartbeatPeriod, kHeartbeatPeriod, [this] { sendHeartBeat(); });
    return true;
}

// CR=1 accepts. Any other code, or none while no heartbeat is unanswered, is a refusal.
bool Protocol::onLoginReply(std::string_view reply) {
    const auto code = loginCode(reply);
    // A heartbeat's answer has no code either, and is no refusal.
    if (!code && unansweredHeartbeats_ > 0) return false;
    if (!code || parseInt(*code) != kLoginAccepted) {
        handOff_.crvalue = code.value_or("");
        handOff_.isloginfailed = true;
        return true;
    }
    // A malformed balance throws here, before the user id is set or the table list requested.
    // Without a URW part the earlier balance stays.
    if (const auto balance = valueOfPartWith(reply, "URW")) dRealChips_ = readBalance(*balance);
    userID_ = enteredName_;
    // The login is handed off only by `onTableList`, so the table ids are known before anyone is
    // told of it.
    sendRequest(Commands::C_TABLELIST);
    return true;
}

bool Protocol::onTableList(std::string_view reply) {
    if (!contains(reply, "RNAME=4")) return false;
    services_.tables.read(reply);
    handOff_.isloginsuccess = true;
    return true;
}

bool Protocol::onTableDetail(std::string_view reply) {
    if (!contains(reply, "RNAME=6")) return false;
    // This goes out as a move and becomes the last command, so the wait now belongs to it and not
    // to the table details.
    sendSitin(currentRoomName_);
    const auto timer = parseInt(textAfter(reply, ",timer=", ',').value_or(""));
    if (tableClock_.enter(currentRoomName_, timer)) handOff_.isloadgamesucess = true;
    return true;
}

bool Protocol::onLeaveReply(std::string_view reply) {
    const auto balance = textAfter(reply, "URW=", '&');
    // Both must be present before the balance is replaced; otherwise the leave request stays
    // awaited.
    if (!contains(reply, "RNAME=20") || !balance) return false;
    dRealChips_ = readBalance(*balance);
    return true;
}

}  // namespace casino::text_socket
