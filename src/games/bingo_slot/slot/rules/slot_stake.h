// The card slot's stake and balance, without nodes or clock: what +, -, Clear, Spin, the result and Refresh do to
// them, and what the table then says and switches.
//
// The stake is one record on a ledger. + pays for it at once and - gives back what it takes off. After a round it lies
// kept, unpaid: Spin without a change pays for it again and sends it, the first + starts a new one, and - or Clear
// drop it without a refund. What decides between a refund and none is the ledger's state, never the reels'.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shared/seat/stake_ledger.h"

namespace casino::bingo_slot::slot {

inline constexpr double kMaxBet = 10000;
inline constexpr double kMinBet = 1;

/// A button that the step turned on or off; the rest stay as they are.
struct Switches {
    std::optional<bool> plus;
    std::optional<bool> minus;
    std::optional<bool> spin;
    std::optional<bool> clear;

    void spinAndClear(bool on) { spin = clear = on; }
};

/// What a press did: the alerts in the order they were raised (each replaces the one before) and the buttons.
struct StakeStep {
    std::vector<std::string_view> alerts;
    Switches switches;
};

enum class SpinCheck {
    Allowed,
    LowBalance,  ///< "Having Low Balance,Please Change Bet Amount!!"
    NoStake,     ///< "Increase Bet,Please Change Bet Amount!!"
};

class SlotStake {
public:
    /// The session's balance: its whole part is what stakes come from, the fraction is only shown.
    explicit SlotStake(double balance) : ledger_(balance) {}

    double stake() const { return ledger_.total(); }
    double dBalance() const { return ledger_.balance().dBalance; }
    /// What the balance label shows.
    double shownBalance() const { return ledger_.balance().total(); }
    const StakeLedger<int>& ledger() const { return ledger_; }
    /// The stake of the last round, lying unpaid for Spin to repeat.
    bool isRebet() const { return ledger_.stakes() == Stakes::Kept; }
    bool isSent() const { return ledger_.stakes() == Stakes::Sent; }

    /// + and - with the step amount of the stake input.
    StakeStep increase(double step);
    StakeStep decrease(double step);
    /// Clear: a paid stake comes back, a kept one goes.
    void clear();

    /// Whether Spin may send, before the reels are asked.
    SpinCheck checkSpin() const;
    /// Pays for a kept stake again, and hands the stake over: the "totalbet" to send. Nothing when there is none.
    std::optional<double> send();
    /// The round has been played: the stake stays, kept and unpaid.
    void played() { ledger_.keep(); }
    /// The reels have stopped: the win comes into the balance, and + and - begin anew.
    void takeWin(double win);
    /// After the result has been shown: whether the table can play on, and the buttons.
    StakeStep afterResult() const;
    /// + and - on again unless the balance cannot pay for even the smallest stake.
    bool modifiersOn() const;

    /// A "refreshChips" offers its amount for Refresh; during a spin it is held until the win is in.
    void offerTopUp(double amount) { ledger_.topUp.offer(amount); }
    void holdTopUp(const ChipTopUp& push) { ledger_.topUp.hold(push); }
    /// The win is in: a held top-up is offered.
    bool offerHeldTopUp();
    /// Refresh.
    void acceptTopUp() { ledger_.acceptTopUp(); }

private:
    StakeLedger<int> ledger_;
    double tempTotalBet_ = 0;  ///< the total that the stake checks work on
    bool isChanged_ = false;   ///< + or - since the last result
    bool plusClicked_ = false;
};

}  // namespace casino::bingo_slot::slot
