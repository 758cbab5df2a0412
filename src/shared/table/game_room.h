// The base of every room's controller: its link to the session, and the two ways out of a room.
#pragma once

#include <optional>
#include <string>

#include "session/network_manager.h"
#include "shared/round/replies.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/top_up.h"

namespace casino {

inline constexpr std::string_view kNetworkAlert = "Please Wait Network is not Responding";
inline constexpr std::string_view kDisconnectedAlert = "Server Disconnected, please close the game !";

class GameRoom : public Component {
public:
    /// Listens to the server from now until the room is left or unloaded, so a reply never reaches a stale table.
    explicit GameRoom(Node& node);

    virtual TableAudit audit() const = 0;

    /// The session goes in the same frame as the room, so do not use it from a destructor.
    NetworkManager& session() const { return session_; }
    GameServerClient& server() const { return *server_; }

    /// RoomExit: leaves the room and stops listening; the reply "chips" loads the lobby.
    void exitRoom();
    bool hasExited() const { return exited_; }
    void returnToLogin() { session_.reLoadLoginScreen(); }
    /// Leaves the player time to read why. Counts from the first call, so a watch may repeat it in every step.
    void returnToLoginAfter(double seconds);

    /// The room's rule video has come over the table, or has gone. A table may count it as an open window.
    virtual void onRuleVideo(bool /*shown*/) {}

protected:
    /// A readable "refreshChips"; one that is not is dropped.
    virtual void onChipTopUp(const ChipTopUp& /*push*/) {}
    /// The seconds after which the room's round comes round, where it takes "TIME".
    virtual std::optional<int> roundCycle() const { return std::nullopt; }
    /// A readable "TIME", with a second of the cycle; one that is not is dropped.
    virtual void onRoundTime(const TimeReply& /*reply*/) {}
    /// Every other reply, after the session has seen it.
    virtual void OnGameMoveResponse(const CommandResponse& reply) = 0;

private:
    void receive(const CommandResponse& reply);

    NetworkManager& session_;
    std::shared_ptr<GameServerClient> server_;
    Handle listener_;
    RoutineHandle toLogin_;
    bool exited_ = false;
};

}  // namespace casino
