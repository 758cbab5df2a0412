/*
 * Marks a result over its numbered spot, writes it in a label and speaks it. Each marker is a new
 * node remembered in `allResults_`, so calls add up until `ClearBet` removes them all and empties
 * the labels.
 */
#include "games/dice/colour/show_results.h"

#include "platform/scene/engine.h"
#include "platform/widgets/image.h"
#include "shared/art/theme.h"
#include "shared/sound/sounds.h"

namespace casino::dice::colour {
namespace {

constexpr Vec2 kMarkerSize{40, 40};

// The sprite is made on the first call and handed to every later marker.
Sprite markerSprite() {
    static const Sprite sprite = makeSprite(
        kMarkerSize,
        [](Canvas& canvas) {
            const Vec2 center = kMarkerSize / 2;
            canvas.shadow(Path::circle(center, 15), 4, kBlack.withAlpha(0.5), {0, 1});
            canvas.fill(Path::circle(center, 15), theme::kIvory);
            canvas.stroke(Path::circle(center, 11), theme::kGoldDark, 3);
        },
        6);
    return sprite;
}

}  // namespace

ShowResults::ShowResults(Node& node, Node& numParent, Node& markers, std::array<Label*, 3> labels)
    : Component(node), numParent_(numParent), markers_(markers), labels_(labels), audio_(engine().device().audio) {}

void ShowResults::ShowNumber(int num, int /*spaces*/, int wheelNumber) {
    if (wheelNumber >= 0 && wheelNumber < static_cast<int>(labels_.size())) {
        labels_[static_cast<std::size_t>(wheelNumber)]->setText(std::to_string(num) + "\n");
    }
    const auto& spots = numParent_.children();
    // The label is already written here, so with six spots a `num` of 6 changes its label but gets
    // no marker and no voice.
    if (num < 0 || num >= static_cast<int>(spots.size())) return;
    const Node& spot = *spots[static_cast<std::size_t>(num)];
    Node& marker = markers_.add("marker", Rect::around(spot.rect.center(), kMarkerSize));
    marker.attach<Image>(markerSprite());
    allResults_.push_back(&marker);
    if (num != 0) audio_.play(spokenNumber(engine().device().audio, spot.name));
}

void ShowResults::ClearBet() {
    for (Node* marker : allResults_) marker->destroy();
    // The destroyed nodes must leave the list too, or the next `ClearBet` would reach for them
    // again.
    allResults_.clear();
    for (Label* label : labels_) label->setText("");
}

}  // namespace casino::dice::colour
