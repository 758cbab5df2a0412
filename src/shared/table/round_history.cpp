#include "shared/table/round_history.h"

#include <algorithm>

#include "platform/widgets/scroll_view.h"
#include "shared/ui/controls.h"

namespace casino {
namespace {

constexpr double kHeadingHeight = 28;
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

void RoundHistory::addRow(const std::vector<std::string>& cells) {
    rows_.insert(order_ == Order::NewestFirst ? rows_.begin() : rows_.end(), cells);
    if (node().isShown()) showRows();
}

void RoundHistory::onEnable() {
    showRows();
    content_.parent()->component<ScrollView>()->setValue(order_ == Order::NewestFirst ? 1 : 0);
}

// Laid out only while the window is open, so that a long visit costs the rounds nothing.
void RoundHistory::showRows() {
    emptyNote_.node().setActive(rows_.empty());
    // A cell may hold several lines; each row is as tall as its tallest.
    std::size_t lines = 0;
    for (const auto& row : rows_) {
        std::size_t tallest = 1;
        for (const std::string& cell : row)
            tallest = std::max(tallest, static_cast<std::size_t>(std::ranges::count(cell, '\n')) + 1);
        lines += tallest;
    }
    content_.rect.h = kCell.size * kCell.lineHeight * static_cast<double>(lines);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        std::string text;
        for (const auto& row : rows_) text += row.at(i) + "\n";
        columns_[i]->setText(text);
        columns_[i]->node().rect.h = content_.rect.h;
    }
}

RoundHistory& addRoundHistory(Node& parent, const std::vector<std::string>& headings, RoundHistory::Order order) {
    const ModalWindow window = addModalWindowAt(parent, "HistoryWindow", "Game History", kTableWindow);
    return window.node.attach<RoundHistory>(window, headings, order);
}

}  // namespace casino
