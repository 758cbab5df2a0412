// The course of a round that the player starts with Spin: the stakes go out, the result comes, the wheel comes to
// rest and the round is settled and perhaps shown; then the table is open again, or offers the last stakes once more.
// An automatic run plays its next round by itself after a wait, paying for the same stakes again. The driver builds
// no nodes: its seat checks, sends and pays.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "shared/round/auto_play_cycle.h"
#include "shared/seat/table_status.h"

namespace casino {

enum class SpunPhase {
    Betting,
    Sent,          ///< the stakes are out, and no result has come
    Spinning,      ///< from the result to the settlement
    Showing,       ///< the settled round is on show
    RebetOffered,  ///< shown; the last stakes wait to be paid for again
};

/// What a round that the player starts asks of its table.
class SpunSeat {
public:
    virtual ~SpunSeat() = default;

    /// The checks of Spin, and the send. False when nothing went out.
    virtual bool sendStakes() = 0;

    // An automatic run, once its wait is over.
    /// Whether the run has a next round.
    virtual bool runGoesOn() { return true; }
    /// Pays for the last stakes again, in a run that debits. False when they could not be paid.
    virtual bool payForNextRound() { return true; }
    virtual void spinNextRound() {}
    /// The run could not go on.
    virtual void runBroken() {}
};

/// The rounds that an automatic run may have, the wait before each of its rounds after the first, and whether each
/// of them pays for its stakes again.
struct AutoPlay {
    std::vector<int> counts = {1};  ///< ascending; the first is the count at the start
    double waitSeconds = 0;
    bool debits = true;
};

class SpunDriver {
public:
    /// `owner` runs the waits; `status` is the table's, whose `autoPlayWaits` the driver keeps.
    SpunDriver(Component& owner, SpunSeat& seat, TableStatus& status, const AutoPlay& autoPlay)
        : owner_(owner),
          seat_(seat),
          status_(status),
          count_(autoPlay.counts),
          waitSeconds_(autoPlay.waitSeconds),
          debits_(autoPlay.debits) {}

    SpunPhase phase() const { return phase_; }
    /// The rounds of the run that are still to come, or to be chosen.
    AutoPlayCycle& count() { return count_; }
    const AutoPlayCycle& count() const { return count_; }

    /// By the player, or by the run. True when the stakes went out.
    bool spin();
    /// The result has come, and the wheel makes for it.
    void launch() { phase_ = SpunPhase::Spinning; }
    /// The wheel is at rest and the round settled; a table that shows it stays closed until it offers a rebet.
    void settled(bool shows) { phase_ = shows ? SpunPhase::Showing : SpunPhase::Betting; }
    void offerRebet() { phase_ = SpunPhase::RebetOffered; }
    /// Back to an open table, after a refusal, a rebet or a new stake.
    void reopen() { phase_ = SpunPhase::Betting; }

    /// The run's next round comes after the wait.
    void playNextAfterWait();
    /// A result has come meanwhile: no round of the run is due any more.
    void cancelNext();

private:
    void playNext();

    Component& owner_;
    SpunSeat& seat_;
    TableStatus& status_;
    AutoPlayCycle count_;
    double waitSeconds_;
    bool debits_;
    SpunPhase phase_ = SpunPhase::Betting;
    RoutineHandle next_;
};

}  // namespace casino
