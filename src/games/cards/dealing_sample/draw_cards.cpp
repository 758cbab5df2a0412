/*
 * Moves and turns nodes over several frames, with routines that change the node, wait for the next
 * frame and go on. The public methods start a routine and do not wait for its end. `LerpPosition`
 * and `LerpRotation` run on elapsed time, while `TweenBegin` takes a fixed step a frame and
 * reports its end through `finishBool_`.
 */
#include "games/cards/dealing_sample/draw_cards.h"

#include "platform/scene/engine.h"

namespace casino::cards::dealing_sample {

Vec2 moveTowards(Vec2 from, Vec2 to, double most) {
    const Vec2 way = to - from;
    const double length = way.length();
    // With a distance of 5 and `most` 2, the point goes 2/5 of the way. The zero test keeps a
    // negative `most` from dividing by zero.
    if (length <= most || length == 0) return to;
    return from + way * (most / length);
}

DrawCards::DrawCards(Node& node, ObjectTemplate card1, ObjectTemplate card2, Node& playerArea, Node& deckPosition)
    : Component(node),
      cards_{std::move(card1), std::move(card2)},
      playerArea_(playerArea),
      deckPosition_(deckPosition) {}

void DrawCards::OnClick() {
    logDebug("on click called");
    const ObjectTemplate& card = cards_.at(engine().random().below(static_cast<int>(cards_.size())));
    Node& copy = card(*node().parent());
    copy.setCenter({0, 0});
    copy.rotation = 0;
    startRoutine(LerpPosition(playerArea_.center(), 5));
}

TimedRoutine DrawCards::LerpPosition(Vec2 target, double duration) {
    const Vec2 start = deckPosition_.center();
    // Each frame steps no further from the start than the share of the time gone, in units: a slow creep.
    for (double time = 0; time < duration;) {
        node().setCenter(moveTowards(start, target, time / duration));
        time += co_await nextFrame();
    }
    // The steps above stay under one unit, so this line covers the rest of the way. A duration of
    // 0 comes straight here.
    node().setCenter(target);
}

void DrawCards::LerpFunction(double endValue, double duration, const Node& car) {
    // The rotation is read once, at the call, so later turns of `car` change nothing.
    startRoutine(LerpRotation(car.rotation, endValue, duration));
}

TimedRoutine DrawCards::LerpRotation(double from, double endValue, double duration) {
    for (double time = 0; time < duration;) {
        node().rotation = from + (endValue - from) * (time / duration);
        time += co_await nextFrame();
    }
    node().rotation = endValue;
}

void TweenTransform::PlayTween(Vec2 srcPos, Vec2 dstPos, double fSpeed) {
    finishBool_ = false;
    startRoutine(TweenBegin(srcPos, dstPos, fSpeed));
}

TimedRoutine TweenTransform::TweenBegin(Vec2 srcPos, Vec2 dstPos, double fSpeed) {
    node().setCenter(srcPos);
    // `fSpeed` must be above 0, or a node away from `dstPos` never arrives.
    while ((node().center() - dstPos).length() >= 0.01) {
        node().setCenter(moveTowards(node().center(), dstPos, fSpeed));
        co_await nextFrame();
    }
    finishBool_ = true;
}

}  // namespace casino::cards::dealing_sample
