// The base of every room's controller: its link to the session, what it sends and the replies it awaits, the one
// way out of a room, and the first reading of replies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/network_manager.h"
#include "shared/round/replies.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/top_up.h"

namespace casino {

inline constexpr std::string_view kNetworkAlert = "Please Wait Network is not Responding";
inline constexpr std::string_view kDisconnectedAlert = "Server Disconnected, please close the game !";
/// The top-up push (`ChipTopUp`).
inline constexpr std::string_view kChipTopUpName = "refreshChips";
/// The name in any case ("REFRESHCHIPS"), for a room that compares its replies' names upper-cased.
bool namesChipTopUpInAnyCase(std::string_view cmd);

/// A reply that a table waits for after a send, and the longest it waits for one that it can read: the longest that a
/// sound server takes to give it, plus a margin. A row of the room's data.
/// How much later than a sound server a reply may come: the whole wait for one that the server gives at once.
inline constexpr double kReplyMargin = 10;

struct AwaitedReply {
    std::vector<std::string> cmds;  ///< any of these ends the wait
    double seconds = kReplyMargin;
};

class ReplyWaits;

class GameRoom : public Component {
public:
    /// Listens to the server from now until the room is left or unloaded, so a reply never reaches a stale table.
    explicit GameRoom(Node& node);

    virtual TableAudit audit() const = 0;

    /// The session goes in the same frame as the room, so do not use it from a destructor.
    NetworkManager& session() const { return session_; }
    /// The game server's connection (the session's `sfxServer`).
    GameServerClient& server() const { return *server_; }

    /// Leave, whatever name a room gives it: out of the room, unless a live round locks it (`leaveLocked`). No lock
    /// holds once an awaited reply is overdue. Says whether the player is on the way out.
    bool leave();
    /// Whether `leave` would go now: for a room's Leave button.
    bool mayLeave() const;
    /// The room's own ways out (after a pause, a round given up, a join it cannot take), which no round's lock holds:
    /// what `leave` does, unless the room has been left already.
    void leaveNow();

    /// RoomExit: leaves the room and stops listening; the reply "chips" loads the lobby. Ends every wait.
    void exitRoom();
    bool hasExited() const { return exited_; }
    void returnToLogin() { session_.reLoadLoginScreen(); }
    /// Leaves the player time to read why. Counts from the first call, so a watch may repeat it in every step.
    void returnToLoginAfter(double seconds);

    /// Whether a reply is awaited, and whether one came too late (until a later wait ends on a readable reply).
    bool awaiting() const;
    /// The game time by which the replies now awaited must have come, or nothing when none is awaited.
    std::optional<double> deadline() const;
    bool overdue() const { return overdue_; }

    /// The room's rule video has come over the table, or has gone. A table may count it as an open window.
    virtual void onRuleVideo(bool /*shown*/) {}

protected:
    /// Sends to the room, and waits for a readable reply named in `awaited`; with none in time, `onReplyOverdue`.
    void send(std::string cmd, ParamObject params, const AwaitedReply& awaited);
    /// Sends to the room, awaiting nothing.
    void send(std::string cmd, ParamObject params = {});
    /// Waits as after a send, for a reply that an earlier message or the room's clock has called for.
    void await(const AwaitedReply& awaited);
    /// Ends every wait: the round they belonged to is over.
    void stopAwaiting();
    /// From `OnGameMoveResponse`: the reply could not be read. An awaited one does not end its wait, so the table waits
    /// for a readable one until its limit, then takes its network road; it hands back and keeps no money on its own.
    void replyUnreadable() { unreadable_ = true; }

    /// An awaited reply has not come in time: the room's own network road (its alert, then the screen it goes to when
    /// the connection is lost). By default, the login screen.
    virtual void onReplyOverdue(const std::string& /*awaited*/) { returnToLogin(); }
    /// The lock that the room's rules put on Leave while a round is alive.
    virtual bool leaveLocked() const { return false; }
    /// What leaving does, once `leave` has let it: by default `exitRoom`.
    virtual void onLeave() { exitRoom(); }

    /// A readable "refreshChips"; one that is not is dropped.
    virtual void onChipTopUp(const ChipTopUp& /*push*/) {}
    /// Whether a reply of this name is the top-up push: by default the name exactly, "refreshChips"; a room that
    /// compares its replies' names upper-cased takes any case of it.
    virtual bool namesChipTopUp(std::string_view cmd) const { return cmd == kChipTopUpName; }
    /// The seconds after which the room's round comes round, where it takes "TIME".
    virtual std::optional<int> roundCycle() const { return std::nullopt; }
    /// A readable "TIME", with a second of the cycle; one that is not is dropped.
    virtual void onRoundTime(const TimeReply& /*reply*/) {}
    /// Every other reply, after the session has seen it.
    virtual void OnGameMoveResponse(const CommandResponse& reply) = 0;

private:
    friend class ReplyWaits;

    void receive(const CommandResponse& reply);
    void dispatch(const CommandResponse& reply);
    void lapse(const std::string& awaited);

    NetworkManager& session_;
    std::shared_ptr<GameServerClient> server_;
    ReplyWaits& waits_;
    Handle listener_;
    RoutineHandle toLogin_;
    bool exited_ = false;
    bool overdue_ = false;
    bool unreadable_ = false;
};

}  // namespace casino
