#include "shared/table/board_fit.h"

#include <algorithm>

namespace casino {

BoardFit BoardFit::forWidth(double visibleWidth) {
    // A board's outer spots keep a margin of 12 from the screen's edges.
    constexpr double kHalfBoard = kMiddle - 8;
    return {std::clamp((visibleWidth / 2 - 12) / kHalfBoard, 1.0, kMostStretch)};
}

}  // namespace casino
