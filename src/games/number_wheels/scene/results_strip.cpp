/*
 * Keeps a row of the latest results, one painted node for each, above sockets that are drawn once
 * for the full row. A new result enters on the right, pushes out the oldest when the row is full,
 * and has the others placed anew. `cells_` and `outcomes_` are changed together, so an index means
 * the same round in both. All places come from the panel's width and the number of cells.
 */
#include "games/number_wheels/scene/results_strip.h"

#include "platform/widgets/label.h"
#include "shared/art/theme.h"

namespace casino::number_wheels {
namespace {

constexpr double kCellHeight = 36;
constexpr double kCellsTop = 29;
constexpr double kMargin = 8;

void addBonusBadge(Node& cell, const WheelGame& game, int bonus) {
    // The badge is 14 high around y = 40, so it runs from 33 to 47 and overlaps the foot of the
    // cell by 3.
    const Rect place = Rect::around({cell.rect.w / 2, kCellHeight + 4}, {24, 14});
    Node& badge = addArt(cell, "bonusTextBg", place, [area = Rect::ofSize(place.size())](Canvas& canvas) {
                      canvas.fill(Path::roundRect(area, 6), theme::goldPaint(area));
                  }).node();
    addLabel(badge, "textBonusResult", badge.bounds(), game.bonusText(bonus),
             {.size = 12, .color = theme::kInk, .lineHeight = 1});
}

}  // namespace

WheelResultsStrip::WheelResultsStrip(Node& panel, const GameArt& art) : Component(panel), art_(art) {
    Path sockets;
    for (std::size_t i = 0; i < cells(); ++i) sockets.add(Path::roundRect(cellPlace(i), kCellCorner));
    addArt(panel, "sockets", panel.bounds(),
           [sockets](Canvas& canvas) { canvas.fill(sockets, kBlack.withAlpha(0.22)); });
    const auto paintHighlight = [size = cellSize()](Canvas& canvas) {
        canvas.stroke(Path::roundRect(Rect::ofSize(size), kCellCorner), rgb(0x2BF06A), 5);
    };
    highlight_ = &addArt(panel, "newest", Rect::ofSize(cellSize()), paintHighlight, 3).node();
    highlight_->hide();
}

void WheelResultsStrip::UpdateHistoryBar(Outcome outcome) {
    // In a strip of 12 cells, the thirteenth result removes the first from the screen and from
    // both lists.
    if (cells_.size() == cells()) {
        cells_.front()->destroy();
        cells_.pop_front();
        outcomes_.pop_front();
    }
    const auto paint = [paintCell = art_.paintCell, outcome, size = cellSize()](Canvas& canvas) {
        paintCell(canvas, outcome.result, Rect::ofSize(size));
    };
    // The position is provisional; the loop below gives the cell its real place.
    Node& cell = addArt(node(), "Bet" + std::to_string(outcome.result), Rect::ofSize(cellSize()), paint).node();
    if (outcome.bonus > 0) addBonusBadge(cell, art_.game, outcome.bonus);
    cells_.push_back(&cell);
    outcomes_.push_back(outcome);
    // Every cell is placed again, since dropping the oldest moves the rest one index to the left.
    for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->rect = cellPlace(i);
    // Read only after the loop, when the new cell's place is final.
    highlight_->rect = cell.rect;
}

void WheelResultsStrip::resetPrevResultHighlight(bool lit) {
    // An empty strip has no newest cell, so a request to light it leaves the highlight off.
    highlight_->setActive(lit && !cells_.empty());
}

void WheelResultsStrip::CloseChildHistory() {
    for (Node* cell : cells_) cell->destroy();
    cells_.clear();
    outcomes_.clear();
    highlight_->hide();
}

Vec2 WheelResultsStrip::cellSize() const {
    // Twelve cells leave a gap of a ninth of their width; fewer grow up to 40 wide.
    const double step = (node().rect.w - 2 * kMargin) / static_cast<double>(cells());
    // On a panel 368 wide, 12 cells have a step of 29.3 and are about 26 wide; 6 cells have a step
    // of 58.7 and stop at 40.
    return {std::min(40.0, step * 0.886), kCellHeight};
}

Rect WheelResultsStrip::cellPlace(std::size_t index) const {
    const double step = (node().rect.w - 2 * kMargin) / static_cast<double>(cells());
    // The half step centres a cell in its share of the row: with a step of 44 the first centre is
    // at x = 30.
    return Rect::around({kMargin + (static_cast<double>(index) + 0.5) * step, kCellsTop + kCellHeight / 2}, cellSize());
}

}  // namespace casino::number_wheels
