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

/// A card's width after that share of a half turn about its upright axis: nothing halfway.
double halfTurnWidth(double share);

/// The steps of a turn of a card that is one node, for its component's `startRoutine`: the node's x scale is `width`
/// times `scaleCurve` over the turn's time from 0 to 1, `halfway` runs at the first step from the half on and `atEnd`
/// after the last. One step per physics step; the turn ends at the first step past its time.
TimedRoutine turnCard(Node& node, double duration, double width, std::function<double(double)> scaleCurve,
                      std::function<void()> halfway, std::function<void()> atEnd = {});

/// For a card that is one picture, which is swapped halfway.
class CardFlipper : public Component {
public:
    /// The node must have an `Image`.
    explicit CardFlipper(Node& node);

    /// The node's x scale, over the flip's time from 0 to 1.
    std::function<double(double)> scaleCurve;
    double duration = 0.5;

    /// From the width the node has.
    void FlipCard(Sprite dest);

private:
    Image& image_;
};

}  // namespace casino
