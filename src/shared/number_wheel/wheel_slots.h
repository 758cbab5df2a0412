// What the number wheel knows of a game: its slots, and how each one looks.
#pragma once

#include <span>

#include "platform/graphics/canvas.h"

namespace casino {

struct WheelSlots {
    std::span<const int> order;  ///< the results, clockwise from the one at the top
    Color (*color)(int result);
    /// Paints a slot's mark as it stands at the top of a wheel that is centred on 0,0.
    void (*paintMark)(Canvas& canvas, int result, double radius);

    int count() const { return static_cast<int>(order.size()); }
};

}  // namespace casino
