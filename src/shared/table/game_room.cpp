/*
 * Links a game room to the server: it sends requests, hands replies to the room's handlers, and
 * deals with late replies, a lost connection and leaving. A request can register a wait with a
 * deadline; a readable reply ends it, while a missed deadline drops the waits and calls the room's
 * overdue hook. What follows a failure is read from the room's NetworkRoad. Once `exited_` is set,
 * sending, awaiting and lapsing do nothing.
 */
#include "shared/table/game_room.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/scene/engine.h"

namespace casino {

bool namesChipTopUpInAnyCase(std::string_view cmd) {
    return toUpper(cmd) == toUpper(kChipTopUpName);
}

/// The replies a room awaits, each until its game-time deadline. A component of its own, so that a room that stops its
/// routines or its updates never stops a wait.
class ReplyWaits : public Component {
public:
    ReplyWaits(Node& node, GameRoom& room) : Component(node), room_(room) {}

    void add(const AwaitedReply& awaited) {
        // The deadline is a point in game time. Ids keep rising even after `clear`, so an old id
        // never matches a newer wait.
        waits_.push_back({awaited.cmds, engine().clock().gameTime + awaited.seconds, ++lastId_, awaited.anyCase});
    }
    bool empty() const { return waits_.empty(); }
    std::optional<double> deadline() const {
        if (waits_.empty()) return std::nullopt;
        return std::ranges::min(waits_, {}, &Wait::deadline).deadline;
    }
    void clear() { waits_.clear(); }
    /// The waits that `cmd` would end, as their ids: they are ended only once the reply has been read.
    std::vector<int> matching(const std::string& cmd) const {
        std::vector<int> ids;
        for (const Wait& wait : waits_) {
            const auto names = [&](const std::string& awaited) {
                return wait.anyCase ? toUpper(awaited) == toUpper(cmd) : awaited == cmd;
            };
            if (std::ranges::any_of(wait.cmds, names)) ids.push_back(wait.id);
        }
        return ids;
    }
    void end(const std::vector<int>& ids) {
        // Ids whose waits were cleared in the meantime are simply not found.
        std::erase_if(waits_, [&](const Wait& wait) { return std::ranges::find(ids, wait.id) != ids.end(); });
    }

private:
    struct Wait {
        std::vector<std::string> cmds;
        double deadline = 0;
        int id = 0;
        bool anyCase = false;
    };

    void onPhysicsStep() override { room_.watchConnection(false); }

    void onUpdate(double) override {
        // Late replies are handled before the connection is checked, so an overdue hook runs ahead
        // of a lost-connection alert in the same frame.
        lapseLate();
        room_.watchConnection(true);
    }

    void lapseLate() {
        const double now = engine().clock().gameTime;
        const auto late = std::ranges::find_if(waits_, [now](const Wait& wait) { return now >= wait.deadline; });
        if (late == waits_.end()) return;
        // Copied before `clear`, which destroys the wait that `late` points to.
        const std::string awaited = late->cmds.empty() ? std::string() : late->cmds.front();
        // One late reply ends the other waits as well. Clearing before `lapse` keeps waits that
        // the overdue hook may add.
        waits_.clear();
        room_.lapse(awaited);
    }

    GameRoom& room_;
    std::vector<Wait> waits_;
    int lastId_ = 0;
};

GameRoom::GameRoom(Node& node)
    : Component(node),
      session_(NetworkManager::of(engine())),
      server_(session_.sfxServer),
      waits_(node.attach<ReplyWaits>(*this)),
      listener_(server_->commandResponse.connect([this](const CommandResponse& reply) { receive(reply); })) {
    engine().device().screen.enterFullScreen();
}

void GameRoom::receive(const CommandResponse& reply) {
    // Taken before the handler runs, so a wait that the handler adds for the same command is not
    // ended by this reply.
    const std::vector<int> matched = waits_.matching(reply.cmd);
    unreadable_ = false;
    dispatch(reply);
    // The handler may have left the room, in which case the waits are already gone.
    if (matched.empty() || exited_) return;
    if (!unreadable_) {
        // An awaited reply that could be read puts the room's leave lock back in force.
        overdue_ = false;
        return waits_.end(matched);
    }
    // Where the room's road says so, an unreadable reply is as good as none: the wait is over.
    if (std::ranges::find(networkRoad().unreadableAtOnce, reply.cmd) == networkRoad().unreadableAtOnce.end()) return;
    waits_.clear();
    // Set just for the call to `lapse`, so that a road taken from the overdue hook uses the delay
    // for unreadable replies.
    unreadableLapse_ = true;
    lapse(reply.cmd);
    unreadableLapse_ = false;
}

void GameRoom::dispatch(const CommandResponse& reply) {
    if (namesChipTopUp(reply.cmd)) {
        const auto push = readChipTopUp(reply.params, topUpKeys());
        push ? onChipTopUp(*push) : replyUnreadable();
    } else if (reply.cmd == "TIME") {
        // A room without a round cycle cannot read a time, so TIME counts as unreadable there.
        const auto cycle = roundCycle();
        const auto time = cycle ? readTimeReply(reply.params, *cycle) : std::nullopt;
        time ? onRoundTime(*time) : replyUnreadable();
    } else {
        OnGameMoveResponse(reply);
    }
}

void GameRoom::send(std::string cmd, ParamObject params, const AwaitedReply& awaited) {
    if (exited_) return;
    // The wait is registered before sending, so it is in place however soon the reply comes.
    await(awaited);
    server_->sendToRoom(std::move(cmd), std::move(params));
}

void GameRoom::send(std::string cmd, ParamObject params) {
    if (!exited_) server_->sendToRoom(std::move(cmd), std::move(params));
}

void GameRoom::await(const AwaitedReply& awaited) {
    if (!exited_) waits_.add(awaited);
}

void GameRoom::stopAwaiting() {
    waits_.clear();
}

bool GameRoom::awaiting() const {
    return !waits_.empty();
}

std::optional<double> GameRoom::deadline() const {
    return waits_.deadline();
}

void GameRoom::lapse(const std::string& awaited) {
    if (exited_) return;
    // Set before the hook, which can then already leave a room whose lock would hold it.
    overdue_ = true;
    logDebug("No reply to await of \"" + awaited + "\" came in time");
    onReplyOverdue(awaited);
}

const NetworkRoad& GameRoom::networkRoad() const {
    // Static, so that the returned reference stays valid after the call.
    static const NetworkRoad road;
    return road;
}

void GameRoom::takeNetworkRoad() {
    const NetworkRoad& road = networkRoad();
    // Without a delay of its own for unreadable replies, the road uses its usual one.
    takeNetworkRoad(road.alert, unreadableLapse_ ? road.unreadableSeconds.value_or(road.seconds) : road.seconds);
}

void GameRoom::takeNetworkRoad(std::string_view alert, double seconds) {
    showRoadAlert(alert);
    if (networkRoad().end == NetworkRoad::End::Stays) return;
    // A delay of zero or less ends the road at once, without a timer.
    seconds > 0 ? endRoadAfter(seconds) : endRoad();
}

void GameRoom::endRoadAfter(double seconds) {
    // A countdown already running is kept, so repeated failures do not put off the return to
    // login. The check for Stays is needed again because `watchConnection` comes here directly.
    if (networkRoad().end != NetworkRoad::End::Stays && !toLogin_.running())
        toLogin_ = after(seconds, [this] { endRoad(); });
}

void GameRoom::endRoad() {
    if (networkRoad().end == NetworkRoad::End::ReloginNotice) showRoadAlert(kReloginNotice);
    returnToLogin();
}

bool GameRoom::repeatsHand(const std::string& handId) {
    // `insert` reports whether the id was new: "17" gives false the first time and true after
    // that. "0" is never stored and never counts as a repeat.
    return handId != "0" && !hands_.insert(handId).second;
}

void GameRoom::reLoadLoginScreen() {
    after(networkRoad().reloginSeconds, [this] {
        showRoadAlert(kReloginNotice);
        returnToLogin();
    });
}

bool GameRoom::connected() const {
    return server_->isConnected();
}

bool GameRoom::locksHold() const {
    // Locks give way only when the road says so and the connection is lost.
    return !networkRoad().lostFreesLocks || connected();
}

void GameRoom::watchConnection(bool frame) {
    const NetworkRoad& road = networkRoad();
    // Both the physics step and the frame update call this, and `watchEachFrame` picks the one
    // that acts. A road without `watch` ignores a lost connection here.
    if (!road.watch || road.watchEachFrame != frame || exited_ || connected()) return;
    lost_ = true;
    showRoadAlert(road.alert);
    // Counted from the first step that found it lost, so once, however many steps find it so.
    endRoadAfter(*road.watch);
}

bool GameRoom::mayLeave() const {
    // An overdue reply overrides the leave lock, so a silent server cannot keep the player in the
    // room.
    return !exited_ && (overdue_ || !leaveLocked());
}

bool GameRoom::leave() {
    if (!mayLeave()) return false;
    goOut();
    return true;
}

void GameRoom::leaveNow() {
    // Unlike `leave`, this does not ask about locks.
    if (!exited_) goOut();
}

void GameRoom::goOut() {
    // Without the connection there is no way out by the server: the player reads why, then goes to the login screen
    // rather than stay in a room that can no longer play or let go.
    const NetworkRoad& road = networkRoad();
    if (road.leaveWhenLost && !connected()) return takeNetworkRoad(*road.leaveWhenLost, road.seconds);
    onLeave();
}

void GameRoom::returnToLoginAfter(double seconds) {
    // Shares its timer with `endRoadAfter`, so whichever started first decides the moment.
    if (!toLogin_.running()) toLogin_ = after(seconds, [this] { returnToLogin(); });
}

void GameRoom::sitIdle(int second) {
    if (!exited_) server_->sendToZone("sitidle", {{"clockvalue", second}});
}

void GameRoom::sitActive() {
    if (!exited_) server_->sendToZone("sitactive");
}

void GameRoom::leaveForNow() {
    // The waits are dropped so that none lapses while the player is out. `exited_` stays false,
    // which lets `joinAgain` bring the room back.
    stopAwaiting();
    if (!exited_) server_->send(RoomLeaveRequest{});
}

void GameRoom::joinAgain(bool leaveFirst) {
    stopAwaiting();
    if (exited_) return;
    if (leaveFirst) server_->send(RoomLeaveRequest{});
    session_.LastJoinRoom();
}

void GameRoom::leaveWithoutARoom(Engine& engine) {
    // Static, for callers that have no room; without a session there is nothing to leave.
    if (NetworkManager* session = NetworkManager::find(engine)) session->LeaveRoom();
}

void GameRoom::exitRoom() {
    // Set first, so that whatever the steps below trigger finds the room closed. Dropping the
    // listener then ends the delivery of replies before the session leaves.
    exited_ = true;
    waits_.clear();
    listener_.reset();
    session_.LeaveRoom();
}

}  // namespace casino
