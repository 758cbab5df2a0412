// The offline war's sample dealer, which flies face-down cards into two rows, and its store of card pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "shared/art/atlas.h"

namespace casino::cards::offline_war {

/// Moves its node's centre, in its parent's units, to a place at a fixed step a frame.
class CardTweenScript : public Component {
public:
    using Component::Component;

    void StartTween(Vec2 targetPosition, double speed);

private:
    TimedRoutine TweenBegin(Vec2 targetPosition, double speed);

    RoutineHandle tween_;
};

/// Deals cards from its own place, the odd ones to the upper row and the even ones to the lower, a pair a column.
class CardDistributionScript : public Component {
public:
    /// `cardTemplate` makes a card with an `Image` and a hidden-at-deal child "HIghLightSprite".
    CardDistributionScript(Node& node, ObjectTemplate cardTemplate, Node& upperTransform, Node& lowerTransform);

    /// Units a card moves each frame.
    double distributionSpeed = 24;
    int totalCards = 0;
    int positionIndex = 1;
    double delay = 0;
    /// Where the `positionIndex`th pair's cards land in their rows. The first two come with the scene; later ones
    /// fan out to the right, a third of a card apart.
    Vec2 targetOf(int positionIndex) const;

    void RoundFuntion() { round(4, 0.5, "Round one is over"); }
    void RoundOneFuntion() { round(4, 0.5, "Round one is over"); }
    void RoundTwoFuntion() { round(12, 0.5, "Round two is over"); }
    void RoundThreeFuntion() { round(24, 0.35, "Round Three is over"); }
    void RoundFourFuntion() { round(40, 0.35, "Round Four is over"); }
    void RoundFiveFuntion() { round(50, 0.35, "Round Five is over"); }
    /// Puts both rows at the x that the screen's shape gives, keeping their height.
    void SetBasePosition();

    bool isDealing() const { return dealing_.running(); }

private:
    void onStart() override;
    void round(int maxCard, double interval, const char* over);
    TimedRoutine DistributeCards(int maxCard, double t);
    void Next1();

    ObjectTemplate cardTemplate_;
    Node& upperTransform_;
    Node& lowerTransform_;
    double cardWidth_ = 0;
    Vec2 cardPosition_;
    std::map<int, Vec2> outBetCardPosition_;
    Vec2 upperBasePosition_;
    Vec2 lowerBasePosition_;
    RoutineHandle dealing_;
};

/// Card pictures by name.
class Cards : public Component {
public:
    Cards(Node& node, const std::vector<NamedSprite>& cardSprites);

    /// None for an unknown name.
    Sprite GetSpriteOfName(std::string_view name) const { return CardDictionary.GetSpriteOfName(name); }
    /// A picture of its own, the same as the named one; none for an unknown name.
    Sprite GetTextureOfName(std::string_view name) const;

private:
    BingoAtlas CardDictionary;
};

}  // namespace casino::cards::offline_war
