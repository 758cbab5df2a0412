// Where each bet spot lies on the cloth.
#pragma once

#include <array>
#include <vector>

#include "platform/core/geometry.h"
#include "shared/board/number_grid.h"

namespace casino {

/// In the board's own units: the zeros on the left, then the grid with its highest row on top, and below it the dozens
/// and the lower row of outside spots.
class BoardGeometry {
public:
    BoardGeometry(const NumberGrid& layout, Vec2 size);

    const NumberGrid& layout() const { return *layout_; }
    /// Of the print, the chips and the lines' reach: above 1 where few numbers leave room for large cells.
    double scale() const;

    /// What takes the spot's clicks.
    Rect areaOf(Spot spot) const;
    /// Where its chips lie: in the middle, or in a wide box beside the caption.
    Vec2 chipPlaceOf(Spot spot) const;
    Rect cellOf(int number) const;
    /// How far a pile of chips on the spot may rise above its lowest chip (`ChipStack::mostRise`): not at all on a line
    /// between rows, where the print of the row above lies close; below 0, as far as the pile likes.
    double pileRiseOf(Spot spot) const;

    /// Every spot, those that lie on top of others last.
    std::vector<Spot> spots() const;

private:
    /// The lines across the board, from the top: the grid's rows, then the two rows of boxes below it.
    std::array<double, 6> rowLines() const;
    Rect grid() const { return {zeroWidth_, 0, cell_.x * layout_->streets, cell_.y * 3}; }
    /// A slot of one of the two rows below the grid.
    Rect outside(int row, int slot, int slots) const;
    Rect outsideSpot(int pos) const;
    Rect between(const Numbers& numbers) const;
    bool isCrowded(const Numbers& numbers) const;
    Rect besideZero(const Numbers& numbers) const;

    const NumberGrid* layout_;
    double zeroWidth_;
    Vec2 cell_;
    double outsideHeight_;
};

}  // namespace casino
