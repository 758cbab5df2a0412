/*
 * Fits rows of any length to the fixed columns and labels of a table's panels. The strip of past
 * results keeps its own texts and rewrites a column's label from them after each change. Labels
 * are held as plain pointers, so they must outlive the panels.
 */
#include "games/dice/view/panels.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/log.h"
#include "shared/ui/amount_text.h"

namespace casino::dice {

void GameHistory::UpdateHistory(const std::vector<std::string>& content) {
    std::vector<std::string> row = content;
    if (row.size() > window_.columnCount())
        logDebug(fmt::format("A history row of {} for {} columns", row.size(), window_.columnCount()));
    // One resize both cuts and pads: with three columns, five texts become three, and two gain an
    // empty third.
    row.resize(window_.columnCount());
    window_.addRow(row);
}

GameRules::GameRules(std::vector<NamedLabel> labels) : labels_(std::move(labels)) {
    // Payouts are matched to labels by index alone, so this order decides which label shows which
    // payout.
    std::ranges::stable_sort(labels_, {}, &NamedLabel::name);
}

void GameRules::UpdatePayoutDetails(const std::vector<double>& payouts) const {
    for (std::size_t i = 0; i < payouts.size(); ++i) {
        if (i >= labels_.size()) {
            logDebug(fmt::format("No payout label for payout {}", i));
            continue;
        }
        labels_[i].label->setText(formatBalance(payouts[i] * 10));
    }
}

// The entries are sized from the member, already filled since it is declared first; the parameter
// has been moved from by then.
PastResultsStrip::PastResultsStrip(std::vector<Label*> columns, std::size_t kept)
    : columns_(std::move(columns)), kept_(kept), entries_(columns_.size()) {
    for (std::size_t i = 0; i < columns_.size(); ++i) show(i);
}

void PastResultsStrip::Append(const std::vector<std::string>& row) {
    for (std::size_t i = 0; i < row.size() && i < columns_.size(); ++i) {
        std::vector<std::string>& column = entries_[i];
        column.push_back(row[i]);
        // With 8 kept, a ninth entry pushes out the oldest.
        if (column.size() > kept_) column.erase(column.begin(), column.end() - static_cast<std::ptrdiff_t>(kept_));
        show(i);
    }
}

void PastResultsStrip::clear() {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        entries_[i].clear();
        show(i);
    }
}

void PastResultsStrip::show(std::size_t index) {
    std::string text;
    for (const std::string& entry : entries_[index]) text += (text.empty() ? "" : "\n") + entry;
    columns_[index]->setText(text);
}

}  // namespace casino::dice
