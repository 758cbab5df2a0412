// The row of chips to stake with.
#pragma once

#include <span>
#include <vector>

#include "platform/widgets/button.h"

namespace casino {

/// The selected chip is enlarged, glows and cannot be pressed. None is selected at first.
class ChipRack : public Component {
public:
    ChipRack(Node& node, std::span<const double> values, double selectedScale);

    /// Raised when the player picks a chip.
    Signal<double> picked;
    /// Off for a table whose chip stakes at once: a pressed chip is then not selected, and can be pressed again.
    bool selectsOnClick = true;

    /// The selected chip's value, or 0.
    double betAmt() const { return betAmt_; }
    void select(double value);
    /// Greys the whole rack, and keeps the selection.
    void setInteractable(bool interactable);

private:
    struct Chip {
        double value;
        Button* button;
    };

    std::vector<Chip> chips_;
    Node& glow_;
    double selectedScale_;
    double betAmt_ = 0;
    bool interactable_ = true;
};

/// Fills the bottom bar from its left, 55 units a chip, or less to stay within `maxWidth`. The chips are
/// "chips/<value>".
ChipRack& addChipRack(Node& bottomBar, std::span<const double> values, double selectedScale = 1.3,
                      double maxWidth = 440);

}  // namespace casino
