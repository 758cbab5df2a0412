// The one controller of the four board rooms: it joins the board (`BetRegionGameLogic`, or the timed board) to its
// screen, its game and the server. It passes the screen's reports to the board, the replies to the game, and the
// top-up to the board; it reads the keys, watches the connection, and gives the board its time. What the board sends
// goes out through the room, which awaits the round's result (the rules' `replies`) and takes the board's network road
// when it does not come in time.
//
// A room assembles it: its scene builds the view (which implements `BoardScreen`), then
//   root.add("GameController").attach<BoardController>(view, std::make_unique<ItsGame>(), kItsRules, maker);
// where `maker` is empty for a plain room and the timed board's for a timed one.
#pragma once

#include <functional>
#include <memory>

#include "games/dice/board/bet_region_game_logic.h"
#include "shared/table/game_room.h"

namespace casino::dice {

class BoardController : public GameRoom, public BoardInput, private BoardLink {
public:
    /// Makes the board: the plain one unless a timed room gives its own.
    using LogicMaker = std::function<std::unique_ptr<BetRegionGameLogic>(const BoardParts&)>;

    /// `screen` must outlive the controller (it is the scene's). Binds itself to the screen as its input.
    BoardController(Node& node, BoardScreen& screen, std::unique_ptr<BoardGame> game, const BoardRules& rules,
                    const LogicMaker& maker = {});

    TableAudit audit() const override { return board_->audit(); }
    /// For the game: a reply that it could not read, which ends no wait.
    using GameRoom::replyUnreadable;

    BetRegionGameLogic& board() { return *board_; }
    const BetRegionGameLogic& board() const { return *board_; }
    BoardGame& game() { return *game_; }
    BoardScreen& screen() { return screen_; }
    const BoardRules& rules() const { return rules_; }

    // BoardInput: what the screen reports.
    void spotClicked(const BetSpot& spot, bool held) override;
    void spotRightClicked(const BetSpot& spot) override;
    void spotHovered(std::optional<BetSpot> spot) override;
    void chipPicked(double value) override;
    void OnButtonClicked(std::string_view name) override;
    void menuPressed() override;
    void historyPressed() override;
    void rulesPressed() override;
    void leavePressed() override;
    void windowClosed() override;
    void diceRested() override;

private:
    void onStart() override;
    void onUpdate(double frameTime) override;
    void onPause(bool paused) override;
    void onFocus(bool focused) override;
    void onChipTopUp(const ChipTopUp& push) override;
    /// The board's rooms compare every reply's name upper-cased, the top-up's too ("REFRESHCHIPS").
    bool namesChipTopUp(std::string_view cmd) const override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    /// The board's network road, with Leave free.
    void onReplyOverdue(const std::string& awaited) override;
    const NetworkRoad& networkRoad() const override { return rules_.road; }
    void showRoadAlert(std::string_view text) override { board_->showNetworkAlert(text); }
    /// From the send until the round ends.
    bool leaveLocked() const override { return board_->leaveLocked(); }

    // BoardLink.
    void sendBets(const ParamObject& submission, double awaitSeconds) override;
    void sitIdle(int second) override { GameRoom::sitIdle(second); }
    void sitActive() override { GameRoom::sitActive(); }
    void leaveForNow() override { GameRoom::leaveForNow(); }
    void joinAgain(bool leaveFirst) override { GameRoom::joinAgain(leaveFirst); }
    /// The one Leave (`GameRoom::leave`).
    void LeaveRoom() override;
    void returnToLogin(double seconds) override;
    ZoomLatest* mainCameraZoom() override;

    /// C Clear, else D Double, else (a plain board) Return, or keypad Enter where the rules' `timerValue` is set, Play.
    void readKeys();

    BoardScreen& screen_;
    std::unique_ptr<BoardGame> game_;
    const BoardRules& rules_;
    std::unique_ptr<BetRegionGameLogic> board_;
};

}  // namespace casino::dice
