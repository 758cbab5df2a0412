// The blackjack room's scene: the table with its two spots and five hand places, the shoe, the action buttons, the
// chips and the windows. It holds nodes and shows what the controller tells it; the rules are the table's.
#pragma once

#include <array>
#include <map>

#include "games/cards/blackjack/scene/dealer_figure.h"
#include "games/cards/blackjack/scene/hand_place.h"
#include "games/cards/common/table_spread.h"
#include "shared/table/chip_rack.h"
#include "shared/table/hold_to_remove.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/modal_window.h"

namespace casino::cards::blackjack {

/// Ours, smallest first; the piles also show a chip of 5, for half of a stake of 10.
inline constexpr std::array<double, 6> kChipValues{10, 50, 100, 500, 1000, 5000};

/// Where the chips of a hand fly at the end.
inline constexpr Vec2 kDealerChipsPos{400, 120};
inline constexpr Vec2 kPlayerChipsPos{190, 30};

/// The nodes of one of the two spots that take stakes: its button, its hold-to-remove, its light.
struct SpotNodes {
    Node& node;
    HoldToRemove& input;
    Node& highlight;
};

class BlackjackView : public Component {
public:
    explicit BlackjackView(Node& root);

    const RoomFrame frame;
    std::map<int, SpotNodes> spots;  ///< "spots/3" and "spots/9"
    /// Behind the dealer's cards, which fly over its arm.
    DealerFigure& dealer;
    Node& cardLayer;
    std::map<int, HandPlace*> places;  ///< 3, 4, 9, 10 and the dealer's 15
    Node& arrow;
    Node& winPanel;
    Label& winLabel;     ///< the panel's, which shows only a win
    Label& winAmtLabel;  ///< the top bar's: the round's win, 0 included, until the next chip
    ChipRack& chipRack;
    Button& dealButton;
    Button& clearButton;
    Button& rebetButton;
    Node& actionPanel;  ///< the tray under the hand's buttons, shown with them
    Button& hitButton;
    Button& standButton;
    Button& doubleButton;
    Button& splitButton;
    /// The question of insurance, one hand at a time: on the felt between the dealer's cards and the hands, so that
    /// the ace, both hands and the arrow over the hand it asks about stay in view.
    Node& insuranceWindow;
    Label& insuranceText;
    Button& insuranceYes;
    Button& insuranceNo;
    const TableChrome chrome;
    TableAlerts alerts;

    HandPlace& place(int position) { return *places.at(position); }
    /// The selected spot's circle glows.
    void select(int position);
    /// The four action buttons; the table has none for surrender.
    void showActions(bool hit, bool stand, bool doubles, bool split);
    void showArrow(std::optional<Vec2> over);
    /// Where the cards come from, and where they go when collected.
    Vec2 dealPos() const;
    Vec2 discardPos() const;

    void onUpdate(double) override;

private:
    Vec2 aimOf(DealerReach reach) const;

    TableSpread spread_;
    double printBleed_ = -1;
};

}  // namespace casino::cards::blackjack
