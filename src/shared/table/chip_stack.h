// The two ways in which a spot shows its stake. Neither takes clicks; both are as large as their node.
#pragma once

#include <span>
#include <vector>

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino {

/// Splits `amount` greedily into `chipValues` (ascending), largest first. A remainder adds one smallest chip.
std::vector<double> FindChips(double amount, std::span<const double> chipValues);

/// A pile, the first chip lowest and each a little above the last.
class ChipStack : public Component {
public:
    using Component::Component;

    void setChips(std::vector<double> values);
    const std::vector<double>& chips() const { return values_; }

private:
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
