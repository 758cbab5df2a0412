// The history window: one row of columns for each settled round of this visit.
#pragma once

#include <string>
#include <vector>

#include "shared/ui/modal_window.h"

namespace casino {

class RoundHistory : public Component {
public:
    enum class Order { OldestFirst, NewestFirst };

    RoundHistory(Node& node, const ModalWindow& window, const std::vector<std::string>& headings, Order order);

    ModalWindow window;

    /// One text for each heading; markup is obeyed.
    void addRow(const std::vector<std::string>& cells);
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    std::size_t columnCount() const { return columns_.size(); }
    /// The columns' widths in these proportions, in order, for a table whose texts differ much in length; they start
    /// alike. One share for each column.
    void setColumnShares(const std::vector<double>& shares);

private:
    void onEnable() override;
    void showRows();

    Order order_;
    Label& emptyNote_;
    Node& content_;
    std::vector<Label*> headings_;
    std::vector<Label*> columns_;
    std::vector<std::vector<std::string>> rows_;  ///< In the order shown.
};

/// Named "HistoryWindow"; `parent` must cover the stage.
RoundHistory& addRoundHistory(Node& parent, const std::vector<std::string>& headings,
                              RoundHistory::Order order = RoundHistory::Order::OldestFirst);

}  // namespace casino
