// The last results with their multipliers, the newest on the right.
#pragma once

#include <deque>

#include "games/number_wheels/art/game_art.h"
#include "platform/widgets/image.h"

namespace casino::number_wheels {

class WheelResultsStrip : public Component {
public:
    WheelResultsStrip(Node& panel, const GameArt& art);

    std::size_t cells() const { return art_.stripCells; }

    /// When all cells are in use, the oldest result goes.
    void UpdateHistoryBar(Outcome outcome);
    /// Lights or unlights the newest cell.
    void resetPrevResultHighlight(bool lit);
    /// Takes every cell away, and its light, so that the next result is the first again rather than one after a gap.
    void CloseChildHistory();
    const std::deque<Outcome>& outcomes() const { return outcomes_; }

private:
    Rect cellPlace(std::size_t index) const;
    Vec2 cellSize() const;

    const GameArt& art_;
    std::deque<Outcome> outcomes_;
    std::deque<Node*> cells_;
    Node* highlight_;
};

}  // namespace casino::number_wheels
