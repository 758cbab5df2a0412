/*
 * Lays out a row of chip buttons and keeps track of the chosen one. A click selects the chip, if
 * the rack does so, and then raises `picked`. Selection and the rack's on-off state both decide
 * whether a chip can be pressed, so `select` and `setInteractable` each apply both conditions.
 */
#include "shared/table/chip_rack.h"

#include "platform/core/numbers.h"
#include "shared/art/chips.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr Vec2 kChipSize{44, 44};

Node& addGlow(Node& parent) {
    const auto paint = [](Canvas& canvas) {
        canvas.shadow(Path::circle(kChipSize / 2, 24), 5, theme::kGold.withAlpha(0.9));
    };
    return addArt(parent, "glow", Rect::ofSize(kChipSize), paint, 8).node();
}

}  // namespace

ChipRack::ChipRack(Node& node, std::span<const double> values, double selectedScale)
    : Component(node), glow_(addGlow(node)), selectedScale_(selectedScale) {
    glow_.hide();
    glow_.setScale(selectedScale);
    const double step = node.rect.w / static_cast<double>(values.size());
    Vec2 center{step / 2, node.rect.h / 2};
    for (const double value : values) {
        auto& button = addImage(node, formatPlain(value), Rect::around(center, kChipSize), chipSprite(value))
                           .node()
                           .attach<Button>();
        // The selected chip is disabled too, and must not look dimmed for it.
        button.dimsWhenDisabled = false;
        listen(button.clicked, [this, value] {
            // Selecting first lets listeners of `picked` read the new value from `betAmt`. With
            // selectsOnClick off, the value reaches them through the signal alone.
            if (selectsOnClick) select(value);
            picked.emit(value);
        });
        chips_.push_back({value, &button});
        center.x += step;
    }
}

// A value that no chip has is still stored, but leaves the glow hidden and every chip at normal
// size.
void ChipRack::select(double value) {
    betAmt_ = value;
    glow_.hide();
    for (const Chip& chip : chips_) {
        const bool selected = chip.value == value;
        chip.button->setInteractable(interactable_ && !selected);
        chip.button->node().setScale(selected ? selectedScale_ : 1);
        if (selected) {
            glow_.setCenter(chip.button->node().center());
            glow_.show();
        }
    }
}

void ChipRack::setInteractable(bool interactable) {
    // Stores the new state and stops if it is the same as before.
    if (std::exchange(interactable_, interactable) == interactable) return;
    node().tint = interactable ? kWhite : Color{0.45, 0.45, 0.45};
    for (const Chip& chip : chips_) chip.button->setInteractable(interactable && chip.value != betAmt_);
}

ChipRack& addChipRack(Node& bottomBar, std::span<const double> values, double selectedScale, double maxWidth) {
    // Five chips take 275 units. Ten would need 550, so at the default limit they share 440 and
    // stand 44 apart, just their own width.
    const double width = std::min(maxWidth, 55.0 * static_cast<double>(values.size()));
    return bottomBar.add("chips", {10, 0, width, bottomBar.rect.h}).attach<ChipRack>(values, selectedScale);
}

}  // namespace casino
