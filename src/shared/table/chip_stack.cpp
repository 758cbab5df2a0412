/*
 * Turns a stake into chips on a spot, either as a pile or as one chip with the amount printed on
 * it. For a pile, the caller splits the amount into values, and the stack keeps their sprites for
 * drawing. The spacing is worked out in one place, so the drawn pile and the area it reports
 * agree.
 */
#include "shared/table/chip_stack.h"

#include "platform/core/numbers.h"
#include "shared/art/chips.h"
#include "shared/art/theme.h"

namespace casino {

// With chips of 5, 10 and 25, an amount of 37 gives 25 and 10, and the 2 left over adds a 5 or is
// dropped. Chip values must be above zero, or the inner loop would not end.
std::vector<double> FindChips(double amount, std::span<const double> chipValues, ChipRemainder remainder) {
    std::vector<double> chips;
    for (auto value = chipValues.rbegin(); value != chipValues.rend(); ++value) {
        for (; amount >= *value; amount -= *value) chips.push_back(*value);
    }
    if (amount > 0 && remainder == ChipRemainder::OneSmallestChip) chips.push_back(chipValues.front());
    return chips;
}

void ChipStack::setChips(std::vector<double> values) {
    values_ = std::move(values);
    sprites_.clear();
    for (const double value : values_) sprites_.push_back(chipSprite(value));
}

// On a node 100 high, up to three chips stand 8 apart, while nine are pressed to 3.6, so the
// default pile rises less than 36.
double ChipStack::step() const {
    // A tall pile is pressed together rather than let it cover the spot above.
    const double step =
        rise > 0 ? rise : node().rect.h * std::min(0.08, 0.36 / static_cast<double>(sprites_.size() + 1));
    // Returning here for fewer than two chips also keeps the division below from a zero or wrapped
    // count.
    if (mostRise < 0 || sprites_.size() < 2) return step;
    return std::min(step, mostRise / static_cast<double>(sprites_.size() - 1));
}

Rect ChipStack::reach() const {
    const Rect base = node().bounds();
    // Checked first because the size is unsigned and 0 - 1 would wrap to a huge number.
    if (sprites_.empty()) return {};
    const double above = step() * static_cast<double>(sprites_.size() - 1);
    return {base.x, base.y - above, base.w, base.h + above};
}

void ChipStack::onDraw(const DrawContext& context) {
    Rect place = node().bounds();
    const double up = step();
    for (const Sprite& sprite : sprites_) {
        context.draw(sprite, place);
        // Y grows downwards, so each later chip is drawn higher and over the one before.
        place.y -= up;
    }
}

double pictureChip(double amount, std::span<const double> chipValues) {
    if (chipValues.empty()) return amount;
    double chip = chipValues.front();
    for (const double value : chipValues) {
        // The ascending order makes the last match the largest: among 5, 10 and 25, an amount of
        // 12 gives 10, and 3 keeps the 5.
        if (value <= amount) chip = value;
    }
    return chip;
}

AmountChip::AmountChip(Node& node, std::span<const double> chipValues)
    : Component(node),
      chipValues_(chipValues.begin(), chipValues.end()),
      image_(node.attach<Image>(nullptr)),
      label_(addLabel(node, "amount", node.bounds().inset(node.rect.w * 0.11), "",
                      {.size = node.rect.h * 0.4, .color = theme::kIvory})) {}

void AmountChip::setAmount(double amount) {
    // The picture and the text may differ: 37 is printed on the chip of 25.
    pictured_ = pictureChip(amount, chipValues_);
    image_.sprite = blankChipSprite(pictured_);
    label_.setText(formatPlain(amount));
}

}  // namespace casino
