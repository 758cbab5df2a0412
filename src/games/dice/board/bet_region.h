// A bet spot of the board as the rules see it: which spot it is, its name in the limit texts, its limits and its
// payout. Its stake is the ledger's (`BetRegionGameLogic::onSpot`). No nodes: the screen draws a spot from its
// `BetSpot`, named `spots/<bettype>/<betpos>`.
#pragma once

#include <string>

namespace casino::dice {

/// Names a spot: the "bettype" and "betpos" of its BetRecord. `betPos` is the spot object's name read as an integer,
/// so spots of a type that take per-position values are 0, 1, 2 and so on.
struct BetSpot {
    int betType = -1;
    int betPos = 0;

    bool operator==(const BetSpot&) const = default;
};

/// The spot record: what `CreateBetInfo` builds, and the limits and payout the game's replies fill in.
struct SBetInfo {
    int betType = -1;
    std::string betPos;         ///< as sent: the spot's name, "0", "1", ...
    std::string betName;        ///< the bet-type member's name, as the limit texts name the spot ("STRAIGHT", "SUM")
    double minRegionLimit = 0;  ///< 0 until the game's limits come
    double maxRegionLimit = 0;
    double payout = 0;
};

/// One spot of the board, registered once (`BetRegionGameLogic::OnBetRegionCreated`).
struct BetRegion {
    BetSpot spot;
    SBetInfo betInfo;

    static BetRegion CreateBetInfo(int betType, int betPos, std::string betName) {
        return {{betType, betPos}, {betType, std::to_string(betPos), std::move(betName)}};
    }
};

}  // namespace casino::dice
