// The base of every room's controller: its link to the session, what it sends and the replies it awaits, the one
// way out of a room, and the first reading of replies.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session/network_manager.h"
#include "session/room_session.h"
#include "shared/round/idle_seat.h"
#include "shared/round/replies.h"
#include "shared/seat/table_audit.h"
#include "shared/seat/top_up.h"

namespace casino {

inline constexpr std::string_view kNetworkAlert = "Please Wait Network is not Responding";
inline constexpr std::string_view kDisconnectedAlert = "Server Disconnected, please close the game !";
/// Shown with the login screen at the end of a road that says so (`NetworkRoad::End::ReloginNotice`).
inline constexpr std::string_view kReloginNotice = "ReLogin Again";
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
    /// The names in any case, for a room that compares its replies' names upper-cased.
    bool anyCase = false;
};

/// Where a room goes when its server fails it, a row of the room's data: the alert it shows on the way, and the login
/// screen a while later. A reply overdue takes it, so, where the room says, does one that cannot be read, and so does a
/// lost connection where the room watches it.
struct NetworkRoad {
    /// Where the road ends.
    enum class End {
        Login,          ///< the login screen
        ReloginNotice,  ///< "ReLogin Again" in the room's box, and the login screen with it
        Stays,          ///< nowhere: the alert shows, and the room stays until the player leaves it
    };

    std::string_view alert = kNetworkAlert;
    /// From the alert to the end of the road. Where the road stays, how long each showing of its alert stays up.
    double seconds = 0;
    /// From an unreadable reply named in `unreadableAtOnce` to the end of the road; none: `seconds`.
    std::optional<double> unreadableSeconds;
    /// Whether the room watches the connection: while it is lost the alert shows, in each step, and the road ends this
    /// long after the first step that found it so. None: the session's own watch alone.
    std::optional<double> watch;
    /// The watch runs in each frame rather than in each physics step.
    bool watchEachFrame = false;
    /// The replies that, awaited and unreadable, take the road at once (a room's result); another is waited for, until
    /// its limit, in the hope of a readable one.
    std::vector<std::string> unreadableAtOnce;
    End end = End::Login;
    /// Leave, with the connection lost, shows this and takes the road rather than go out by the server. None: Leave
    /// goes out as ever.
    std::optional<std::string_view> leaveWhenLost;
    /// A lost connection lifts the locks that the room's round puts on Leave and its menu (`locksHold`).
    bool lostFreesLocks = false;
    /// How long "ReLogin Again" (`reLoadLoginScreen`) waits before it shows, with the login screen.
    double reloginSeconds = 0;
};

class ReplyWaits;

class GameRoom : public Component, public IdleSeatLine {
public:
    /// Listens to the server from now until the room is left or unloaded, so a reply never reaches a stale table.
    explicit GameRoom(Node& node);

    virtual TableAudit audit() const = 0;

    /// What the room may know and set of the session. The session goes in the same frame as the room, so do not use
    /// it from a destructor.
    RoomSession roomSession() const { return session_; }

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
    /// The Leave of a program that plays on the device alone, with no room base and maybe no session: the session, if
    /// there is one, leaves the room it joined to open the program.
    static void leaveWithoutARoom(Engine& engine);
    bool hasExited() const { return exited_; }
    void returnToLogin() { session_.reLoadLoginScreen(); }
    /// "ReLogin Again" in the room's box, and the login screen with it, the road's `reloginSeconds` from now. For a
    /// scene to bind; no room's own scene does.
    void reLoadLoginScreen();
    /// Leaves the player time to read why. Counts from the first call, so a watch may repeat it in every step.
    void returnToLoginAfter(double seconds);

    // The idle seat of a timed room that the app leaves for a while (`IdleSeat`): it keeps its seat, or gives it up
    // and joins again.
    void sitIdle(int second) override;
    void sitActive() override;
    void leaveForNow() override;
    /// Joins the room again, leaving it first where `leaveFirst`: its join state loads it anew, so nothing is awaited
    /// meanwhile.
    void joinAgain(bool leaveFirst);

    /// "GET_TIME": a timed room asks for its round's second, and awaits "TIME" for `seconds`.
    void requestTime(double seconds = kReplyMargin) { send("GET_TIME", {}, {{"TIME"}, seconds}); }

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

    /// An awaited reply has not come in time, or has come unreadable where the room's road takes that at once: by
    /// default, the room's network road.
    virtual void onReplyOverdue(const std::string& /*awaited*/) { takeNetworkRoad(); }
    /// The room's row: by default no alert, and the login screen at once.
    virtual const NetworkRoad& networkRoad() const;
    /// Shows the road's alert in the room's own box, where it stays until the login screen; also `kReloginNotice`,
    /// where the road ends with it.
    virtual void showRoadAlert(std::string_view /*text*/) {}
    /// The end of the road: by default the login screen, with `kReloginNotice` where the road says so.
    virtual void endRoad();
    /// Remembers a round's hand id, and says whether it came before in this visit: a server that plays a round twice is
    /// taken as a lost connection. "0", the id of every round without a stake, is never remembered.
    bool repeatsHand(const std::string& handId);
    /// The network road: the alert, and the end of the road its seconds later (counted from the first call), or its
    /// `unreadableSeconds` where an unreadable reply took it.
    void takeNetworkRoad();
    /// The same road, with an alert and seconds of its own.
    void takeNetworkRoad(std::string_view alert, double seconds);
    /// The watch has found the connection lost: the room is on its network road.
    bool connectionLost() const { return lost_; }
    /// Whether the locks of the room's round hold: not once the connection is lost, where the road lifts them.
    bool locksHold() const;
    /// The lock that the room's rules put on Leave while a round is alive.
    virtual bool leaveLocked() const { return false; }
    /// What leaving does, once `leave` has let it: by default `exitRoom`.
    virtual void onLeave() { exitRoom(); }

    /// A readable "refreshChips"; one that is not is dropped.
    virtual void onChipTopUp(const ChipTopUp& /*push*/) {}
    /// Whether a reply of this name is the top-up push: by default the name exactly, "refreshChips"; a room that
    /// compares its replies' names upper-cased takes any case of it.
    virtual bool namesChipTopUp(std::string_view cmd) const { return cmd == kChipTopUpName; }
    /// The keys of the push that the room reads: by default both.
    virtual TopUpKeys topUpKeys() const { return TopUpKeys::Both; }
    /// The seconds after which the room's round comes round, where it takes "TIME".
    virtual std::optional<int> roundCycle() const { return std::nullopt; }
    /// A readable "TIME", with a second of the cycle; one that is not is dropped.
    virtual void onRoundTime(const TimeReply& /*reply*/) {}
    /// Every other reply, after the session has seen it.
    virtual void OnGameMoveResponse(const CommandResponse& reply) = 0;

private:
    friend class ReplyWaits;

    NetworkManager& session() const { return session_; }

    bool connected() const;

    void receive(const CommandResponse& reply);
    void dispatch(const CommandResponse& reply);
    void lapse(const std::string& awaited);
    /// Each physics step, or each frame, where the road watches the connection.
    void watchConnection(bool frame);
    /// What `leave` and `leaveNow` do: `onLeave`, unless the road takes Leave with the connection lost.
    void goOut();
    /// The end of the road (`endRoad`), `seconds` from the first call; none where the road stays.
    void endRoadAfter(double seconds);

    NetworkManager& session_;
    /// The game server's connection (the session's `sfxServer`): what a room sends goes through the base, and what it
    /// knows of the connection comes from its road.
    std::shared_ptr<GameServerClient> server_;
    ReplyWaits& waits_;
    std::set<std::string> hands_;
    Handle listener_;
    RoutineHandle toLogin_;
    bool exited_ = false;
    bool overdue_ = false;
    bool unreadable_ = false;
    bool unreadableLapse_ = false;  ///< while an unreadable reply takes the road
    bool lost_ = false;
};

}  // namespace casino
