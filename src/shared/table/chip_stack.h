// The two ways in which a spot shows its stake. Neither takes clicks; both are as large as their node.
#pragma once

#include <span>
#include <vector>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino {

/// What a stack shows of an amount that its chips do not make up exactly.
enum class ChipRemainder {
    OneSmallestChip,
    Dropped,  ///< a stake of 25 in chips of 10 and 20 shows one 20
};

/// Splits `amount` greedily into `chipValues` (ascending), largest first.
std::vector<double> FindChips(double amount, std::span<const double> chipValues,
                              ChipRemainder remainder = ChipRemainder::OneSmallestChip);

/// A pile, the first chip lowest and each a little above the last.
class ChipStack : public Component {
public:
    using Component::Component;

    /// Units from one chip to the next; 0 presses a tall pile together to keep it on its spot.
    double rise = 0;
    /// The most that the pile rises above its lowest chip, where the print of the spot above leaves no room; below 0,
    /// no more than `rise` says.
    double mostRise = -1;

    void setChips(std::vector<double> values);
    const std::vector<double>& chips() const { return values_; }
    /// What the pile covers, in the node's units: its lowest chip and the rise above it.
    Rect reach() const;

private:
    double step() const;

    void onDraw(const DrawContext& context) override;

    std::vector<double> values_;
    std::vector<Sprite> sprites_;
};

/// One chip that shows the whole amount, in its child "amount".
class AmountChip : public Component {
public:
    explicit AmountChip(Node& node);

    void setAmount(double amount);

private:
    Image& image_;
    Label& label_;
};

}  // namespace casino
