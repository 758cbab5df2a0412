// Where a row of result discs stands in a panel.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/geometry.h"

namespace casino {

/// The grid of `area` in which `count` discs come out largest, in reading order: the columns divide `count`, and
/// each disc takes `fill` of its cell, at most `largest` across.
std::vector<Rect> discGrid(const Rect& area, std::size_t count, double largest, double fill);

}  // namespace casino
