// One seat's money: the stakes on the table and the balance that pays for them. Every table of every game keeps its
// stakes here, so that a stake is paid once, sent once or refunded, and this is the one place that has to be right.
// No nodes, no clock, no limits: a game's rules decide whether a chip may go down, and the ledger pays for it.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "shared/seat/split_balance.h"
#include "shared/seat/top_up.h"

namespace casino {

/// All stakes on a table are in one of these states.
enum class Stakes {
    Paid,  ///< taken from the balance, and still the player's to change; an empty table counts as paid
    Sent,  ///< with the server
    Kept,  ///< the last round's, lying there unpaid for a rebet
};

/// What becomes of a round's stakes once it has been played.
enum class AfterRound { KeptForRebet, LeavesTable };

template <class Spot>
struct Stake {
    Spot spot;
    double amount = 0;

    bool operator==(const Stake&) const = default;
};

/// `Spot` is whatever names a place to bet in a game, compared with `==`.
template <class Spot>
class StakeLedger {
public:
    using Entry = Stake<Spot>;

    explicit StakeLedger(double balance = 0) : balance_(SplitBalance::of(balance)) {}

    /// Waits for the player's Refresh, or for the end of the round.
    TopUp topUp;

    /// One record a spot, in the order the spots were first played.
    const std::vector<Entry>& records() const { return records_; }
    bool empty() const { return records_.empty(); }
    Stakes stakes() const { return stakes_; }
    const SplitBalance& balance() const { return balance_; }

    double total() const {
        double sum = 0;
        for (const Entry& entry : records_) sum += entry.amount;
        return sum;
    }
    double on(const Spot& spot) const {
        const auto entry = find(spot);
        return entry == records_.end() ? 0 : entry->amount;
    }
    double paidNotSent() const { return stakes_ == Stakes::Paid ? total() : 0; }
    /// Sent without having been paid again, by `handOverKept`: the server takes them from its own balance.
    double sentUnpaid() const { return sentUnpaid_ ? total() : 0; }
    /// What the round's raises have added to the sent stakes, beside the records.
    double raised() const { return raised_; }
    /// Whether the balance would cover the kept stakes again.
    bool coversRebet() const { return total() <= balance_.dBalance; }

    // The player's stakes. Each does nothing unless the stakes are paid.

    /// Pays `amount` onto the spot: a new record at the end, or more on the spot's own.
    bool pay(const Spot& spot, double amount) {
        if (stakes_ != Stakes::Paid) return false;
        if (const auto entry = find(spot); entry != records_.end()) {
            entry->amount += amount;
        } else {
            records_.push_back({spot, amount});
        }
        balance_.dBalance -= amount;
        return true;
    }
    /// Takes the spot's whole stake back into the balance, and says how much it was.
    std::optional<double> remove(const Spot& spot) {
        const auto entry = find(spot);
        if (stakes_ != Stakes::Paid || entry == records_.end()) return std::nullopt;
        const double amount = entry->amount;
        balance_.dBalance += amount;
        records_.erase(entry);
        return amount;
    }
    /// Takes up to `amount` of the spot's stake back into the balance; the record goes once nothing is left on it.
    /// Says how much came off.
    std::optional<double> takeOff(const Spot& spot, double amount) {
        const auto entry = find(spot);
        if (stakes_ != Stakes::Paid || entry == records_.end() || !(amount > 0)) return std::nullopt;
        const double taken = std::min(amount, entry->amount);
        entry->amount -= taken;
        balance_.dBalance += taken;
        if (entry->amount <= 0) records_.erase(entry);
        return taken;
    }
    /// Pays each stake once more, in the order of the records, until `most` has been added. Returns what was.
    double doubleAll(double most) {
        if (stakes_ != Stakes::Paid) return 0;
        double added = 0;
        for (Entry& entry : records_) {
            const double more = std::min(entry.amount, most - added);
            entry.amount += more;
            added += more;
        }
        balance_.dBalance -= added;
        return added;
    }
    /// Pays for the kept stakes again. False when the balance is too small; stakes that are not kept stay as they are.
    bool rebet() {
        if (stakes_ != Stakes::Kept) return true;
        if (!coversRebet()) return false;
        balance_.dBalance -= total();
        stakes_ = Stakes::Paid;
        return true;
    }
    /// Pays for the kept stakes again whatever the balance, which may go below 0: for a table whose own checks look
    /// at the balance before it pays.
    void rebetUncovered() {
        if (stakes_ != Stakes::Kept) return;
        balance_.dBalance -= total();
        stakes_ = Stakes::Paid;
    }
    /// Takes a spot's kept stake off the table unrefunded, as it was played; once none is left the table counts as
    /// paid. Says how much it was.
    std::optional<double> dropKept(const Spot& spot) {
        const auto entry = find(spot);
        if (stakes_ != Stakes::Kept || entry == records_.end()) return std::nullopt;
        const double amount = entry->amount;
        records_.erase(entry);
        if (records_.empty()) stakes_ = Stakes::Paid;
        return amount;
    }
    /// Refunds what is paid, and leaves the table empty.
    void clear() {
        balance_.dBalance += paidNotSent();
        records_.clear();
        stakes_ = Stakes::Paid;
        sentUnpaid_ = false;
        raised_ = 0;
    }

    // The round's steps.

    /// The paid stakes, which from now on count as sent. Nothing when they are not paid, or there are none.
    std::span<const Entry> handOver() {
        if (stakes_ != Stakes::Paid || records_.empty()) return {};
        stakes_ = Stakes::Sent;
        sentUnpaid_ = false;
        return records_;
    }
    /// The kept stakes go out again as they lie, unpaid: for a run whose server takes them from its own balance.
    std::span<const Entry> handOverKept() {
        if (stakes_ != Stakes::Kept) return {};
        stakes_ = Stakes::Sent;
        sentUnpaid_ = true;
        return records_;
    }
    /// Sent: `amount` more goes out from the balance, as a round may ask of the stakes with the server (a war's
    /// raise). No record grows, so a rebet stakes the records alone. False, and nothing paid, unless they are sent.
    bool raise(double amount) {
        if (stakes_ != Stakes::Sent) return false;
        balance_.dBalance -= amount;
        raised_ += amount;
        return true;
    }
    /// The server did not take a raise of `amount`: it comes back into the balance.
    void takeBackRaise(double amount) {
        const double back = std::min(amount, raised_);
        balance_.dBalance += back;
        raised_ -= back;
    }
    /// The server did not play the sent stakes: they are the player's again as they were, paid for, or kept unpaid when
    /// they went out by `handOverKept`. Their raises come back.
    void takeBack() {
        if (stakes_ == Stakes::Sent) stakes_ = sentUnpaid_ ? Stakes::Kept : Stakes::Paid;
        sentUnpaid_ = false;
        takeBackRaise(raised_);
    }
    /// The round has been played. Stakes that never went out are refunded; what lies on the table is from now on only
    /// kept for a rebet, or leaves it. Its raises were played with it.
    void keep(AfterRound after = AfterRound::KeptForRebet) {
        balance_.dBalance += paidNotSent();
        if (after == AfterRound::LeavesTable) records_.clear();
        stakes_ = records_.empty() ? Stakes::Paid : Stakes::Kept;
        sentUnpaid_ = false;
        raised_ = 0;
    }

    // The balance.

    /// The server's balance holds every top-up so far, but nothing of the stakes in `notInIt`.
    void takeBalance(double serverBalance, double notInIt) {
        balance_ = SplitBalance::of(serverBalance - notInIt);
        topUp = {};
    }
    void takeBalance(double serverBalance) { takeBalance(serverBalance, paidNotSent()); }
    /// The balance that settles a round: a top-up held since the result has the newer one; any earlier top-up is
    /// already in the result's.
    void settle(double resultBalance) { takeBalance(topUp.held ? topUp.held->realchips : resultBalance); }
    void credit(double amount) { balance_ = SplitBalance::of(balance_.total() + amount); }
    /// The player has pressed Refresh.
    void acceptTopUp() {
        credit(topUp.offered.value_or(0));
        topUp.offered.reset();
    }
    /// A top-up held for the end of the round comes in now.
    void releaseHeldTopUp() {
        credit(topUp.heldAmount());
        topUp.held.reset();
    }

private:
    auto find(const Spot& spot) const { return std::ranges::find(records_, spot, &Entry::spot); }
    auto find(const Spot& spot) { return std::ranges::find(records_, spot, &Entry::spot); }

    SplitBalance balance_;
    std::vector<Entry> records_;
    Stakes stakes_ = Stakes::Paid;
    bool sentUnpaid_ = false;
    double raised_ = 0;
};

/// The amount on each spot, in the ledger's order: what `roundChecks` holds a round's stakes to.
template <class Spot>
std::vector<double> spotTotals(const StakeLedger<Spot>& ledger) {
    std::vector<double> totals;
    for (const Stake<Spot>& entry : ledger.records()) totals.push_back(entry.amount);
    return totals;
}

/// The same for stakes that came in one by one, as a server gets a round's: those on one spot are summed.
template <class Spot>
std::vector<double> spotTotals(std::span<const Stake<Spot>> stakes) {
    StakeLedger<Spot> round;
    for (const Stake<Spot>& stake : stakes) round.pay(stake.spot, stake.amount);
    return spotTotals(round);
}

}  // namespace casino
