// What a dice room tells the screen kit of its bet spots, one row each, and how its spots pile their chips. The view
// builds a node `spots/<bettype>/<betpos>` for every row; the board keeps the stakes under the same bet type and
// position.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "shared/table/board_fit.h"

namespace casino::dice {

enum class SpotShape {
    Box,    ///< the whole rectangle takes clicks
    Round,  ///< only the circle within it
};

struct BoardSpot;
/// Paints a spot over `area` (its own size, from 0,0).
using SpotPainter = std::function<void(Canvas& canvas, const Rect& area, const BoardSpot& spot)>;

struct BoardSpot {
    int betType = 0;
    int betPos = 0;
    std::string betName;  ///< the bet type's name, which the limit texts quote ("STRAIGHT", "SUM")
    Rect place;           ///< on the table, in stage units
    SpotShape shape = SpotShape::Box;
    std::string label;         ///< printed on the spot, for the kit's plain painter
    std::string note;          ///< a smaller second line
    SpotPainter paint;         ///< none: the kit's plain spot with the label and note
    bool showsPayout = false;  ///< "PAY x" and the payout, along the spot's foot, once the payout is known
    /// Where the pile and its stake's tag stand on a spot of `size` (its own units, from 0,0), clear of what the spot
    /// says; none: in the middle, above the "PAY x" line. The painter keeps the same place free.
    std::function<Rect(Vec2 size)> stakeRoom;

    /// "spots/1/3"
    std::string path() const { return "spots/" + std::to_string(betType) + "/" + std::to_string(betPos); }
};

using SpotTable = std::vector<BoardSpot>;

/// How a spot shows its stake.
struct PileRules {
    /// The values a pile is made of, ascending: the fixed table, or (sic bo) the rack's own chips.
    std::vector<double> values{1, 2, 5, 10, 50, 100, 500, 1000, 3000};
    /// Units from one chip up to the next; 0 presses a tall pile together.
    double rise = 0;
    /// A pile of chips; otherwise one chip for the whole stake.
    bool multipleChips = true;
    /// The one chip writes the stake on itself; otherwise it is the picture of a chip of that value.
    bool totalOnSingleChip = true;
    /// The second change of any one spot's stake turns piles on for every spot, for good.
    bool secondChangeStacks = false;
};

}  // namespace casino::dice
