/*
 * Deals cards one at a time into two rows, each flying from the dealer's node to its column. A
 * round starts a routine that adds cards up to a running total, waiting between them; each card
 * then moves by a tween routine of its own. totalCards picks the row and positionIndex the column,
 * and both carry over from round to round. The card store at the end hands out pictures by name.
 */
#include "games/cards/offline_war/card_dealer.h"

#include "platform/scene/engine.h"

namespace casino::cards::offline_war {
namespace {

/// How far apart the later pairs of a row lie, as a share of a card's width.
constexpr double kFanStep = 0.35;

// Returns the target itself once it is within reach, so a move never overshoots, and a zero length
// is never divided by.
Vec2 stepTowards(Vec2 from, Vec2 to, double most) {
    const Vec2 way = to - from;
    const double length = way.length();
    return length <= most ? to : from + way * (most / length);
}

}  // namespace

// The earlier tween is stopped first, or two routines would pull the node towards different
// places.
void CardTweenScript::StartTween(Vec2 targetPosition, double speed) {
    tween_.stop();
    tween_ = startRoutine(TweenBegin(targetPosition, speed));
}

// The step is per frame, not per second: 60 units at speed 24 take three frames, to 24, 48 and 60.
// The speed must be above zero for a distant node to arrive.
TimedRoutine CardTweenScript::TweenBegin(Vec2 targetPosition, double speed) {
    while ((node().center() - targetPosition).length() >= 0.01) {
        node().setCenter(stepTowards(node().center(), targetPosition, speed));
        co_await nextFrame();
    }
}

CardDistributionScript::CardDistributionScript(Node& node, ObjectTemplate cardTemplate, Node& upperTransform,
                                               Node& lowerTransform)
    : Component(node),
      cardTemplate_(std::move(cardTemplate)),
      upperTransform_(upperTransform),
      lowerTransform_(lowerTransform) {}

void CardDistributionScript::onStart() {
    totalCards = 0;
    positionIndex = 1;
    // A card of the template, to measure; it goes at once.
    Node& sample = cardTemplate_(node());
    cardWidth_ = sample.rect.w;
    sample.destroy();
    // In the upper row's own units. The lower row's cards use the same targets, so the rows should
    // be of one size.
    cardPosition_ = upperTransform_.bounds().center();
    for (const int key : {1, 2}) {
        outBetCardPosition_[key] = {cardPosition_.x - cardWidth_ + (key - 1) * cardWidth_, cardPosition_.y};
    }
}

// Columns 1 and 2 are a full card apart. With cards 56 wide, column 3 lies 19.6 right of column 2,
// and column 4 lies 39.2.
Vec2 CardDistributionScript::targetOf(int index) const {
    if (const auto found = outBetCardPosition_.find(index); found != outBetCardPosition_.end()) return found->second;
    const Vec2 last = outBetCardPosition_.rbegin()->second;
    const int beyond = index - outBetCardPosition_.rbegin()->first;
    return last + Vec2{beyond * kFanStep * cardWidth_, 0};
}

// maxCard counts all cards dealt so far, not those of this round: after round one's 4, round two's
// 12 deals 8 more.
void CardDistributionScript::round(int maxCard, double interval, const char* over) {
    delay = interval;
    if (totalCards >= maxCard) return logDebug(over);
    if (isDealing()) return;
    dealing_ = startRoutine(DistributeCards(maxCard, interval));
}

TimedRoutine CardDistributionScript::DistributeCards(int maxCard, double t) {
    upperBasePosition_ = upperTransform_.center();
    lowerBasePosition_ = lowerTransform_.center();
    for (int i = totalCards; i < maxCard; ++i) {
        // Moves on before the first card of a pair only, so both its cards share a column.
        if (totalCards % 2 == 0) ++positionIndex;
        Next1();
        // The wait follows the last card too, so isDealing() stays true for one more interval.
        co_await waitSeconds(t);
    }
}

void CardDistributionScript::Next1() {
    Node& card = cardTemplate_(node());
    card.setCenter(node().bounds().center());
    ++totalCards;
    if (Node* highlight = card.find("HIghLightSprite")) highlight->hide();
    Node& row = totalCards % 2 == 1 ? upperTransform_ : lowerTransform_;
    // Taken before the card changes parent, then converted to the row's units, so the card starts
    // its flight where it lay.
    const Vec2 stagePoint = card.stageCenter();
    card.setParent(row);
    card.setCenter(row.fromStage(stagePoint));
    card.setScale(1);
    auto* tween = card.component<CardTweenScript>();
    if (!tween) tween = &card.attach<CardTweenScript>();
    tween->StartTween(targetOf(positionIndex), distributionSpeed);
}

// Relies on the centres noted when DistributeCards begins, so a round must have started first. The
// widest shape is tested first: 16:9 is about 1.78 and takes x 230.
void CardDistributionScript::SetBasePosition() {
    const double aspect = engine().aspect();
    double x = upperBasePosition_.x;
    if (aspect >= 1.7) {
        x = 230;
        logDebug("16:9");
    } else if (aspect >= 1.6) {
        x = 180;
        logDebug("16:10");
    } else if (aspect >= 1.5) {
        x = 150;
        logDebug("3:2");
    } else {
        logDebug("Other");
    }
    upperTransform_.setCenter({x, upperBasePosition_.y});
    lowerTransform_.setCenter({x, lowerBasePosition_.y});
}

Cards::Cards(Node& node, const std::vector<NamedSprite>& cardSprites) : Component(node), CardDictionary(cardSprites) {}

Sprite Cards::GetTextureOfName(std::string_view name) const {
    const Sprite sprite = GetSpriteOfName(name);
    if (!sprite) return nullptr;
    return std::make_shared<const Picture>(*sprite);
}

}  // namespace casino::cards::offline_war
