// Sic bo on the bet board: its spots, and its replies read whole and told to the board. One game serves both rooms;
// the timed one differs only in its board and its rules.
#pragma once

#include "games/dice/board/board_game.h"
#include "games/dice/board/board_screen.h"
#include "games/dice/sicbo/rules/messages.h"

namespace casino::dice {
class BetRegionGameLogic;
}

namespace casino::dice::sicbo {

/// The text of an "MR" that refuses the round.
inline constexpr std::string_view kServerProblem = "Internal server problem occured please try again";

/// A spot as the board and the screen name it.
BetSpot betSpotOf(const Spot& spot);

/// The board takes a reply's limits: the table's, each kind's, and the totals' from the game's own table.
void applyLimits(BetRegionGameLogic& board, const TableLimits& limits);
/// The board's spots take a reply's payouts; the rules window's list is `Payouts::rulesList`.
void applyPayouts(BetRegionGameLogic& board, const Payouts& payouts);
/// The spots a result lights: every winner, green where the table staked it, yellow where not.
std::vector<LitSpot> lightsOf(const BetRegionGameLogic& board, const Winners& winners);
/// An "MR" told to the board: refused, or the dice and then the rest of the round.
void takeRound(BetRegionGameLogic& board, const RoundReply& reply);

class SicBoGame final : public BoardGame {
public:
    std::vector<BetRegion> spots() const override;
    void OnGameMoveResponse(BoardController& room, const CommandResponse& reply) override;
};

}  // namespace casino::dice::sicbo
