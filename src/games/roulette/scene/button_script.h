// The hover of the outside bets: pointing at a colour or a parity lights the numbers that it covers.
#pragma once

#include "games/roulette/room.h"
#include "shared/board/bet_spot.h"
#include "shared/board/board_geometry.h"

namespace casino::roulette {

/// Its node lies over the board, and holds nothing but the lights.
class ButtonScript : public Component {
public:
    ButtonScript(Node& node, const BoardGeometry& board, SpotEvents& events);

private:
    void HoverEnter(Spot spot);
    void HoverExit() { node().destroyChildren(); }
    void showPressed(Spot spot);

    const BoardGeometry& board_;
};

}  // namespace casino::roulette
