// What a room may know and set of the session: the balance and the player's name, the state in which it joined the
// room (its round clock among it), and the mini flush table chosen in its lobby. The room base hands it to its room and
// to the drivers of the room's round; the login, the connection and the session's requests stay out of a room's reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "session/network_manager.h"

namespace casino {

class RoomSession {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a test hands its session to a driver as a room's base would.
    RoomSession(NetworkManager& session) : session_(&session) {}
    /// The session of a room that is being built, for what its base's constructor needs.
    static RoomSession of(Engine& engine) { return NetworkManager::of(engine); }

    /// The balance as the server last told it.
    double balance() const { return session_->dRealChips; }
    /// As it was typed at login.
    const std::string& playerName() const { return session_->userID; }
    const SessionSettings& settings() const { return session_->settings; }
    Engine& engine() const { return session_->engine(); }

    // The join state, from the room's "LR".
    /// The parameters of the last reply, which the join state is until another comes.
    const ParamObject& joinState() const { return session_->dataobject; }
    const std::vector<std::string>& pastResults() const { return session_->gamePastResult; }
    /// "0": between rounds.
    const std::string& shouldWait() const { return session_->shouldWait; }
    const std::string& nextHandStart() const { return session_->nextHandStart; }
    const std::string& winTaken() const { return session_->winTaken; }
    const std::string& betSent() const { return session_->betSent; }
    int gametime() const { return session_->gametime; }
    int effectstime() const { return session_->effectstime; }

    // The round clock: the second that the join state told, counted on by the session's stopwatch.
    int timeValue() const { return session_->timeValue; }
    const Stopwatch& stopwatch() const { return session_->st; }
    /// The wrap: see `NetworkManager::SetTimerValue`.
    void SetTimerValue(int seconds, int period) const { session_->SetTimerValue(seconds, period); }
    void ResetStopwatch() const { session_->ResetStopwatch(); }
    /// The round second is `second` from now on.
    void setCorrection(int second) const { session_->setCorrection(second); }
    /// Set by a room when its betting window is over; cleared by the wrap.
    bool bettingOver() const { return session_->totflag; }
    void setBettingOver(bool over) const { session_->totflag = over; }

    /// The mini flush table that its lobby connected to, for the table that it opens; none until then.
    const std::optional<std::string>& tableId() const { return session_->tableid; }
    void setTableId(std::string table) const { session_->tableid = std::move(table); }

    /// Logs the reply's key names, and an error for a null or a list of mixed kinds anywhere in it.
    static void CheckServerResponse(const CommandResponse& reply) { NetworkManager::CheckServerResponse(reply); }

private:
    NetworkManager* session_;
};

}  // namespace casino
