/*
 * Tries the column counts that divide `count` and centres a disc in each cell of the best grid.
 */
#include "shared/ui/disc_grid.h"

#include <algorithm>

namespace casino {

std::vector<Rect> discGrid(const Rect& area, std::size_t count, double largest, double fill) {
    const auto cellWith = [&](std::size_t across) {
        const std::size_t rows = (count + across - 1) / across;
        return Vec2{area.w / static_cast<double>(across), area.h / static_cast<double>(rows)};
    };
    const auto sizeWith = [&](std::size_t across) { return std::min(cellWith(across).x, cellWith(across).y); };
    std::size_t columns = 1;
    for (std::size_t across = 2; across <= count; ++across) {
        // Six discs in 300 by 100 get 16.7, 33.3, 50 and 50 for 1, 2, 3 and 6 columns; the strict
        // comparison keeps 3 on the tie. A prime count can only stand in one row or one column.
        if (count % across == 0 && sizeWith(across) > sizeWith(columns)) columns = across;
    }
    const Vec2 cell = cellWith(columns);
    const double size = std::min(largest, sizeWith(columns) * fill);
    std::vector<Rect> places;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t row = i / columns;
        const std::size_t column = i % columns;
        const Vec2 middle{(static_cast<double>(column) + 0.5) * cell.x, (static_cast<double>(row) + 0.5) * cell.y};
        places.push_back(Rect::around(area.origin() + middle, {size, size}));
    }
    return places;
}

}  // namespace casino
