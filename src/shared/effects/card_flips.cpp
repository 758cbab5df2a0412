/*
 * Turns cards by scaling their width along a cosine and changing the face around the middle, where
 * the card is thinnest; one routine follows frames, the other physics steps.
 */
#include "shared/effects/card_flips.h"

namespace casino {

// Share 0 gives 1, 0.25 about 0.71, 0.5 nothing and 1 gives 1 again; the absolute value keeps the
// second half from mirroring the card.
double halfTurnWidth(double share) {
    return std::abs(std::cos(radians(180 * share)));
}

void CardFlip::Flip() {
    if (!isFlipping()) flip_ = startRoutine(turn());
}

TimedRoutine CardFlip::turn() {
    for (double t = 0; t < flipDuration;) {
        t += co_await nextFrame();
        // Capped so that a frame overrunning the duration still leaves the card at full width.
        const double share = std::min(t / flipDuration, 1.0);
        node().scale.x = halfTurnWidth(share);
        if (share < 0.5) continue;
        front_.hide();
        back_.show();
    }
    isFront_ = !isFront_;
}

CardFlipper::CardFlipper(Node& node) : Component(node), scaleCurve(halfTurnWidth), image_(*node.component<Image>()) {}

void CardFlipper::FlipCard(Sprite dest) {
    startRoutine(turnCard(node(), duration, node().scale.x, scaleCurve, [this, dest] { image_.sprite = dest; }));
}

TimedRoutine turnCard(Node& node, double duration, double width, std::function<double(double)> scaleCurve,
                      std::function<void()> halfway, std::function<void()> atEnd) {
    bool swapped = false;
    for (double t = 0; t <= 1;) {
        node.scale.x = width * scaleCurve(t);
        t += kPhysicsStep / duration;
        if (t >= 0.5 && !std::exchange(swapped, true)) halfway();
        co_await nextPhysicsStep();
    }
    node.scale.x = width * scaleCurve(1);  // The steps need not end on 1.
    if (atEnd) atEnd();
}

}  // namespace casino
