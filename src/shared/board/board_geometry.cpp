/*
 * Works out the place of every bet spot from the board's size and its `NumberGrid`. The
 * constructor fixes the widths and heights of cells and boxes, and all else is derived from those
 * on request. `areaOf` picks a rule by bet type: boxes have a slot of their own, while inside bets
 * are placed from the united cells of the numbers they cover. `chipPlaceOf` and `pileRiseOf` build
 * on that area, and `spots` gives the order in which to stack the areas.
 */
#include "shared/board/board_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace casino {
namespace {

/// Across a line that takes a bet: wide enough for a finger, and still most of each cell is the number's.
constexpr Vec2 kLineReach{22, 18};
constexpr double kWidestZero = 76;

bool isZero(int number) {
    return number == 0 || number == kDoubleZero;
}

// Small areas go above the larger ones they overlap: a corner lies over the ends of splits, and a
// split over the cells. A ZERO bet on two numbers counts as a split.
int layerOf(Spot spot, const Numbers& numbers) {
    switch (spot.type) {
        case BetType::SPLIT:
        case BetType::STREET: return 1;
        case BetType::CORNER:
        case BetType::LINE: return 2;
        case BetType::ZERO: return numbers.size() == 2 ? 1 : 2;
        default: return 0;
    }
}

}  // namespace

// The layout is kept by pointer and must outlive this object; it needs at least one street. The
// zeros and the column boxes take equal widths at either side. For 800 by 300 and twelve streets,
// that is about 51 for the zeros, cells of 58 by 66, and 51 for each outside row. Each member uses
// the ones before it, so their order in the class matters.
BoardGeometry::BoardGeometry(const NumberGrid& layout, Vec2 size)
    : layout_(&layout),
      zeroWidth_(std::min(kWidestZero, size.x / (layout.streets + 2) * 0.9)),
      cell_{(size.x - 2 * zeroWidth_) / layout.streets, size.y * 0.22},
      outsideHeight_((size.y - 3 * cell_.y) / 2) {}

double BoardGeometry::scale() const {
    // The tighter side decides: a cell of 58 by 66 gives about 1.05 from its width, not 1.5 from
    // its height.
    return std::clamp(std::min(cell_.x / 55, cell_.y / 44), 1.0, 1.4);
}

Rect BoardGeometry::cellOf(int number) const {
    if (isZero(number)) {
        const double height = grid().h / (layout_->hasPocket(kDoubleZero) ? 2 : 1);
        return {0, number == 0 ? grid().h - height : 0, zeroWidth_, height};
    }
    const int street = (number - 1) / 3;
    // Numbers climb within a street: 17 is in street 5 and row 1, the middle one, while 1 is at
    // the bottom and 3 on top.
    const int row = 2 - (number - 1) % 3;
    return {zeroWidth_ + street * cell_.x, row * cell_.y, cell_.x, cell_.y};
}

Rect BoardGeometry::areaOf(Spot spot) const {
    const Numbers& numbers = layout_->getnos(spot);
    switch (spot.type) {
        case BetType::STRAIGHT: return cellOf(spot.pos);
        case BetType::COLUMN: return {grid().right(), cellOf(spot.pos).y, zeroWidth_, cell_.y};
        case BetType::DOZEN: return outside(0, spot.pos - 1, 3);
        case BetType::OTHER: return outsideSpot(spot.pos);
        case BetType::ZERO: return besideZero(numbers);
        default: return between(numbers);
    }
}

Vec2 BoardGeometry::chipPlaceOf(Spot spot) const {
    const Rect area = areaOf(spot);
    if (spot.type == BetType::ZERO && isCrowded(layout_->getnos(spot))) {
        // Bets on two numbers go left and those on three go right, which makes the zigzag.
        return area.center() + Vec2{layout_->getnos(spot).size() == 2 ? -13.0 : 9.0, 0};
    }
    const bool isBox = spot.type == BetType::OTHER || spot.type == BetType::DOZEN;
    if (!isBox || area.w < 105 * scale()) return area.center();
    // At scale 1 a box 150 wide moves its chips by 44, and one 105 wide by 35.5, which keeps them
    // 17 from the right edge.
    return area.center() + Vec2{std::min(44 * scale(), area.w / 2 - 17 * scale()), 0};
}

std::array<double, 6> BoardGeometry::rowLines() const {
    return {0, cell_.y, 2 * cell_.y, grid().h, grid().h + outsideHeight_, grid().h + 2 * outsideHeight_};
}

double BoardGeometry::pileRiseOf(Spot spot) const {
    const double y = chipPlaceOf(spot).y;
    // With cells 66 high, the split of 1 and 2 lies at 132, on a row line, and gives 0; that of 1
    // and 4 lies at 165 and gives -1. The tolerance takes up rounding.
    return std::ranges::any_of(rowLines(), [y](double line) { return std::abs(line - y) < 1; }) ? 0 : -1;
}

std::vector<Spot> BoardGeometry::spots() const {
    std::vector<Spot> spots;
    for (const auto& entry : layout_->coverage) spots.push_back(entry.first);
    std::ranges::stable_sort(spots, {}, [&](Spot spot) { return layerOf(spot, layout_->getnos(spot)); });
    return spots;
}

Rect BoardGeometry::outside(int row, int slot, int slots) const {
    const double width = grid().w / slots;
    return {zeroWidth_ + slot * width, grid().h + row * outsideHeight_, width, outsideHeight_};
}

Rect BoardGeometry::outsideSpot(int pos) const {
    const Numbers& order = layout_->outsideRow;
    // `pos` must be in `outsideRow`; otherwise the search ends one slot past the last.
    return outside(1, static_cast<int>(std::ranges::find(order, pos) - order.begin()), static_cast<int>(order.size()));
}

/// On the line or the corner between the cells; a bet on whole streets lies on the grid's lower edge.
Rect BoardGeometry::between(const Numbers& numbers) const {
    Rect cells;
    for (int number : numbers) cells = cells.united(cellOf(number));
    // Half cells in these limits keep rounding out of the choice. A corner is two cells wide and
    // high, so it gets the small reach both ways; a street is one wide and three high, so it keeps
    // the cell's width and moves to the lower edge.
    const bool wide = cells.w > 1.5 * cell_.x;
    const bool high = cells.h > 1.5 * cell_.y;
    const bool wholeStreets = cells.h > 2.5 * cell_.y;
    return Rect::around({cells.center().x, wholeStreets ? cells.bottom() : cells.center().y},
                        {wide ? kLineReach.x * scale() : cell_.x, high ? kLineReach.y * scale() : cell_.y});
}

/// With two zeros, the edge of the 2 carries five bets side by side. Their chips lie in a zigzag, to stay readable.
bool BoardGeometry::isCrowded(const Numbers& numbers) const {
    // Ask this of ZERO spots only, as a plain split with the 2 would pass as well.
    return layout_->hasPocket(kDoubleZero) && numbers.size() <= 3 && std::ranges::count(numbers, 2) > 0;
}

/// On the edge between the zeros and the first street, level with the numbers it shares with them.
Rect BoardGeometry::besideZero(const Numbers& numbers) const {
    Rect cells;
    for (int number : numbers) {
        if (!isZero(number)) cells = cells.united(cellOf(number));
    }
    // A bet on the zeros alone has no cell to go by. It takes the left half of the line between
    // them, which leaves the right end to the bets at the grid's edge.
    if (cells.empty()) return Rect::around({zeroWidth_ / 4, grid().h / 2}, {zeroWidth_ / 2, kLineReach.y + 6});
    if (cells.h > 2.5 * cell_.y) return Rect::around({zeroWidth_, grid().h}, kLineReach * scale());

    if (!isCrowded(numbers))
        return Rect::around({zeroWidth_, cells.center().y},
                            Vec2{kLineReach.x, kLineReach.y + (numbers.size() == 2 ? 8 : 0)} * scale());
    const double step = cell_.y * 0.29;
    // 1 with the 0, -1 with the 00, and 0 with both. A bet that also covers the 1 or the 3 goes
    // two steps out, so the five lie at -2, -1, 0, 1 and 2 steps from the middle of the 2.
    const auto towardsZero = std::ranges::count(numbers, 0) - std::ranges::count(numbers, kDoubleZero);
    const double steps = static_cast<double>(towardsZero) * (cells.h > 1.5 * cell_.y ? 2 : 1);
    return Rect::around({zeroWidth_, grid().h / 2 + steps * step}, {kLineReach.x + 6, step});
}

}  // namespace casino
