// The stakes on one place of a card table, one entry a chip, in the order they went down. The last one is the first
// taken off, so a click or a held touch undoes the chips one at a time. No nodes; the place's pile shows it.
#pragma once

#include <optional>
#include <vector>

namespace casino::cards {

class StakeStack {
public:
    void push(double amount) {
        stakes_.push_back(amount);
        total_ += amount;
    }
    /// Takes the last stake off the place and says how much it was; nothing when there is none.
    std::optional<double> pop() {
        if (stakes_.empty()) return std::nullopt;
        const double amount = stakes_.back();
        stakes_.pop_back();
        total_ = stakes_.empty() ? 0 : total_ - amount;
        return amount;
    }
    void clear() {
        stakes_.clear();
        total_ = 0;
    }

    double total() const { return total_; }
    bool empty() const { return stakes_.empty(); }
    /// The first placed first.
    const std::vector<double>& stakes() const { return stakes_; }

private:
    std::vector<double> stakes_;
    double total_ = 0;
};

}  // namespace casino::cards
