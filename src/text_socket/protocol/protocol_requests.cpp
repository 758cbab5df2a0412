// The protocol's sending half: the timers and the requests.
#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "text_socket/log.h"
#include "text_socket/protocol/protocol.h"
#include "text_socket/protocol/replies.h"

namespace casino::text_socket {
namespace {

constexpr double kConnectionPeriod = 5;
// Attempts count from 0 and 20 still passes the check, so 21 requests go out before the next tick
// gives up.
constexpr int kMaxAttempts = 20;
constexpr const char* kVer = "&VER=18";

// Inside a value, an '&' would end it and begin another pair of the payload.
bool anyAddsPairs(std::initializer_list<std::string_view> values) {
    return std::ranges::any_of(values, [](std::string_view value) { return contains(value, "&"); });
}

}  // namespace

Protocol::Protocol(Services services, std::string affiliate)
    : services_(std::move(services)), affiliate_(std::move(affiliate)), tableClock_(services_.clock) {}

void Protocol::start() {
    conTimer_ = services_.scheduler.backgroundTick(kConnectionPeriod, kConnectionPeriod, [this] { sendConnection(); });
}

// Only the timers end. The session id, the sequence and the last command stay as they are.
void Protocol::stop() {
    conTimer_.reset();
    heartbeatTimer_.reset();
}

void Protocol::sendConnection() {
    // The reply's handler leaves this timer running, so the first tick after a session id has come
    // ends it.
    if (!sessionId_.empty()) {
        conTimer_.reset();
    } else if (attempt_ <= kMaxAttempts) {
        logMsg(fmt::format("attempt {}/{}", attempt_++, kMaxAttempts));
        // There is no session to name yet, so the id is the word "null" and `head` is not used.
        writeRequest(fmt::format("CSID=null&CN={}", Commands::C_CONNECT), Commands::C_CONNECT);
    } else {
        logFailure("Max Attempts Reached");
        conTimer_.reset();
        handOff_.isconnectionFailed = true;
    }
}

void Protocol::sendHeartBeat() {
    // `onLoginReply` needs this count to tell a heartbeat's answer, which has no login code, from
    // a refusal.
    ++unansweredHeartbeats_;
    writeRequest(head(Commands::C_HTBT), Commands::C_HTBT);
}

bool Protocol::sendLoginRequest(std::string_view userName, std::string_view password) {
    if (anyAddsPairs({userName, password})) return false;
    enteredName_ = userName;
    writeRequest(fmt::format("{}&UN={}&UP={}&UT=&AFF={}{}", head(Commands::C_LOGIN), trim(userName), trim(password),
                             affiliate_, kVer),
                 Commands::C_LOGIN);
    return true;
}

bool Protocol::sendChangePasswordRequest(std::string_view username, std::string_view oldpassword,
                                         std::string_view newpwd, std::string_view repeatPwd) {
    if (anyAddsPairs({username, oldpassword, newpwd, repeatPwd})) return false;
    // CN stands last in this payload, so `head`, which puts it second, does not fit.
    writeRequest(fmt::format("CSID={}&UN={}&UP={}&NP1={}&NP2={}&CN={}", sessionId_, username, oldpassword, newpwd,
                             repeatPwd, Commands::C_CHANGE_PASSWORD),
                 Commands::C_CHANGE_PASSWORD);
    return true;
}

void Protocol::sendGameJoinRequest(std::string gamename) {
    // Stored before the request goes out, because `onTableDetail` sits in and sets the clock by
    // this name. The argument is empty or unspecified after the move, so the stored name is passed
    // on.
    currentRoomName_ = std::move(gamename);
    sendRequest(Commands::C_TABLEDETAIL, currentRoomName_);
}

void Protocol::sendRequest(int command, std::string_view gamename, std::string_view MD) {
    const std::string tableId = services_.tables.getGameId(gamename);
    if (command == Commands::C_TABLELIST) {
        writeRequest(head(command) + "&MASK=0", command);
    } else if (command == Commands::C_TABLEDETAIL) {
        sendJoin(tableId);
    } else if (command == Commands::C_MOVE) {
        writeRequest(fmt::format("{}&MV=50&MAMT=0.0&MPOS=0&MTEAM=0&GRID=-1&TID={}&MD={}", head(command), tableId, MD),
                     command);
    }
}

void Protocol::sendJoin(const std::string& tableId) {
    const auto number = parseInt(tableId);
    // A game without a table has an empty id, so nothing is sent and `currentTid` keeps the last
    // table. With the id "101" it becomes 101.
    if (!number) return;
    services_.tables.currentTid = *number;
    writeRequest(fmt::format("{}&TID={}{}", head(Commands::C_TABLEDETAIL), tableId, kVer), Commands::C_TABLEDETAIL);
}

void Protocol::sendSitin(std::string_view gamename) {
    writeRequest(fmt::format("{}&MV=10&MAMT={}&MPOS=0&TID={}&MD=null", head(Commands::C_MOVE), formatPlain(dRealChips_),
                             services_.tables.getGameId(gamename)),
                 Commands::C_MOVE);
}

// The server gets an ordinary move, "CN=7&MV=9", but the command is recorded as M_LEAVETABLE.
// Recorded as C_MOVE, its reply would never reach `onLeaveReply` and the balance would not be
// updated.
void Protocol::leaveTable(std::string_view gamename) {
    writeRequest(fmt::format("{}&MV={}&TID={}&MAMT=0&MPOS=0&MD=null", head(Commands::C_MOVE), Commands::M_LEAVETABLE,
                             services_.tables.getGameId(gamename)),
                 Commands::M_LEAVETABLE);
}

void Protocol::sendLogoutRequest() {
    writeRequest(head(Commands::C_LOGOUT), Commands::C_LOGOUT);
}

std::string Protocol::head(int command) const {
    return fmt::format("CSID={}&CN={}", sessionId_, command);
}

void Protocol::writeRequest(std::string_view payload, int command) {
    // Connection requests carry 0 and leave the counter alone; the others count up from 0.
    // `processResponse` relies on that step to notice a request sent while it was working.
    const std::int32_t sequence = command == Commands::C_CONNECT ? 0 : seq_++;
    // A failed write ends the heartbeat, but the command is still recorded below as the last one
    // sent.
    if (!services_.send(sequence, payload)) heartbeatTimer_.reset();

    // Replies are told apart by the last command, so a heartbeat must not take the place of one still unanswered.
    if (command == Commands::C_HTBT && awaitsReply_) return;
    // If a heartbeat follows a login before its reply, the command stays C_LOGIN and the reply is
    // read as a login's. With nothing awaited, the heartbeat is recorded, and its answer falls to
    // the default case of `handleReply`.
    lastSentCommand_ = command;
    awaitsReply_ = command != Commands::C_HTBT;
}

}  // namespace casino::text_socket
