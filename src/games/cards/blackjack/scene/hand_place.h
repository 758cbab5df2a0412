// One hand place on the blackjack table (`BJDeckRegion`): where its cards lie and fly, its total, its result badge,
// its stake pile and its insurance chips. It shows what it is told and decides nothing.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/cards/blackjack/rules/hands.h"
#include "games/cards/common/stake_pile.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "shared/cards/card_art.h"
#include "shared/cards/card_view.h"

namespace casino::cards::blackjack {

/// A card 46 units wide reads at 800 x 636; the cards of a hand lie this far apart.
inline constexpr Vec2 kCardSize{46, 46 * kCardAspect};
inline constexpr double kCardOffset = 26;

/// Where a place's cards and chips lie, in the table's units. A split moves them to their split points.
struct PlaceLayout {
    Vec2 cards;  ///< the first card's centre
    Vec2 chips;
    Vec2 cardsSplit;
    Vec2 chipsSplit;
    bool totalLeft = false;  ///< the dealer's total stands left of the cards, a player's below them
    bool insured = false;    ///< it has a place for insurance chips
};

class HandPlace : public Component {
public:
    /// `node` covers the table; `cardLayer` is where all cards fly.
    HandPlace(Node& node, Node& cardLayer, const PlaceLayout& layout);

    /// A new card object at `from` that flies to its place in the hand and turns to `code`.
    CardView& dealCard(Vec2 from, CardCode code, const std::function<double(double)>& curve, double seconds);
    /// Takes over another place's card object, as a split does.
    void takeCard(CardView& card);
    CardView* releaseLastCard();
    std::vector<CardView*>& cards() { return cards_; }
    Vec2 cardPlace(int index) const { return cardPoint_ + Vec2{kCardOffset * index, 0}; }

    /// The card and chip points move to their split places, and the cards with them.
    void moveToSplit(double seconds);
    /// Cards gone: back to where a round starts.
    void moveHome();
    /// The place moves, with the cards it holds, as the table is laid out anew.
    void setLayout(const PlaceLayout& layout);

    void showTotal(std::optional<std::string> total);
    void showResult(std::optional<BJResult> result);
    const Node& resultNode() const { return result_.node(); }
    StakePile& pile() { return pile_; }
    StakePile* insurance() { return insurance_; }
    /// Above the cards, for the arrow.
    Vec2 arrowPoint() const { return cardPoint_ + Vec2{kCardOffset / 2, -kCardSize.y / 2 - 20}; }

private:
    void place();
    Vec2 totalPoint() const;
    Vec2 resultPoint() const;

    Node& cardLayer_;
    PlaceLayout layout_;
    Vec2 cardPoint_;
    Vec2 chipPoint_;
    bool split_ = false;
    std::vector<CardView*> cards_;
    Node& totalPanel_;
    Label& totalLabel_;
    Image& result_;
    StakePile& pile_;
    StakePile* insurance_ = nullptr;
    std::optional<BJResult> shownResult_;
    std::array<ValueTween, 3> moves_;
};

}  // namespace casino::cards::blackjack
