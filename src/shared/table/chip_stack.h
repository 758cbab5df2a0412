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

/// The chip whose picture a single chip of `amount` shows: the largest of `chipValues` (ascending) at or below it, or
/// the smallest where it is below them all.
double pictureChip(double amount, std::span<const double> chipValues);

/// One chip that shows the whole amount, in its child "amount", on the picture of one of its room's chips.
class AmountChip : public Component {
public:
    /// `chipValues`, ascending, are the room's chips, whose pictures it shows.
    AmountChip(Node& node, std::span<const double> chipValues);

    void setAmount(double amount);
    /// The value of the chip pictured; 0 before the first amount.
    double pictured() const { return pictured_; }

private:
    std::vector<double> chipValues_;
    Image& image_;
    Label& label_;
    double pictured_ = 0;
};

}  // namespace casino
