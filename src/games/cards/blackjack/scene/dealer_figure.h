// The dealer at the blackjack table: it plays one move at a time (`DealerState`), its dealing hand going from where
// the move starts to where it ends in the move's length, and then resting there.
#pragma once

#include <functional>

#include "games/cards/blackjack/rules/dealer_moves.h"
#include "platform/scene/component.h"

namespace casino::cards::blackjack {

class DealerFigure : public Component {
public:
    /// Where each reach lies, in the table's units, as the table is laid out now.
    using Aim = std::function<Vec2(DealerReach)>;

    /// `node` covers the table; the dealer stands behind its top middle.
    DealerFigure(Node& node, Aim aim);

    /// `PlayDealerAnimation`: the move starts now, unless it is the one playing.
    void play(DealerState state);
    DealerState playing() const { return state_; }
    /// The length of the move playing.
    double stateSeconds() const { return dealerMove(state_).seconds; }
    /// Where the dealing hand is now, in the table's units.
    Vec2 hand() const { return hand_; }

    void onUpdate(double frameTime) override;

private:
    void pose();

    Aim aim_;
    Node& body_;
    Node& head_;
    Node& upperArm_;
    Node& forearm_;
    DealerState state_ = DealerState::Idle;
    double inState_ = 0;  ///< how long the move has played
    double breath_ = 0;
    Vec2 hand_;
};

}  // namespace casino::cards::blackjack
