// The history window: one row of columns for each settled round of this visit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shared/ui/modal_window.h"

namespace casino {

/// A column whose cells show pictures in place of their text: those that `pictures` gives for a cell, side by side in
/// the middle of the column, each `size` large. A row is at least `lines` lines tall.
struct PictureColumn {
    std::function<std::vector<Sprite>(const std::string& cell)> pictures;
    Vec2 size;
    std::size_t lines = 1;
};

class RoundHistory : public Component {
public:
    enum class Order { OldestFirst, NewestFirst };
    /// How the rows stand apart in their columns, as the room writes them.
    enum class Spacing {
        Packed,        ///< each row right under the last
        BlankBetween,  ///< an empty line between rows
        BlankAround,   ///< an empty line above the first row and between rows
    };

    RoundHistory(Node& node, const ModalWindow& window, const std::vector<std::string>& headings, Order order);

    ModalWindow window;

    /// One text for each heading; markup is obeyed. A cell of fewer lines than its row's tallest is as tall.
    void addRow(const std::vector<std::string>& cells);
    /// The column's cells are shown as pictures from now on; `rows` still holds their texts.
    void showAsPictures(std::size_t column, PictureColumn pictures);
    const std::vector<std::vector<std::string>>& rows() const { return rows_; }
    std::size_t columnCount() const { return columns_.size(); }
    /// The columns' widths in these proportions, in order, for a table whose texts differ much in length; they start
    /// alike. One share for each column.
    void setColumnShares(const std::vector<double>& shares);
    void setSpacing(Spacing spacing);
    Spacing spacing() const { return spacing_; }

private:
    void onEnable() override;
    void showRows();
    /// The empty lines above row `index`.
    std::size_t gapAbove(std::size_t index) const;

    Order order_;
    Spacing spacing_ = Spacing::Packed;
    Label& emptyNote_;
    Node& content_;
    std::vector<Label*> headings_;
    std::vector<Label*> columns_;
    std::map<std::size_t, PictureColumn> pictureColumns_;
    std::vector<std::vector<std::string>> rows_;  ///< In the order shown.
};

/// Named "HistoryWindow"; `parent` must cover the stage.
RoundHistory& addRoundHistory(Node& parent, const std::vector<std::string>& headings,
                              RoundHistory::Order order = RoundHistory::Order::OldestFirst);

}  // namespace casino
