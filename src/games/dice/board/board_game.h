// What each game on the board supplies (`BoardGame`), and what the board asks of the world outside it
// (`BoardLink`). A game reads its replies whole and tells the board; the board does the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/board/bet_region.h"
#include "platform/net/params.h"
#include "shared/round/idle_seat.h"

namespace casino {
struct CommandResponse;
class ZoomLatest;
}  // namespace casino

namespace casino::dice {

class BetRegionGameLogic;
class BoardController;

/// The board's way out: the server and the session, through the room. The controller is one; a test fakes it.
class BoardLink : public IdleSeatLine {
public:
    virtual ~BoardLink() = default;

    /// The BetSubmission "MD" (`encodeBetSubmission`) to the room, whose result (the rules' `replies.result`) is
    /// awaited for `awaitSeconds`; without it by then, the room takes its network road.
    virtual void sendBets(const ParamObject& submission, double awaitSeconds) = 0;
    /// The room is joined again, after a leave first where `leaveFirst`: its join state loads it anew, so
    /// nothing is awaited meanwhile.
    virtual void joinAgain(bool leaveFirst) = 0;
    /// Leave: out to the lobby, unless the round holds the player (`BetRegionGameLogic::leaveLocked`).
    virtual void LeaveRoom() = 0;
    /// To the login screen after `seconds`, counted from the first call: a watch may ask in every frame.
    virtual void returnToLogin(double seconds) = 0;
    /// The main camera's zoom (`ZoomEffect`), or none where the scene has no such camera.
    virtual ZoomLatest* mainCameraZoom() = 0;
};

/// One game on the board: its spots, its replies, its own check of a chip, and what it adds to the result.
class BoardGame {
public:
    virtual ~BoardGame() = default;

    /// Every spot of the game, registered once at start (the same table the view is built from).
    virtual std::vector<BetRegion> spots() const = 0;

    /// Every reply but the top-up ("REFRESHCHIPS" in any case, the board's own), while the room is loaded. The game
    /// reads it whole, upper-casing "cmd", and only then tells the board: `SetBetDetails`/`SetPayoutDetails` and
    /// `showPayouts` for the limits and payouts; `RoundRefused`, or `StartDice` (or `StartDiceOnShownFaces`) and
    /// `TakeResult`, for a result.
    virtual void OnGameMoveResponse(BoardController& room, const CommandResponse& reply) = 0;

    /// A refusal of the game's own, tried before the board's checks of a chip (the dice twister's face cap): the
    /// text to show, or none to go on.
    virtual std::optional<std::string> refuseChip(const BetRegionGameLogic& /*board*/,
                                                  const BetRegion& /*spot*/) const {
        return std::nullopt;
    }

    /// After the board's set-up, once: anything the game shows of its own.
    virtual void onStart(BoardController& /*room*/) {}
    /// An element name the board does not map (it maps Btn_Refresh, Btn_PlayGame, Btn_Rebet, Btn_ClearBet,
    /// Btn_DoubleBet, Btn_Undo and Btn_Redo).
    virtual void OnButtonClicked(BoardController& /*room*/, std::string_view /*name*/) {}
};

}  // namespace casino::dice
