// Dice twister on the bet board: its spots, its replies read into the board's terms, and its face cap. The player-
// spun room and the timed one differ only in how a result comes: with "MR" alone, or with its dice early in "PMR".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/dice/board/board_game.h"
#include "games/dice/board/board_rules.h"
#include "games/dice/board/board_screen.h"
#include "games/dice/twister/rules/twister_replies.h"

namespace casino::dice::twister {

/// A chip on a further face spot is refused with this, followed by the cap and " Straight bets".
inline constexpr std::string_view kFaceCapText = "Player can place max ";
inline constexpr std::string_view kLateBetText =
    "Play request did not reach the server in time,Play amount not deducted";

/// The board's rows for the two rooms: the generic column, with the player-spun room's menu sliding down and the
/// timed room leaving after a lasting or late-bet alert.
extern const BoardRules kDiceTwisterRules;
extern const BoardRules kDiceTwisterTimerRules;

class TwisterGame final : public BoardGame {
public:
    enum class Round {
        PlayerSpun,  ///< "MR" brings the dice, and may refuse the round
        Timed,       ///< "PMR" brings the dice, "MR" the rest; nothing is refused but a late "MD"
    };

    explicit TwisterGame(Round round) : round_(round) {}

    std::vector<BetRegion> spots() const override;
    /// The timed room's columns take the room's past results, once a visit.
    void onStart(BoardController& room) override;
    void OnGameMoveResponse(BoardController& room, const CommandResponse& reply) override;
    /// The same on a board and its screen, without the room around them. False for limits or payouts that cannot be
    /// read, which change nothing.
    bool take(BetRegionGameLogic& board, BoardScreen& screen, const CommandResponse& reply);
    /// The face cap: a face spot without a stake is refused once `maxStraightPlays` faces hold one.
    std::optional<std::string> refuseChip(const BetRegionGameLogic& board, const BetRegion& spot) const override;

    int maxStraightPlays() const { return maxStraightPlays_; }

    /// The spots that the dice and the flags light: the listed faces, and the others only where staked.
    static std::vector<LitSpot> litSpots(const BetRegionGameLogic& board, const Dice& dice, const TwisterFlags& flags);

private:
    void takeLimits(BetRegionGameLogic& board, BoardScreen& screen, const TwisterLimits& limits);
    static void takePayouts(BetRegionGameLogic& board, BoardScreen& screen, const TwisterPayouts& payouts);
    void playRound(BetRegionGameLogic& board, const TwisterRound& round);
    static void startDice(BetRegionGameLogic& board, const std::vector<int>& dice);
    void settleRound(BetRegionGameLogic& board, const TwisterRound& round);

    Round round_;
    int maxStraightPlays_ = 0;
};

}  // namespace casino::dice::twister
