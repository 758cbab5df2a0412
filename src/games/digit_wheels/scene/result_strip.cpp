/*
 * Keeps the latest results oldest first in a deque and writes them into a grid of labels built
 * once in the constructor. A change of rows goes through `refresh`, which rewrites the whole grid,
 * and `screenRow` alone turns a place in the deque into a row on the screen. The light is a
 * separate node moved to the newest row, and its active state is what remembers whether it is on.
 */
#include "games/digit_wheels/scene/result_strip.h"

#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

constexpr double kHeadingHeight = 20;
constexpr double kMargin = 6;

}  // namespace

const std::vector<std::string>& doubleChanceStripColumns() {
    static const std::vector<std::string> columns{"OUTER", "INNER", "RESULT", "BONUS"};
    return columns;
}

const std::vector<std::string>& tripleWheelStripColumns() {
    static const std::vector<std::string> columns{"SINGLE", "DOUBLE", "TRIPLE", "BONUS"};
    return columns;
}

const std::vector<std::string>& digitHistoryHeadings() {
    static const std::vector<std::string> headings{"ROUND", "RESULT", "PLAY", "WON", "HAND ID"};
    return headings;
}

ResultStrip::ResultStrip(Node& node, std::vector<std::string> columns, std::size_t rows, Order order)
    : Component(node), capacity_(rows), order_(order), newest_(node.add("newest", {})) {
    // Both counts must be above zero, as they divide the space. A node of 218 by 152 with four
    // columns and five rows gives cells of (218 - 12) / 4 = 51.5 by (152 - 20 - 12) / 5 = 24.
    const double width = (node.rect.w - 2 * kMargin) / static_cast<double>(columns.size());
    const double height = (node.rect.h - kHeadingHeight - 2 * kMargin) / static_cast<double>(rows);
    newest_.rect = {kMargin, kMargin + kHeadingHeight, node.rect.w - 2 * kMargin, height};
    newest_.attach<Image>(makeSprite(newest_.rect.size(), [size = newest_.rect.size()](Canvas& canvas) {
        const Rect area = Rect::ofSize(size).inset(1);
        canvas.fill(Path::roundRect(area, 4), rgb(0x2BF06A).withAlpha(0.16));
        canvas.stroke(Path::roundRect(area, 4), rgb(0x2BF06A), 1.6);
    }));
    newest_.hide();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        addLabel(node, "heading", {kMargin + width * static_cast<double>(c), kMargin, width, kHeadingHeight},
                 columns[c], theme::kCaption);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        auto& row = cells_.emplace_back();
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Rect place{kMargin + width * static_cast<double>(c),
                             kMargin + kHeadingHeight + height * static_cast<double>(r), width, height};
            row.push_back(&addLabel(
                node, "cell", place, "",
                {.size = 16, .color = c + 1 == columns.size() ? theme::kGoldLight : theme::kIvory, .markup = false}));
        }
    }
}

void ResultStrip::push(Row row) {
    rows_.push_back(std::move(row));
    while (rows_.size() > capacity_) rows_.pop_front();
    refresh();
}

void ResultStrip::setRows(const std::vector<Row>& rows) {
    // Eight rows given to a strip of five keep those at index 3 to 7.
    rows_.assign(rows.size() > capacity_ ? rows.end() - static_cast<std::ptrdiff_t>(capacity_) : rows.begin(),
                 rows.end());
    refresh();
}

void ResultStrip::lightNewest(bool lit) {
    // With no rows, `size() - 1` below would wrap round to a huge index.
    if (rows_.empty()) lit = false;
    if (lit) {
        newest_.rect.y = cells_.at(screenRow(rows_.size() - 1)).front()->node().rect.y;
    }
    newest_.setActive(lit);
}

void ResultStrip::refresh() {
    // The cells are emptied first, because fewer or shorter rows than before would leave old text
    // standing.
    for (auto& row : cells_) {
        for (Label* cell : row) cell->setText("");
    }
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        auto& row = cells_.at(screenRow(r));
        for (std::size_t c = 0; c < std::min(row.size(), rows_[r].size()); ++c) row[c]->setText(rows_[r][c]);
    }
    // The newest row may now stand elsewhere, or be gone, so a lit marker is placed again or put
    // out.
    if (newest_.isActive()) lightNewest(true);
}

/// Where the result at `index`, counted from the oldest, stands.
std::size_t ResultStrip::screenRow(std::size_t index) const {
    // With three results and the newest on top, index 2 goes to row 0 and index 0 to row 2.
    // `index` must be below `rows_.size()`.
    return order_ == Order::OldestOnTop ? index : rows_.size() - 1 - index;
}

}  // namespace casino::digit_wheels
