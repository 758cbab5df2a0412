// The count of an automatic run of rounds.
#pragma once

#include <algorithm>
#include <vector>

namespace casino {

/// When a round is repeated, and what ends the run, is the room's round driver's to say.
class AutoPlayCycle {
public:
    /// `choices` ascend; the first is the count at the start.
    explicit AutoPlayCycle(std::vector<int> choices) : choices_(std::move(choices)), count_(choices_.front()) {}

    int count() const { return count_; }
    bool canRaise() const { return count_ < choices_.back(); }
    bool canLower() const { return count_ > choices_.front(); }

    /// To the next choice above the count; from the last, round to the first.
    void raise() { count_ = canRaise() ? *std::ranges::upper_bound(choices_, count_) : choices_.front(); }
    /// To the next choice below the count, or the first.
    void lower() { count_ = canLower() ? std::ranges::lower_bound(choices_, count_)[-1] : choices_.front(); }
    void takeRound() { count_ = std::max(0, count_ - 1); }
    void reset() { count_ = choices_.front(); }

private:
    std::vector<int> choices_;
    int count_;
};

}  // namespace casino
