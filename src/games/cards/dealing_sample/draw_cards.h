// The sample's three small pieces beside the game: a card drawn at random, a move at a fixed step a frame, and a card
// record on a node.
#pragma once

#include <vector>

#include "games/cards/dealing_sample/deck.h"
#include "platform/scene/component.h"

namespace casino::cards::dealing_sample {

/// Copies one of its two cards at random, and moves itself from the deck towards the player's area.
class DrawCards : public Component {
public:
    DrawCards(Node& node, ObjectTemplate card1, ObjectTemplate card2, Node& playerArea, Node& deckPosition);

    /// Bound to a button in the scene.
    void OnClick();
    /// Turns this node from `car`'s rotation to `endValue` over `duration`.
    void LerpFunction(double endValue, double duration, const Node& car);

private:
    TimedRoutine LerpPosition(Vec2 target, double duration);
    TimedRoutine LerpRotation(double from, double endValue, double duration);

    std::vector<ObjectTemplate> cards_;
    Node& playerArea_;
    Node& deckPosition_;
};

/// Moves its node between two places of its parent, `fSpeed` units a frame at most.
class TweenTransform : public Component {
public:
    using Component::Component;

    void PlayTween(Vec2 srcPos, Vec2 dstPos, double fSpeed);
    bool IsFinished() const { return finishBool_; }

private:
    TimedRoutine TweenBegin(Vec2 srcPos, Vec2 dstPos, double fSpeed);

    bool finishBool_ = false;
};

/// One card record on a node, for whoever wants it.
class CardDefinition : public Component {
public:
    CardDefinition(Node& node, CardStruct data) : Component(node), Data(std::move(data)) {}

    CardStruct Data;
};

/// `from` moved straight towards `to` by `most`, and no further than `to`.
Vec2 moveTowards(Vec2 from, Vec2 to, double most);

}  // namespace casino::cards::dealing_sample
