#include "shared/table/board_fit.h"

#include <algorithm>

namespace casino {

BoardFit BoardFit::forWidth(double visibleWidth, double halfWidth) {
    // A dice board's outer spots keep a margin of 12 from the screen's edges.
    const double board = std::clamp((visibleWidth / 2 - 12) / kHalfBoard, 1.0, kMostStretch);
    // A table of another width goes with it from its own shape on the stage to a dice board's reach at the cap, and
    // so reaches no further than the board does between them.
    const double most = kMostStretch * kHalfBoard / halfWidth;
    return {1 + (board - 1) / (kMostStretch - 1) * (most - 1)};
}

}  // namespace casino
