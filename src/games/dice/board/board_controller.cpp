/*
 * Turns whatever happens around a board room into calls on one `BetRegionGameLogic`: clicks, keys,
 * frame time, focus, top-ups and overdue replies end there, while other replies and unmapped
 * button names go to the `BoardGame`. The constructor builds the board and hands it its spots,
 * `onStart` initialises it and asks the server for limits and payouts, and `onUpdate` then drives
 * it until the room has exited. In the other direction, the board reaches the server and the
 * session through the `BoardLink` overrides near the end.
 */
#include "games/dice/board/board_controller.h"

#include <strings.h>

#include "platform/core/numbers.h"
#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "shared/camera/zoom.h"

namespace casino::dice {
namespace {

// The lengths are compared first, so `strncasecmp` stays within both views, which need not end in
// a null. "btn_undo" matches "Btn_Undo", while "Btn_Und" does not.
bool sameName(std::string_view name, std::string_view element) {
    return name.size() == element.size() && strncasecmp(name.data(), element.data(), name.size()) == 0;
}

}  // namespace

BoardController::BoardController(Node& node, BoardScreen& screen, std::unique_ptr<BoardGame> game,
                                 const BoardRules& rules, const LogicMaker& maker)
    : GameRoom(node), screen_(screen), game_(std::move(game)), rules_(rules) {
    // Built from the members, since the `game` argument has already been moved from. The board
    // works on `*game_`, so `board_` must stay declared after `game_` in the class: members are
    // destroyed in reverse, and the board goes first.
    const BoardParts parts{.screen = screen_,
                           .game = *game_,
                           .link = *this,
                           .rules = rules_,
                           .balance = roomSession().balance(),
                           .session = roomSession()};
    board_ = maker ? maker(parts) : std::make_unique<BetRegionGameLogic>(parts);
    for (BetRegion& region : game_->spots()) board_->OnBetRegionCreated(std::move(region));
    board_->setChips(screen_.chipValues());
    // Bound last, because the handlers dereference `board_` without a check.
    screen_.bind(*this);
}

void BoardController::onStart() {
    board_->Init();
    screen_.setPlayerName(roomSession().playerName());
    // The limits first, then the payouts: without the limits every chip is refused, so each is awaited, and one that
    // does not come, readable, in time takes the board's network road.
    send("BETDETAILS_REQ", {}, {{"BETDETAILS"}, rules_.replies.marginSeconds, true});
    send("PAYOUTDETAILS_REQ", {}, {{"PAYOUTDETAILS"}, rules_.replies.marginSeconds, true});
    board_->clearMessages();
    game_->onStart(*this);
}

void BoardController::onUpdate(double frameTime) {
    if (hasExited()) return;
    readKeys();
    board_->step(frameTime);
    // The Leave tab says what pressing it would do: nothing while the round holds the player.
    if (!hasExited()) screen_.enable(BoardButton::Leave, mayLeave());
}

// At most one command is given per frame: with C and D down together, the bets are cleared and not
// doubled. With a `timerValue` of -1 keypad Enter does nothing, and with any other value it plays
// as Return does.
void BoardController::readKeys() {
    const Input& input = engine().input();
    if (input.keyDown(Key::C)) {
        board_->ClearBet();
    } else if (input.keyDown(Key::D)) {
        board_->DoubleBet();
    } else if (input.keyDown(Key::Return) || (rules_.timerValue != -1 && input.keyDown(Key::KeypadEnter))) {
        board_->PlayGame();
    }
}

// A device may give the return from the background as the end of the pause alone, with no focus event: either one
// resumes the seat, and the board resumes once.
void BoardController::onPause(bool paused) {
    if (paused) {
        board_->onPause();
    } else {
        board_->onFocus();
    }
}

void BoardController::onFocus(bool focused) {
    if (focused) board_->onFocus();
}

void BoardController::onChipTopUp(const ChipTopUp& push) {
    // Both amounts are rounded to cents with ties going to the even digit, so 10.125 becomes 10.12
    // and 10.375 becomes 10.38.
    board_->OnReceivedRefreshChips(roundHalfToEven(push.realchips, 2), roundHalfToEven(push.refreshAmount, 2));
}

bool BoardController::namesChipTopUp(std::string_view cmd) const {
    return namesChipTopUpInAnyCase(cmd);
}

void BoardController::OnGameMoveResponse(const CommandResponse& reply) {
    // A reply that arrives after the exit is dropped here, so games need not check for it.
    if (!hasExited()) game_->OnGameMoveResponse(*this, reply);
}

void BoardController::spotClicked(const BetSpot& spot, bool held) {
    if (held) {
        board_->RemoveBet(spot);
    } else {
        board_->PlaceBet(spot);
    }
}

void BoardController::spotRightClicked(const BetSpot& spot) {
    board_->RemoveBet(spot);
}

void BoardController::spotHovered(std::optional<BetSpot> spot) {
    if (spot) {
        board_->showToolTip(*spot);
    } else {
        board_->hideToolTip();
    }
}

void BoardController::chipPicked(double value) {
    board_->SelectChip(value);
}

// Each mapped name returns at once, so the game sees only names that the board does not take, and
// a game cannot override one of these seven.
void BoardController::OnButtonClicked(std::string_view name) {
    BetRegionGameLogic& board = *board_;
    if (sameName(name, "Btn_Refresh")) return board.RefreshButtonClicked();
    if (sameName(name, "Btn_PlayGame")) return board.PlayGame();
    if (sameName(name, "Btn_Rebet")) return board.Rebet();
    if (sameName(name, "Btn_ClearBet")) return board.ClearBet();
    if (sameName(name, "Btn_DoubleBet")) return board.DoubleBet();
    if (sameName(name, "Btn_Undo")) return board.UndoBet();
    if (sameName(name, "Btn_Redo")) return board.RedoBet();
    game_->OnButtonClicked(*this, name);
}

void BoardController::menuPressed() {
    board_->OpenButtonTabsInMenu();
}

void BoardController::historyPressed() {
    board_->ShowHistory();
}

void BoardController::rulesPressed() {
    board_->ShowGameRules();
}

void BoardController::leavePressed() {
    board_->LeaveRoom();
}

// The screen does not say which window was closed, so both are hidden.
void BoardController::windowClosed() {
    board_->HideHistory();
    board_->HideGameRules();
}

void BoardController::diceRested() {
    board_->CheckOnStopRotation();
}

// The name of the awaited reply is ignored: missing limits, missing payouts and a missing round
// result all take the same path.
void BoardController::onReplyOverdue(const std::string& /*awaited*/) {
    takeNetworkRoad();
    board_->replyOverdue();
}

void BoardController::sendBets(const ParamObject& submission, double awaitSeconds) {
    send("MD", submission, AwaitedReply{{std::string(rules_.replies.result)}, awaitSeconds});
}

void BoardController::LeaveRoom() {
    leave();
}

void BoardController::returnToLogin(double seconds) {
    if (!hasExited()) returnToLoginAfter(seconds);
}

// Looked up at each call and not kept. Callers must handle null, which is the answer when no node
// carries the camera tag.
ZoomLatest* BoardController::mainCameraZoom() {
    Node* camera = engine().findWithTag(kMainCameraTag);
    return camera ? camera->component<ZoomLatest>() : nullptr;
}

}  // namespace casino::dice
