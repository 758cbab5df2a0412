#include "shared/effects/card_flips.h"

namespace casino {
namespace {

/// How wide a card looks after that share of a half turn about its upright axis.
double widthAt(double share) {
    return std::abs(std::cos(radians(180 * share)));
}

}  // namespace

void CardFlip::Flip() {
    if (!isFlipping()) flip_ = startRoutine(turn());
}

TimedRoutine CardFlip::turn() {
    for (double t = 0; t < flipDuration;) {
        t += co_await nextFrame();
        const double share = std::min(t / flipDuration, 1.0);
        node().scale.x = widthAt(share);
        if (share < 0.5) continue;
        front_.hide();
        back_.show();
    }
    isFront_ = !isFront_;
}

CardFlipper::CardFlipper(Node& node) : Component(node), scaleCurve(widthAt), image_(*node.component<Image>()) {}

TimedRoutine CardFlipper::turnTo(Sprite dest) {
    bool swapped = false;
    for (double t = 0; t <= 1;) {
        node().scale.x = scaleCurve(t);
        t += kPhysicsStep / duration;
        if (t >= 0.5 && !std::exchange(swapped, true)) image_.sprite = dest;
        co_await nextPhysicsStep();
    }
    node().scale.x = scaleCurve(1);  // The steps need not end on 1.
}

}  // namespace casino
