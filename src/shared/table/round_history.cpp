/*
 * Shows the rounds as one tall label for each column, not a node for each row, in a scroll view
 * under fixed headings. Rows are kept as text in display order. While the window is shown, a new
 * row, spacing or picture column rebuilds the list through showRows; otherwise onEnable does so on
 * opening. showRows first finds each row's height in lines, then fills each column against those
 * heights, so that text and pictures stay level across a row.
 */
#include "shared/table/round_history.h"

#include <algorithm>

#include "platform/widgets/image.h"
#include "platform/widgets/scroll_view.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr double kHeadingHeight = 28;
// Rows line up across columns only because each label starts at the top with the same line height;
// shrinking one column's text would put its rows out of step with the others.
constexpr TextStyle kCell{.size = 15,
                          .weight = Weight::SemiBold,
                          .color = theme::kIvory,
                          .valign = VAlign::Top,
                          .shrink = false,
                          .lineHeight = 2};

Node& addList(Node& body) {
    return body.add("rows", {0, kHeadingHeight, body.rect.w, body.rect.h - kHeadingHeight})
        .attach<ScrollView>()
        .content();
}

}  // namespace

RoundHistory::RoundHistory(Node& node, const ModalWindow& window, const std::vector<std::string>& headings, Order order)
    : Component(node),
      window(window),
      order_(order),
      emptyNote_(addLabel(window.body, "empty", window.body.bounds(), "No rounds played yet",
                          {.size = 15, .weight = Weight::Regular, .color = theme::kMuted})),
      content_(addList(window.body)) {
    Rect column{0, 0, window.body.rect.w / static_cast<double>(headings.size()), kHeadingHeight - 8};
    for (const std::string& heading : headings) {
        headings_.push_back(&addLabel(window.body, "heading", column, heading, theme::kCaption));
        columns_.push_back(&addLabel(content_, heading, column, "", kCell));
        column.x += column.w;
    }
}

void RoundHistory::setColumnShares(const std::vector<double>& shares) {
    if (shares.size() != columns_.size()) return;
    double whole = 0;
    for (const double share : shares) whole += share;
    // A sum that is zero, negative or not a number leaves the widths as they were. Shares 1, 2, 1
    // in a body 400 wide give widths 100, 200, 100 at x = 0, 100, 300.
    if (!(whole > 0)) return;
    double x = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const double width = window.body.rect.w * shares[i] / whole;
        for (Label* label : {headings_[i], columns_[i]}) {
            label->node().rect.x = x;
            label->node().rect.w = width;
        }
        x += width;
    }
}

void RoundHistory::setSpacing(Spacing spacing) {
    spacing_ = spacing;
    if (node().isShown()) showRows();
}

std::size_t RoundHistory::gapAbove(std::size_t index) const {
    if (spacing_ == Spacing::Packed) return 0;
    return index > 0 || spacing_ == Spacing::BlankAround ? 1 : 0;
}

// Needs a cell for each heading: showRows reads them with at(), which throws on a short row, and
// does so only once the window is shown.
void RoundHistory::addRow(const std::vector<std::string>& cells) {
    rows_.insert(order_ == Order::NewestFirst ? rows_.begin() : rows_.end(), cells);
    if (node().isShown()) showRows();
}

void RoundHistory::showAsPictures(std::size_t column, PictureColumn pictures) {
    pictureColumns_.insert_or_assign(column, std::move(pictures));
    if (node().isShown()) showRows();
}

void RoundHistory::onEnable() {
    showRows();
    // Set after showRows, which gives the content its height, and only on opening, so a row added
    // meanwhile does not move the scroll from here.
    content_.parent()->component<ScrollView>()->setValue(order_ == Order::NewestFirst ? 1 : 0);
}

// Laid out only while the window is open, so that a long visit costs the rounds nothing.
void RoundHistory::showRows() {
    emptyNote_.node().setActive(rows_.empty());
    const auto linesOf = [](const std::string& cell) {
        return static_cast<std::size_t>(std::ranges::count(cell, '\n')) + 1;
    };
    // A cell may hold several lines, and a picture take more; each row is as tall as its tallest.
    std::vector<std::size_t> heights;
    std::size_t lines = 0;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        std::size_t tallest = 1;
        for (std::size_t i = 0; i < rows_[r].size(); ++i) {
            const auto pictures = pictureColumns_.find(i);
            // A picture column counts its own `lines`, not the line breaks of the text it
            // replaces.
            tallest =
                std::max(tallest, pictures == pictureColumns_.end() ? linesOf(rows_[r][i]) : pictures->second.lines);
        }
        heights.push_back(tallest);
        lines += gapAbove(r) + tallest;
    }
    // 15 * 2 = 30 for each line: rows of one and three lines with BlankBetween take 1 + 1 + 3 = 5
    // lines, so 150.
    const double lineHeight = kCell.size * kCell.lineHeight;
    content_.rect.h = lineHeight * static_cast<double>(lines);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        Label& label = *columns_[i];
        label.node().rect.h = content_.rect.h;
        const auto pictures = pictureColumns_.find(i);
        if (pictures == pictureColumns_.end()) {
            std::string text;
            for (std::size_t r = 0; r < rows_.size(); ++r) {
                const std::string& cell = rows_[r].at(i);
                // Pads the cell to its row's height, plus the break that starts the next row: one
                // line in a row of three is followed by 3 breaks. The min keeps the unsigned
                // subtraction from wrapping.
                text += std::string(gapAbove(r), '\n') + cell +
                        std::string(heights[r] - std::min(heights[r], linesOf(cell)) + 1, '\n');
            }
            label.setText(text);
            continue;
        }
        label.setText("");
        // Drawn anew each time the window shows its rows, which is only while it is open.
        const std::string name = label.node().name + "Pictures";
        // Found by a name made from the label's, so picture columns need different headings, or
        // one would remove the other's pictures.
        if (Node* old = content_.find(name)) old->destroy();
        Node& column = content_.add(name, label.node().rect);
        const Vec2 size = pictures->second.size;
        double top = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            top += lineHeight * static_cast<double>(gapAbove(r));
            const std::vector<Sprite> sprites = pictures->second.pictures(rows_[r].at(i));
            const double gap = size.x / 8;
            // One gap fewer than pictures: three of width 40 take 3 * 45 - 5 = 130, and start at
            // 35 in a column 200 wide.
            const double width = static_cast<double>(sprites.size()) * (size.x + gap) - gap;
            Vec2 at{(column.rect.w - width) / 2, top + (lineHeight * static_cast<double>(heights[r]) - size.y) / 2};
            for (const Sprite& sprite : sprites) {
                addImage(column, "picture", {at.x, at.y, size.x, size.y}, sprite);
                at.x += size.x + gap;
            }
            top += lineHeight * static_cast<double>(heights[r]);
        }
    }
}

RoundHistory& addRoundHistory(Node& parent, const std::vector<std::string>& headings, RoundHistory::Order order) {
    const ModalWindow window = addModalWindowAt(parent, "HistoryWindow", "Game History", kTableWindow);
    return window.node.attach<RoundHistory>(window, headings, order);
}

}  // namespace casino
