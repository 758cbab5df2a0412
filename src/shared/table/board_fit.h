// How a table of spots and panels uses a screen wider than the stage: it widens about the stage's middle, up to a
// cap, so that the felt is not bare at its sides. The dice boards and bingo share it.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino {

/// A spot or a panel widens with the table; a die, a card or an icon only moves.
struct BoardFit {
    /// Past this a board of `kHalfBoard` stands still and the screen shows more felt.
    static constexpr double kMostStretch = 1.3;
    static constexpr double kMiddle = 400;
    /// From the middle to the far edge of a dice board's outer spots, on the stage.
    static constexpr double kHalfBoard = kMiddle - 8;

    double stretch = 1;

    /// The fit of a screen that shows `visibleWidth` stage units across, for a table that reaches `halfWidth` from the
    /// middle on the stage: 1 on the stage's own shape, and at the cap as far as a dice board reaches, so that the
    /// tables that share this stand as wide.
    static BoardFit forWidth(double visibleWidth, double halfWidth = kHalfBoard);

    double x(double stageX) const { return kMiddle + (stageX - kMiddle) * stretch; }
    /// Widened with the table.
    Rect fill(const Rect& place) const { return {x(place.x), place.y, place.w * stretch, place.h}; }
    /// At its place on the widened table, its size kept.
    Rect moved(const Rect& place) const { return place.moved({x(place.center().x) - place.center().x, 0}); }
};

}  // namespace casino
