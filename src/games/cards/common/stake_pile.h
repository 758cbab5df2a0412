// What a bet place of a card table shows of its stake: a pile of chips and, below it, the total in a small panel.
// Both hide while the place holds nothing. It takes no clicks; the place's `HoldToRemove` does.
#pragma once

#include <vector>

#include "platform/widgets/label.h"
#include "shared/table/chip_stack.h"

namespace casino::cards {

class StakePile : public Component {
public:
    /// The pile fills the node's upper part, the panel "total" sits along its bottom.
    explicit StakePile(Node& node);

    /// `chips`, lowest first, as the game splits `total` into pictures.
    void show(double total, std::vector<double> chips);
    double shownTotal() const { return total_; }

private:
    ChipStack& pile_;
    Node& panel_;
    Label& label_;
    double total_ = -1;
};

}  // namespace casino::cards
