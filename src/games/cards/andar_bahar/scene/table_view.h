// The andar bahar table: the house card above two rows, Andar and Bahar, each a spot that takes chips and a row that
// the dealt cards fly to; on the right the last results, the clock and the win. It decides nothing: the controller
// redraws it from the seat each frame, and the dealer moves its cards.
#pragma once

#include <array>

#include "games/cards/andar_bahar/rules/messages.h"
#include "games/cards/common/table_spread.h"
#include "shared/table/button_row.h"
#include "shared/table/chip_rack.h"
#include "shared/table/chip_stack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/timer/countdown_ring.h"
#include "shared/ui/modal_window.h"

namespace casino::cards::andar_bahar {

/// A row's cards lie this far apart on the stage, and at most this far apart on a wider screen.
inline constexpr double kRowStep = 20;
inline constexpr double kMostRowStep = 34;

/// One side's spot: the button that takes chips, the pile on it and the row its cards go to.
struct SideView {
    Button& spot;  ///< "spots/1/<side>"
    ChipStack& chips;
    Label& stake;
    Node& cardRow;  ///< The first card's place; the others follow to its right.
};

/// On a cell of the past results, the two parts that show its entry; the view fills them.
class AndarBaharResult : public Component {
public:
    AndarBaharResult(Node& node, Image& card, Label& tag) : Component(node), CardImage(card), AndarOrBaharTag(tag) {}

    Image& CardImage;
    Label& AndarOrBaharTag;  ///< "A" or "B"
};

/// One cell of the past results: the house card and the side that won.
struct PastCell {
    Node& cell;
    Node& card;
    Label& side;
};

class AndarBaharView : public Component {
public:
    explicit AndarBaharView(Node& root);

    const RoomFrame frame;
    Node& houseCardPlace;
    /// Element 0 Andar, 1 Bahar, as the sides are numbered.
    std::array<SideView, 2> sides;
    Node& cardLayer;  ///< Over the rows, under the blocker: the dealt cards and the house card.
    Node& RaycastBlocker;
    Node& stripPanel;
    std::vector<PastCell> pastCells;
    CountdownRing clock;
    Label& winLabel;
    ChipRack& chipRack;
    ButtonRow buttons;
    const TableChrome chrome;

    SideView& side(Side side) { return sides[static_cast<std::size_t>(side)]; }
    /// The entries of the past results, newest first, up to the first that cannot be read; the cells from there on
    /// are empty.
    void showPastResults(const std::vector<std::string>& newestFirst);
    /// How far apart a row's cards lie: wider rows show more of each.
    double rowStep() const;

    void onUpdate(double) override;

private:
    void layOut(double spread);

    TableSpread spread_;
};

}  // namespace casino::cards::andar_bahar
