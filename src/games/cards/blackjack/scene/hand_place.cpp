/*
 * Keeps one hand's cards, total, badge and chip piles lined up around two anchors, the card point
 * and the chip point. place() sets everything but the cards on the anchors at once, while
 * moveToSplit() changes the anchors and lets most pieces glide there. The cards are nodes of the
 * shared card layer; the place holds only pointers to them, in dealing order, and a card's index
 * gives its position.
 */
#include "games/cards/blackjack/scene/hand_place.h"

#include "games/cards/blackjack/art/blackjack_art.h"
#include "platform/scene/node_tweens.h"
#include "shared/art/theme.h"

namespace casino::cards::blackjack {
namespace {

constexpr Vec2 kPileSize{48, 66};
constexpr Vec2 kInsuranceSize{40, 56};
constexpr Vec2 kTotalSize{44, 22};
constexpr Vec2 kBadgeSize{104, 26};

Node& addTotalPanel(Node& node) {
    Node& panel = node.add("cardsTotal", Rect::ofSize(kTotalSize));
    addArt(panel, "back", panel.bounds(), [](Canvas& canvas) {
        const Rect box = Rect::ofSize(kTotalSize);
        canvas.fill(Path::roundRect(box, box.h / 2), theme::kInk.withAlpha(0.85));
        canvas.stroke(Path::roundRect(box.inset(0.5), box.h / 2), theme::kGold, 1.2);
    });
    panel.hide();
    return panel;
}

}  // namespace

HandPlace::HandPlace(Node& node, Node& cardLayer, const PlaceLayout& layout)
    : Component(node),
      cardLayer_(cardLayer),
      layout_(layout),
      cardPoint_(layout.cards),
      chipPoint_(layout.chips),
      totalPanel_(addTotalPanel(node)),
      totalLabel_(addLabel(totalPanel_, "total", totalPanel_.bounds(), "",
                           {.size = 14, .weight = Weight::Bold, .color = theme::kIvory})),
      result_(addImage(node, "result", Rect::ofSize(kBadgeSize), nullptr)),
      pile_(node.add("chips", Rect::around(layout.chips, kPileSize)).attach<StakePile>()) {
    // Decided once, here: without it insurance() stays null, and a later setLayout() neither adds
    // nor removes the pile.
    if (layout.insured) {
        insurance_ =
            &node.add("insurance", Rect::around(layout.chips + Vec2{46, -6}, kInsuranceSize)).attach<StakePile>();
    }
    result_.node().hide();
    place();
}

void HandPlace::place() {
    totalPanel_.setCenter(totalPoint());
    result_.node().setCenter(resultPoint());
    pile_.node().setCenter(chipPoint_);
    if (insurance_) insurance_->node().setCenter(chipPoint_ + Vec2{46, -6});
}

CardView& HandPlace::dealCard(Vec2 from, CardCode code, const std::function<double(double)>& curve, double seconds) {
    CardView& card = addPlayingCard(cardLayer_, code.text(TenAs::Digits), Rect::around(from, kCardSize),
                                    CardCode::back(CardBack::Hole));
    // The index is read before the card joins the list, so the first card gets 0. The flight takes
    // half the time of the flip: 0.3 s of 0.6 s.
    card.flyTo(cardPlace(static_cast<int>(cards_.size())), {.seconds = seconds / 2});
    card.flip(code, {.seconds = seconds, .scaleCurve = curve});
    cards_.push_back(&card);
    return card;
}

void HandPlace::takeCard(CardView& card) {
    cards_.push_back(&card);
}

// The card's node stays where it is. Its index is free again: after a pair gives up its second
// card, the next one dealt takes index 1.
CardView* HandPlace::releaseLastCard() {
    if (cards_.empty()) return nullptr;
    CardView* card = cards_.back();
    cards_.pop_back();
    return card;
}

/// The dealer's total stands left of the cards, clear of the badge, which leans right to leave it room.
Vec2 HandPlace::totalPoint() const {
    return layout_.totalLeft ? cardPoint_ + Vec2{-kCardSize.x / 2 - 36, 0}
                             : cardPoint_ + Vec2{kCardOffset / 2, kCardSize.y / 2 + 16};
}

// The middle of a two-card hand, 13 right of the first card's centre. The dealer's extra 6 puts
// the badge's left edge at -33, clear of the total, whose right edge is at -37.
Vec2 HandPlace::resultPoint() const {
    return cardPoint_ + Vec2{kCardOffset / 2 + (layout_.totalLeft ? 6 : 0), 0};
}

void HandPlace::moveToSplit(double seconds) {
    split_ = true;
    // The anchors change first, since cardPlace() and totalPoint() read them for the targets
    // below.
    cardPoint_ = layout_.cardsSplit;
    chipPoint_ = layout_.chipsSplit;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->flyTo(cardPlace(static_cast<int>(i)), {.seconds = seconds});
    }
    moves_[0] = tweenCenter(pile_.node(), chipPoint_, {.seconds = seconds});
    if (insurance_) moves_[1] = tweenCenter(insurance_->node(), chipPoint_ + Vec2{46, -6}, {.seconds = seconds});
    moves_[2] = tweenCenter(totalPanel_, totalPoint(), {.seconds = seconds});
    result_.node().setCenter(resultPoint());
}

void HandPlace::moveHome() {
    // A glide still running would go on pulling its piece towards the split point after place()
    // has set it.
    for (ValueTween& move : moves_) move.kill();
    cards_.clear();
    split_ = false;
    cardPoint_ = layout_.cards;
    chipPoint_ = layout_.chips;
    place();
}

void HandPlace::setLayout(const PlaceLayout& layout) {
    for (ValueTween& move : moves_) move.kill();
    layout_ = layout;
    // A hand already split stays at its split points in the new layout.
    cardPoint_ = split_ ? layout.cardsSplit : layout.cards;
    chipPoint_ = split_ ? layout.chipsSplit : layout.chips;
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i]->node().setCenter(cardPlace(static_cast<int>(i)));
    place();
}

void HandPlace::showTotal(std::optional<std::string> total) {
    totalPanel_.setActive(total.has_value() && !total->empty());
    if (total) totalLabel_.setText(*total);
}

// No result hides the badge, while UNKNOWN leaves it as it stands. The last sprite is remembered
// even when hidden, so the same result shown again needs no new one.
void HandPlace::showResult(std::optional<BJResult> result) {
    if (result == BJResult::UNKNOWN) return;
    result_.node().setActive(result.has_value());
    if (!result || result == shownResult_) return;
    shownResult_ = result;
    result_.sprite = resultSprite(*result, kBadgeSize);
}

}  // namespace casino::cards::blackjack
