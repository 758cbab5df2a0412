// Two ways to turn a card over. Both narrow the node and widen it again.
#pragma once

#include "platform/widgets/image.h"

namespace casino {

/// For a card whose faces are two nodes. Every flip ends on the back.
class CardFlip : public Component {
public:
    CardFlip(Node& node, Node& front, Node& back) : Component(node), front_(front), back_(back) {}

    double flipDuration = 0.5;

    /// Ignored during a flip.
    void Flip();
    bool isFlipping() const { return flip_.running(); }
    /// Changes with every whole flip, whichever face shows.
    bool isFront() const { return isFront_; }

private:
    TimedRoutine turn();

    Node& front_;
    Node& back_;
    RoutineHandle flip_;
    bool isFront_ = true;
};

/// For a card that is one picture, which is swapped halfway.
class CardFlipper : public Component {
public:
    /// The node must have an `Image`.
    explicit CardFlipper(Node& node);

    /// The node's x scale, over the flip's time from 0 to 1.
    std::function<double(double)> scaleCurve;
    double duration = 0.5;

    void FlipCard(Sprite dest) { startRoutine(turnTo(std::move(dest))); }

private:
    TimedRoutine turnTo(Sprite dest);

    Image& image_;
};

}  // namespace casino
