/*
 * Shows a card through its node's `Image` and runs its flights and turns. `flip` changes `code_`
 * at once, while `shown_` and the picture follow at the turn's half; `endWidth_` is set as long as
 * a turn is owed its end, which `onDisable` then supplies.
 */
#include "shared/cards/card_view.h"

#include <utility>

#include "shared/cards/card_art.h"
#include "shared/effects/card_flips.h"

namespace casino {
namespace {

Image& imageOn(Node& node) {
    if (auto* image = node.component<Image>()) return *image;
    return node.attach<Image>(nullptr);
}

}  // namespace

CardView::CardView(Node& node, CardCode code) : Component(node), image_(imageOn(node)), code_(code), shown_(code) {
    paint(code);
}

void CardView::setCode(CardCode code) {
    if (isFlipping()) {
        turn_.stop();
        // A stopped turn leaves the node as narrow as it was, so the width is put back by hand.
        node().scale.x = turnWidth_;
    }
    endWidth_.reset();
    code_ = code;
    shown_ = code;
    paint(code);
}

void CardView::flyTo(Vec2 to, CardFlight flight) {
    flying_ = true;
    flight_ = tweenCenter(node(), to, {.seconds = flight.seconds, .ease = flight.ease, .onComplete = [this, flight] {
                                           flying_ = false;
                                           if (flight.onArrive) flight.onArrive();
                                       }});
}

void CardView::flyTo(const Node& target, CardFlight flight) {
    const Node* parent = node().parent();
    const Vec2 stagePoint = target.stageCenter();
    flyTo(parent ? parent->fromStage(stagePoint) : stagePoint, std::move(flight));
}

void CardView::flip(CardCode to, CardTurn turn) {
    if (!node().isShown()) {
        setCode(to);
        if (turn.onEnd) turn.onEnd();
        return;
    }
    if (isFlipping()) {
        turn_.stop();
    } else {
        // Taken only when no turn is running: a second flip at a width of 0.3 would otherwise make
        // 0.3 the card's full width.
        turnWidth_ = node().scale.x;
    }
    code_ = to;
    auto curve = turn.scaleCurve ? std::move(turn.scaleCurve) : halfTurnWidth;
    // Must be worked out before `curve` is moved into the routine.
    endWidth_ = turnWidth_ * curve(1);
    turn_ = startRoutine(turnCard(
        node(), turn.seconds, turnWidth_, std::move(curve),
        [this, to] {
            shown_ = to;
            paint(to);
        },
        [this, onEnd = std::move(turn.onEnd)] {
            // Cleared before the callback, which may flip again and set a new end width.
            endWidth_.reset();
            if (onEnd) onEnd();
        }));
}

void CardView::onDisable() {
    // Emptied as it is read, so the end is applied once; without a turn pending nothing changes.
    const auto endWidth = std::exchange(endWidth_, std::nullopt);
    if (!endWidth) return;
    node().scale.x = *endWidth;
    shown_ = code_;
    paint(code_);
}

void CardView::setTint(Color tint) {
    image_.color = tint;
}

void CardView::paint(const CardCode& code) {
    image_.sprite = cardSprite(code, node().rect.size());
}

CardView& addPlayingCard(Node& parent, std::string name, const Rect& rect, CardCode code) {
    return parent.add(std::move(name), rect).attach<CardView>(code);
}

}  // namespace casino
