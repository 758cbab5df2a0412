// The betting board: its spots, the chips on them and the marker of the winning number.
#pragma once

#include "games/roulette/room.h"
#include "shared/board/bet_spot.h"
#include "shared/board/board_geometry.h"

namespace casino::roulette {

class RouletteBoardView : public Component {
public:
    RouletteBoardView(Node& node, const RouletteRoom& room, SpotEvents& events);

    /// Draws the board anew for that place. It is empty until this has been called.
    void layOut(const Rect& rect);
    void show(const std::vector<BetRecord>& bets, bool chipsVisible, std::optional<int> marker);

private:
    void onUpdate(double frameTime) override;
    void showChips(const std::vector<BetRecord>& bets);
    void showMarker(std::optional<int> number);

    const RouletteRoom& room_;
    SpotEvents& events_;
    BoardGeometry geometry_;
    Node& cloth_;
    Node& lights_;
    Node& markers_;
    Node& chips_;
    std::vector<BetRecord> shownBets_;
    std::optional<int> shownMarker_;
};

}  // namespace casino::roulette
