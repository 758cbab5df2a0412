#include "shared/timer/countdown_ring.h"

#include "shared/art/theme.h"

namespace casino {

CountdownRing addCountdownRing(Node& parent, Vec2 center, double radius, double textSize) {
    const double width = radius * 0.17;
    const auto band = [=](Color color) {
        return [=](Canvas& canvas) { canvas.stroke(Path::circle({radius, radius}, radius - width / 2), color, width); };
    };
    Node& track =
        addArt(parent, "countdown", Rect::around(center, {2 * radius, 2 * radius}), band(kBlack.withAlpha(0.85)), 1)
            .node();
    Image& ring = addArt(track, "ring", track.bounds(), band(rgb(0xE6D6D6)), 1);
    ring.color = rgb(0x00FF00);
    // A veil of the same shape takes the glare off the pure colours that the rounds ask for.
    addArt(track, "veil", track.bounds(), band(rgb(0xA8C8E6, 0.26)), 1);
    return {ring, addLabel(track, "TimerLabel", track.bounds().inset(width + 5), "",
                           {.size = textSize, .color = theme::kIvory})};
}

}  // namespace casino
