// How the screen checks compare boxes in screen pixels, and how they name them.
#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/core/geometry.h"

namespace casino::screen_boxes {

/// Pixels that rounding may give away.
inline constexpr double kSlack = 1;

inline bool overlaps(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.w > kSlack && common.h > kSlack;
}

inline bool holds(const Rect& outer, const Rect& inner) {
    const Rect loose = outer.inset(-kSlack);
    return inner.x >= loose.x && inner.y >= loose.y && inner.right() <= loose.right() &&
           inner.bottom() <= loose.bottom();
}

inline std::string box(const Rect& rect) {
    return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", rect.x, rect.y, rect.w, rect.h);
}

}  // namespace casino::screen_boxes
