// One bet spot on the screen: its picture, its hover glow, its "PAY x" line, its chip pile with the stake's tag and
// its light when the result makes it a winner. It reports the player's hand and keeps no stake: the board tells it the
// total.
#pragma once

#include <optional>

#include "games/dice/view/spot_table.h"
#include "platform/core/signal.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "shared/table/chip_stack.h"

namespace casino::dice {

/// The board-wide state of the piles: whether they are on, which the sic bo board may turn on once.
struct PileState {
    PileRules rules;
    bool multipleChips = rules.multipleChips;
};

class BetSpotView : public Component {
public:
    /// `node` is the spot's, at its place.
    BetSpotView(Node& node, BoardSpot spot, PileState& piles);

    const BoardSpot& spot() const { return spot_; }
    Button& button;

    /// A click; `held` after a touch of half a second or more, which removes.
    Signal<bool> clicked;
    Signal<> rightClicked;
    /// The pointer has come over the spot (true) or left it.
    Signal<bool> hovered;

    /// The spot's stake, after every change; the pile is redrawn.
    void setTotal(double total);
    double total() const { return total_; }
    /// The chips the pile shows, bottom up; empty for a single chip.
    const std::vector<double>& pile() const { return pile_.chips(); }
    /// Shows "PAY " and the payout, where the spot has the line.
    void setPayout(double payout);
    /// Lit in `color` until `unlight`.
    void light(Color color);
    void unlight();
    std::optional<Color> lit() const { return lit_; }

private:
    BoardSpot spot_;
    PileState& piles_;
    Node& glow_;
    Node& picture_;
    Node& hover_;
    Node& frame_;
    Label* payout_ = nullptr;
    ChipStack& pile_;
    Node& single_;
    Node& tag_;
    Label& tagText_;
    double total_ = 0;
    int changes_ = 0;
    std::optional<Color> lit_;
};

/// Adds the node `spots/<bettype>/<betpos>` under `table` (`spots` and the type's node are made on first use).
BetSpotView& addBetSpot(Node& table, const BoardSpot& spot, PileState& piles);

/// The kit's plain spot: a panel of ink with a gold edge, the label and the note.
void paintPlainSpot(Canvas& canvas, const Rect& area, const BoardSpot& spot);

}  // namespace casino::dice
