// A second kind of stake button of the offline war: a click leaves a marker on it that shows the logic's `chipamt`.
#pragma once

#include "games/cards/offline_war/war_logic.h"

namespace casino::cards::offline_war {

class MakeBets : public Component {
public:
    enum class BetType { Tie = 0, Bet = 1 };

    /// `marker` makes a marker with a label "amount"; the markers go under the node named "BetRegion". Its place
    /// comes from its node's name.
    MakeBets(Node& node, BetType betType, ObjectTemplate marker);

    BetType betType;
    std::string betPos;

    void OnClick();
    /// Whether a stake lies here already: more than 1 on the marker.
    bool CheckForOverrideBet() const;

private:
    void onStart() override;
    void placeBet1(const Rect& contact);

    ObjectTemplate chipPlacedTemplate_;
};

}  // namespace casino::cards::offline_war
