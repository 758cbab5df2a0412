// The racetrack of the neighbours tables, and the amount chips that repeat the board's stakes on it.
#pragma once

#include "games/roulette/room.h"
#include "shared/board/bet_spot.h"
#include "shared/table/chip_stack.h"

namespace casino::roulette {

/// Keeps no amounts of its own: it shows what it was last told.
class NeighboursTableBetRegion {
public:
    /// The chips of one bet type, by position.
    struct BetClass {
        BetType betType;
        std::vector<AmountChip*> allBets;
    };

    std::vector<BetClass> betRegions;

    /// A spot that has no chip here changes nothing.
    void SetChips(Spot spot, double betAmt);
    void ClearChipsOnRightClick(Spot spot);
    void ClearChips();

    /// The ZERO positions have gaps, and their chips do not.
    static int ChangeBetPos(int pos);

private:
    std::vector<AmountChip*> chipsOf(Spot spot) const;
};

class RacetrackView : public Component {
public:
    RacetrackView(Node& node, const RouletteRoom& room, SpotEvents& events);

    /// Draws the racetrack anew for that place. It is empty until this has been called.
    void layOut(const Rect& rect);
    /// Bets that only wait for Replay are not `inPlay`, and their chips are dimmed.
    void show(const std::vector<BetRecord>& bets, bool inPlay);

private:
    void lightGroup(Spot hovered);

    const RouletteRoom& room_;
    SpotEvents& events_;
    Node& cloth_;
    Node& light_;
    Node& chips_;
    NeighboursTableBetRegion amounts_;
    std::vector<BetRecord> shownBets_;
};

}  // namespace casino::roulette
