#include "shared/table/board_fit.h"

#include <algorithm>

namespace casino {

BoardFit BoardFit::forWidth(double visibleWidth, double halfWidth) {
    const double most = std::max(1.0, kMostStretch * kHalfBoard / halfWidth);
    return {std::clamp((visibleWidth / 2 - 12) / halfWidth, 1.0, most)};
}

}  // namespace casino
