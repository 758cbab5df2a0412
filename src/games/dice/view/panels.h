// The dice tables' panels: the history window's columns, the rules window's payout labels and the strip of past
// results. Each shows what its game hands it and decides nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/label.h"
#include "shared/table/round_history.h"
#include "shared/ui/modal_window.h"

namespace casino::dice {

/// The history window: each round hands it one text for each column.
class GameHistory {
public:
    explicit GameHistory(RoundHistory& window) : window_(window) {}

    /// One row. Items past the last column are dropped (a log line); missing ones stay empty. A text that begins
    /// with a line break leaves an empty line above its row, as the sic bo history writes them.
    void UpdateHistory(const std::vector<std::string>& content);
    RoundHistory& window() const { return window_; }

private:
    RoundHistory& window_;
};

/// The rules window's payout labels, in the order of their names as text ("payout10" before "payout2").
class GameRules {
public:
    struct NamedLabel {
        std::string name;
        Label* label;
    };

    explicit GameRules(std::vector<NamedLabel> labels);

    /// Label i shows payout i times 10 with two decimals (8 shows "80.00"); payouts past the last label are dropped
    /// (a log line each) and the rest filled.
    void UpdatePayoutDetails(const std::vector<double>& payouts) const;
    const std::vector<NamedLabel>& labels() const { return labels_; }

private:
    std::vector<NamedLabel> labels_;
};

/// Columns of a room's last results, oldest at the top, each keeping its newest `kept`.
class PastResultsStrip {
public:
    PastResultsStrip(std::vector<Label*> columns, std::size_t kept = 8);

    /// One text for each column; a short row leaves the rest as they are.
    void Append(const std::vector<std::string>& row);
    const std::vector<std::string>& column(std::size_t index) const { return entries_.at(index); }
    void clear();

private:
    void show(std::size_t index);

    std::vector<Label*> columns_;
    std::size_t kept_;
    std::vector<std::vector<std::string>> entries_;
};

}  // namespace casino::dice
