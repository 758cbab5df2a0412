/*
 * Splits a bet place into a chip pile and a panel with the total, and brings both up to date
 * through a single call.
 */
#include "games/cards/common/stake_pile.h"

#include "platform/widgets/image.h"
#include "shared/art/theme.h"
#include "shared/ui/amount_text.h"

namespace casino::cards {
namespace {

constexpr double kPanelHeight = 18;

Node& addTotalPanel(Node& place) {
    const Rect bounds = place.bounds();
    const Rect rect{bounds.x, bounds.bottom() - kPanelHeight, bounds.w, kPanelHeight};
    Node& panel = place.add("total", rect);
    addArt(panel, "back", panel.bounds(), [size = rect.size()](Canvas& canvas) {
        canvas.fill(Path::roundRect(Rect::ofSize(size), size.y / 2), theme::kInk.withAlpha(0.75));
        canvas.stroke(Path::roundRect(Rect::ofSize(size).inset(0.5), size.y / 2), theme::kGoldDark, 1);
    });
    return panel;
}

}  // namespace

// A place 80 high gives 60 to the pile, a gap of 2, and 18 to the panel.
StakePile::StakePile(Node& node)
    : Component(node),
      pile_(node.add("chips", {0, 0, node.rect.w, node.rect.h - kPanelHeight - 2}).attach<ChipStack>()),
      panel_(addTotalPanel(node)),
      label_(addLabel(panel_, "amount", panel_.bounds(), "",
                      {.size = 12, .weight = Weight::SemiBold, .color = theme::kIvory})) {
    show(0, {});
}

void StakePile::show(double total, std::vector<double> chips) {
    // A total of 0 or less drops whatever chips were passed, so pile and panel empty together.
    pile_.setChips(total > 0 ? std::move(chips) : std::vector<double>{});
    panel_.setActive(total > 0);
    // The total starts at -1, so the constructor's call with 0 still writes the label.
    if (total != total_) label_.setText(formatPlainAmount(total));
    total_ = total;
}

}  // namespace casino::cards
