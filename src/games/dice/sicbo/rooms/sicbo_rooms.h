// The two sic bo rooms: "SicBo", played when the player presses Play, and "SicBoTimer", on the server's clock. Both
// are the one board with the sic bo column of its rules, the one view of the sic bo look, and `SicBoGame`.
#pragma once

#include "games/dice/board/board_rules.h"
#include "games/dice/view/board_view.h"

namespace casino::dice::sicbo {

/// The sic bo column as it stands.
inline constexpr BoardRules kSicBoRules = kSicboBoard;

/// The timed room keeps its alert up while the connection is lost, and stays.
inline constexpr BoardRules kSicBoTimerRules = [] {
    BoardRules rules = kSicboBoard;
    rules.road = boardRoad(2, NetworkRoad::End::Stays);
    return rules;
}();

/// The rack of both rooms, ascending; piles are made of these.
inline const std::vector<double> kSicBoChips{1, 5, 10, 25, 100, 500};

/// The spots, each on its place with its own face.
SpotTable sicBoSpots(Color felt);
/// The rules window: how the game goes, and the payouts that "PAYOUTDETAILS" fills in its order.
Rules sicBoRulesText(bool timed);
BoardLook sicBoLook(bool timed);

void buildSicBo(Node& root);
void buildSicBoTimer(Node& root);

}  // namespace casino::dice::sicbo
