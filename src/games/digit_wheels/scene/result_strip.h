// The strip of the last results: a row a round, the oldest on top, in columns that each game names; and the
// headings of the history window, whose rows the controller writes through the shared `RoundHistory`.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/widgets/label.h"

namespace casino::digit_wheels {

/// Double chance: outer digit, inner digit, the two together, multiplier.
const std::vector<std::string>& doubleChanceStripColumns();
/// The triple wheel: units, last two digits, all three, multiplier.
const std::vector<std::string>& tripleWheelStripColumns();
/// The history window: round, result, play, won, hand id.
const std::vector<std::string>& digitHistoryHeadings();

class ResultStrip : public Component {
public:
    /// Double chance shows its oldest result on top, the triple wheel its newest.
    enum class Order { OldestOnTop, NewestOnTop };

    /// `node` holds the headings and `rows` rows under them.
    ResultStrip(Node& node, std::vector<std::string> columns, std::size_t rows = 5, Order order = Order::OldestOnTop);

    using Row = std::vector<std::string>;

    /// Once every row is used the oldest goes.
    void push(Row row);
    /// In place of all, oldest first; only the last rows that fit are kept.
    void setRows(const std::vector<Row>& rows);
    /// Oldest first, whatever the order on the screen.
    const std::deque<Row>& rows() const { return rows_; }
    /// Lights the newest row, or puts its light out.
    void lightNewest(bool lit);

private:
    void refresh();

    std::size_t screenRow(std::size_t index) const;

    std::size_t capacity_;
    Order order_;
    std::deque<Row> rows_;
    std::vector<std::vector<Label*>> cells_;  ///< by row, then column
    Node& newest_;
};

}  // namespace casino::digit_wheels
