// The conversation with the server, on message texts alone: it knows no socket and no screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/scheduler.h"
#include "text_socket/protocol/commands.h"
#include "text_socket/protocol/table_clock.h"
#include "text_socket/protocol/table_directory.h"
#include "text_socket/subject.h"

namespace casino::text_socket {

/// What the next frame has to act on. A flag set twice before then acts once.
struct HandOff {
    bool isloginsuccess = false;
    bool isloginfailed = false;
    bool isloadgamesucess = false;
    bool isconnectionDone = false;
    bool isconnectionFailed = false;
    std::string crvalue;  ///< The code of the failed login.
};

class Protocol {
public:
    struct Services {
        /// Writes one frame; false when it could not.
        std::function<bool(std::int32_t sequence, std::string_view payload)> send;
        const Clock& clock;
        Scheduler& scheduler;
        Subject& subject;
        TableDirectory& tables;
    };

    Protocol(Services services, std::string affiliate);
    Protocol(const Protocol&) = delete;
    Protocol& operator=(const Protocol&) = delete;

    /// The TCP connection is up: asks for a session every 5 s until one comes.
    void start();
    /// No more connection requests or heartbeats.
    void stop();

    // Values are not escaped, so these two send nothing, and give false, when one holds an '&'.
    bool sendLoginRequest(std::string_view userName, std::string_view password);
    bool sendChangePasswordRequest(std::string_view username, std::string_view oldpassword, std::string_view newpwd,
                                   std::string_view repeatPwd);

    void sendGameJoinRequest(std::string gamename);
    /// The table list, a join, or a move with the data `MD`. Any other command sends nothing.
    void sendRequest(int command, std::string_view gamename = {}, std::string_view MD = {});
    void leaveTable(std::string_view gamename);
    void sendLogoutRequest();

    /// Tells the observers, then reads the reply as the answer to the command sent last.
    void processResponse(const std::string& response);
    HandOff takeHandOff() { return std::exchange(handOff_, {}); }

    const std::string& userID() const { return userID_; }
    const std::string& currentRoomName() const { return currentRoomName_; }
    double DRealChips() const { return dRealChips_; }
    void setRealChips(double chips) { dRealChips_ = chips; }
    TableClock& tableClock() { return tableClock_; }

private:
    void sendConnection();
    void sendHeartBeat();
    void sendJoin(const std::string& tableId);
    void sendSitin(std::string_view gamename);
    /// "CSID=...&CN=...", with which nearly every request starts.
    std::string head(int command) const;
    void writeRequest(std::string_view payload, int command);

    // Each gives whether the reply was the command's answer.
    bool handleReply(int command, std::string_view reply);
    bool onConnectionReply(std::string_view reply);
    bool onLoginReply(std::string_view reply);
    bool onTableList(std::string_view reply);
    bool onTableDetail(std::string_view reply);
    bool onLeaveReply(std::string_view reply);

    Services services_;
    std::string affiliate_;

    std::int32_t seq_ = 0;
    int lastSentCommand_ = Commands::C_NONE;
    bool awaitsReply_ = false;
    int unansweredHeartbeats_ = 0;
    int attempt_ = 0;
    Handle conTimer_;
    Handle heartbeatTimer_;

    std::string sessionId_;
    std::string enteredName_;  ///< Becomes the user id when the login is accepted.
    std::string userID_;
    std::string currentRoomName_;
    double dRealChips_ = 0;
    TableClock tableClock_;
    HandOff handOff_;
};

}  // namespace casino::text_socket
