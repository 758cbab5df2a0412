#include "games/bingo_slot/slot/rules/slot_stake.h"

#include "shared/seat/refusals.h"

namespace casino::bingo_slot::slot {
namespace {

constexpr int kSpot = 0;

/// A step of + is a chip: first the balance, then the most a spin takes, the step counted.
const ChipRules kChipRules{.order = {Reason::ChipAboveBalance, Reason::TableFull}, .maximaCountTheChip = true};
constexpr StakeLimits kLimits{.spotMaximum = kMaxBet, .tableMaximum = kMaxBet};

/// A step below 0 is refused before anything is counted, and switches off the button that was pressed. The input takes
/// digits only, so only a caller of the rules can ask for one.
bool refusedAsNegative(double step, StakeStep& out, std::optional<bool> Switches::*pressed) {
    if (step >= 0) return false;
    out.alerts.push_back("Cannot enter negative values");
    out.switches.*pressed = false;
    return true;
}

}  // namespace

StakeStep SlotStake::increase(double step) {
    StakeStep out;
    if (isSent()) return out;
    if (!plusClicked_) {
        // The first + after a round starts a new stake; the last one was paid with its round.
        tempTotalBet_ = 0;
        ledger_.clear();
        plusClicked_ = true;
    }
    out.switches.minus = true;
    isChanged_ = true;
    if (refusedAsNegative(step, out, &Switches::plus)) return out;
    const Refusals refusals = chipChecks(0, step, tempTotalBet_, dBalance(), kLimits, kChipRules);
    if (refusals.empty()) {
        tempTotalBet_ += step;
        ledger_.pay(kSpot, step);
        if (stake() > 0) out.switches.spinAndClear(true);
        return out;
    }
    out.alerts.push_back(refusals.front().reason == Reason::ChipAboveBalance ? "Insufficient Balance!"
                                                                             : "Will reach more than Max Bet!");
    out.switches.plus = false;
    return out;
}

StakeStep SlotStake::decrease(double step) {
    StakeStep out;
    if (isSent()) return out;
    out.switches.plus = true;
    isChanged_ = true;
    if (refusedAsNegative(step, out, &Switches::minus)) return out;
    tempTotalBet_ -= step;
    if (tempTotalBet_ != 0 && tempTotalBet_ < kMinBet) {
        out.alerts.push_back("Will reach less than Min Bet!");
        out.switches.minus = false;
        tempTotalBet_ += step;
        return out;
    }
    if (tempTotalBet_ == 0) out.alerts.push_back("Please place a Bet!");
    if (isRebet()) {
        // The last round's stake, paid with that round: it goes, and nothing comes back.
        ledger_.clear();
        out.switches.minus = false;
    } else if (step > stake()) {
        out.alerts.push_back("Please change BetAmount to Decrease Placed amount!!");
    } else {
        const double rest = stake() - step;
        ledger_.remove(kSpot);
        if (rest > 0) ledger_.pay(kSpot, rest);
    }
    if (stake() <= 0) {
        out.switches.spinAndClear(false);
        out.switches.minus = false;
        out.alerts.push_back("Please Increase Bet!!");
    }
    return out;
}

void SlotStake::clear() {
    if (isSent()) return;
    ledger_.clear();
    tempTotalBet_ = 0;
}

SpinCheck SlotStake::checkSpin() const {
    if (isSent()) return SpinCheck::LowBalance;
    // A repeated stake is paid again now, so the balance must cover it, however the stake was pressed at meanwhile.
    if (isRebet()) return ledger_.coversRebet() ? SpinCheck::Allowed : SpinCheck::LowBalance;
    if (stake() > 0) return SpinCheck::Allowed;
    return isChanged_ ? SpinCheck::NoStake : SpinCheck::LowBalance;
}

std::optional<double> SlotStake::send() {
    if (checkSpin() != SpinCheck::Allowed || !ledger_.rebet()) return std::nullopt;
    const auto sent = ledger_.handOver();
    if (sent.empty()) return std::nullopt;
    return sent.front().amount;
}

void SlotStake::takeWin(double win) {
    if (win > 0) ledger_.credit(win);
    isChanged_ = false;
    plusClicked_ = false;
}

StakeStep SlotStake::afterResult() const {
    StakeStep out;
    const bool playsOn = dBalance() >= kMinBet && stake() <= kMaxBet;
    if (!playsOn) out.alerts.push_back("Insufficient balance to Play Further!!");
    out.switches.spinAndClear(playsOn);
    out.switches.plus = out.switches.minus = modifiersOn();
    return out;
}

bool SlotStake::modifiersOn() const {
    return !(dBalance() < stake() && dBalance() < kMinBet && !plusClicked_);
}

bool SlotStake::offerHeldTopUp() {
    if (!ledger_.topUp.held) return false;
    ledger_.topUp.offer(ledger_.topUp.heldAmount());
    ledger_.topUp.held.reset();
    return true;
}

}  // namespace casino::bingo_slot::slot
