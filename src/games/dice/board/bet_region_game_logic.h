// The bet board without its nodes: the round of the four board rooms. It joins the seat (`BoardSeat`: the spots, the
// stakes and the balance on a `StakeLedger`, the checks), the undo stack, the results and the table's alerts
// (`TableAlerts`), and runs every bet operation and the round: Play, the send, the dice, the settlement, the top-up and
// the buttons. A room's `BoardRules` say where it differs, its `BoardGame` reads its replies, and
// `BetRegionGameLogicTimer` (board/timed/) derives from it for the timed rooms. What is to be seen goes to the
// `BoardScreen`, in the order the board decides it; what leaves the table goes through the `BoardLink`.
//
// Money: Play hands the stakes over (Paid → Sent); the settlement keeps them (Sent → Kept), which is the rebet offer
// (`IsRebet`), and credits the win to the table's own balance: the board never takes the server's. Rebet pays for
// exactly the kept records again (`StakeLedger::rebet`), or drops them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/board/bet_region.h"
#include "games/dice/board/board_game.h"
#include "games/dice/board/board_refusals.h"
#include "games/dice/board/board_results.h"
#include "games/dice/board/board_rules.h"
#include "games/dice/board/board_screen.h"
#include "games/dice/board/board_seat.h"
#include "games/dice/board/undo_stack.h"
#include "session/room_session.h"
#include "shared/seat/table_audit.h"
#include "shared/table/table_alerts.h"

namespace casino {
class ZoomLatest;
}  // namespace casino

namespace casino::dice {

inline constexpr std::string_view kUnstableResult = "Network Is Unstable To Fetch Results";

/// What a board is built from.
struct BoardParts {
    BoardScreen& screen;
    BoardGame& game;
    BoardLink& link;
    const BoardRules& rules;
    double balance = 0;  ///< the session's at entry
    /// The session, for the timed board's clock and its idle seat; none in a test of the plain board.
    std::optional<RoomSession> session;
};

class BetRegionGameLogic {
public:
    explicit BetRegionGameLogic(const BoardParts& parts);
    BetRegionGameLogic(const BetRegionGameLogic&) = delete;
    BetRegionGameLogic& operator=(const BetRegionGameLogic&) = delete;
    virtual ~BetRegionGameLogic() = default;

    // Set-up.

    /// Registers a spot under its type, in order (`dictBetRegions`).
    void OnBetRegionCreated(BetRegion region) { seat_.add(std::move(region)); }
    /// The chip buttons' values (`betChips`), kept ascending.
    void setChips(std::vector<double> values) { seat_.setChips(std::move(values)); }
    /// Windows closed, `ResetResult`, `ResetHandDetailsLabels`, `OnPostInit`, the balance shown, and the main camera's
    /// zoom found (`ZoomEffect`; without one, nothing zooms).
    virtual void Init();
    /// The initial buttons: Rebet, Clear, Double, Undo, Redo and Refresh off, Play as the rules say.
    virtual void OnPostInit();

    // The table.

    /// The first chip button of that value becomes the chosen one.
    void SelectChip(double chipvalue) { seat_.select(chipvalue); }
    /// The chosen chip's value; 0 when none.
    double BetAmount() const { return seat_.chip(); }
    /// The order check; a refusal shows its text.
    bool IsAbleToPlaceOrder();
    /// The game's check, then the board's in the column's order (`chipRules`); a refusal shows its text.
    bool IsBetValid(const BetRegion& region);
    void PlaceBet(const BetSpot& spot);
    virtual void RemoveBet(const BetSpot& spot);
    virtual void DoubleBet();
    virtual void Rebet();
    virtual void ClearBet();
    virtual void UndoBet();
    virtual void RedoBet();
    /// The kept stakes are forgotten, unrefunded: the rebet offer ends.
    void ClearPreviousBets();

    // Limits and payouts, from the game's replies.

    void setTableLimits(double minBetLimit, double maxBetLimit) { seat_.setTableLimits(minBetLimit, maxBetLimit); }
    void SetBetDetails(int bettype, double minlimit, double maxlimit);
    /// Spot p of the type takes element p; a spot past the arrays keeps its limits.
    void SetBetDetails(int bettype, std::span<const double> minlimits, std::span<const double> maxlimits);
    void SetPayoutDetails(int bettype, double payout);
    void SetPayoutDetails(int bettype, std::span<const double> payouts);
    /// The first spot of that type at that position, or none.
    const BetRegion* GetBetRegion(int bettype, int betpos) const { return seat_.region({bettype, betpos}); }
    const std::vector<BetRegion>& regions() const { return seat_.spots(); }

    // What the table holds.

    /// The spot's stake in this round; 0 while the last round's stakes are only kept.
    double onSpot(const BetSpot& spot) const { return seat_.onSpot(spot); }
    /// The spots staked this round with their stakes, in the order of their first stake.
    std::span<const Stake<BetSpot>> betsPlaced() const { return seat_.staked(); }
    double totalBetPlaced() const { return seat_.total(); }
    /// The kept stakes' total (`dictPrevBets`).
    double PrevBetsPlaced() const { return seat_.keptTotal(); }
    /// The last round's stakes are offered again, and nothing else is taken until Rebet.
    bool IsRebet() const { return seat_.kept(); }
    bool IsGameInProgress() const { return inProgress_; }
    bool canAcceptBet() const { return canAcceptBet_; }
    /// A top-up waits (`RefreshAmt` > 0).
    bool IsRefreshChips() const { return RefreshAmt() > 0; }
    double RefreshAmt() const { return seat_.topUp(); }
    double MinBetLimit() const { return seat_.minimum(); }
    double MaxBetLimit() const { return seat_.maximum(); }
    bool IsTableMaxBetLimitReached() const { return totalBetPlaced() >= MaxBetLimit(); }
    /// Some staked spot holds its maximum.
    bool IsAnyBetReachedMaxLimit() const;
    /// Every spot takes clicks, or none.
    void EnableBetRegions(bool enabled) { screen_.enableSpots(enabled); }
    double GetBalance() const { return seat_.ledger().balance().total(); }
    const StakeLedger<BetSpot>& ledger() const { return seat_.ledger(); }
    const std::vector<UndoEntry>& undoList() const { return undo_.undoList(); }
    const std::vector<UndoEntry>& redoList() const { return undo_.redoList(); }

    // The round.

    /// Play: the order check, the table minimum, then the stakes go out and the buttons go off.
    virtual void PlayGame();
    /// "MD" with the stakes of `betsPlaced` (Paid → Sent), or with none when `bEmpty`, awaiting the round's result for
    /// `resultWait()`. The menu is locked, and with it Leave, until the round ends (`leaveLocked`).
    virtual void SendBetDetails(bool bEmpty);
    /// How long the result of stakes sent now may take: the rules' margin, where the server answers at once.
    virtual double resultWait() const { return rules_.replies.marginSeconds; }
    /// The server has not answered the stakes in time, and the room has taken its network road: the menu, and Leave,
    /// are usable again.
    void replyOverdue();
    /// The server did not take the stakes that went out (they came too late): no round of this seat holds Leave.
    void sendNotTaken() { freeLeave(); }
    /// Leave is locked, with the menu, from the send until the round is over: refused, or settled and its win screen
    /// ended (the generic board's dice at rest already free it).
    bool leaveLocked() const { return leaveLocked_; }
    /// The server did not play the round: `text` shows, the stakes are the player's again, the buttons come back.
    void RoundRefused(std::string_view text);
    /// The dice of the round start rolling (`Results`), with the spin sound.
    void StartDice(const std::array<int, 3>& faces);
    /// The dice of a round whose faces could not be read start rolling: the round has no dice (`Results` -1), and each
    /// die rests again on the face it shows.
    void StartDiceOnShownFaces();
    /// The rest of the result: the spots to light, the hand id and the win. Sets `isMRCame`.
    void TakeResult(RoundOutcome outcome);
    /// One die has come to rest; the last of the round settles it.
    void CheckOnStopRotation();
    void EnableButtons();
    void DisableButtons();
    /// A "refreshChips", both amounts rounded to cents: offered with the Refresh blink, or, during a round, held
    /// silently for the settlement. The balance in it is not used.
    void OnReceivedRefreshChips(double realchips, double refreshamt);
    /// Refresh: the waiting top-up comes in.
    virtual void RefreshButtonClicked();
    /// The same, for a game, whether or not a window is open.
    void AddRefreshAmount();
    /// Play shows and blinks as Replay ("Roll1"/"Roll2"), for a game; stopping it hides Play.
    void StartBlinkReplay();
    void StopBlinkReplay();
    /// For a game: the camera back to the whole table, its zoom input off where the rules switch it (the settlement
    /// turns it on again).
    void ResetZoomPositions();
    const std::array<int, 3>& Results() const { return results_.dice(); }
    const std::string& HandId() const { return results_.handId(); }
    double WinningAmount() const { return results_.win(); }
    /// The dice roll: from `StartDice` to the settlement.
    bool diceRoll() const { return rolling_; }
    bool isMRCame = false;

    // The messages.

    /// A passing alert, which waits for no other: dropped while another message holds the turn. A lasting one shows
    /// over anything and stays until hidden, or leads to the lobby where the rules say so.
    void ShowAlert(std::string_view text, bool permanent = false);
    /// An alert shown outside the turn, where the rules have such alerts: a `Leave` one leads to the lobby, a
    /// `Network` one to the login screen, each the rules' `leaveSeconds` later.
    void showAlertBox(std::string_view text, AlertKind kind);
    /// The alert goes, and the turn is free (`HideAlertBox`).
    void HideAlertBox() { alerts_.HideAlertBox(); }
    /// The room has just opened: no message, and no screen, stands.
    void clearMessages();
    /// The alert of the rules' network road: in the box whatever else shows there, lasting where the road goes to the
    /// login screen at once, and hidden after the road's seconds where the room stays.
    void showNetworkAlert(std::string_view text);

    // The menu, the windows and the tooltip.

    /// The menu button: the tabs slide out or in.
    void OpenButtonTabsInMenu();
    bool isMenuClosed() const { return menuClosed_; }
    void ShowHistory();
    void HideHistory();
    void ShowGameRules();
    void HideGameRules();
    bool isWindowOpened() const { return windowOpened_; }
    /// The pointer over a spot: its stake above 1 in the tooltip, where the rules have one.
    void showToolTip(const BetSpot& spot);
    void hideToolTip();
    void LeaveRoom();

    // The result's display, history and past results.

    /// The result's display goes: `Results` -1, the lit spots back, the score emptied.
    void ResetResult() { results_.reset(); }
    void ResetHandDetailsLabels() { results_.resetLabels(); }
    /// The room's past results ("2-5-6", oldest first) into the columns; an entry without three faces is skipped.
    void pastResult(std::span<const std::string> entries) { results_.pastResult(entries); }
    const std::array<std::vector<std::string>, 4>& pastColumns() const { return results_.pastColumns(); }

    const BoardRules& rules() const { return rules_; }
    TableAudit audit() const;

    // The timed board's places.

    /// The timed board answers `gametime` ≠ -1.
    virtual bool IsTimerGame() const { return false; }
    /// Whether Rebet is offered as the buttons come back; the timed board drops what the balance does not cover.
    virtual bool CheckRebet() { return IsRebet(); }
    /// The timed board puts its round second at `gametime` (an early result starts the result phase).
    virtual void SetCorrectTimer() {}
    /// Every frame: the screens' time, and the timed board's clock.
    virtual void step(double frameTime);
    /// The app goes to the background, and comes back (the timed board's idle seat).
    virtual void onPause() {}
    virtual void onFocus() {}

protected:
    BoardScreen& screen() { return screen_; }
    BoardGame& game() { return game_; }
    BoardLink& link() { return link_; }
    void setInProgress(bool inProgress) { inProgress_ = inProgress; }
    void setAcceptBet(bool accept) { canAcceptBet_ = accept; }
    /// The round is over, or was left: the menu that its send locked, and Leave with it, are usable again.
    void freeLeave();
    /// A waiting top-up, offered or held, comes in now.
    void creditTopUp();
    void SetBalance(double amt, bool bAdd);
    void showBalance();
    void closeMenu();

private:
    /// A roll begins: the round's dice, the count of those at rest, the spin sound.
    void beginRoll(const std::array<int, 3>& faces);
    void AddBet_Private(const BetSpot& spot, double amount);
    void RemoveBet_Private(const BetSpot& spot, double amount);
    /// The screen after stakes were paid onto these spots; `wasEmpty`: the table held none before.
    void stakesPaid(std::span<const Stake<BetSpot>> paid, bool wasEmpty);
    /// The screen after stakes came off these spots.
    void stakesTakenOff(std::span<const Stake<BetSpot>> taken);
    /// The history or the rules window, shown or hidden; none opens while a top-up waits.
    void showWindow(void (BoardScreen::*show)(bool), bool shown);
    /// Undo or redo, through the ledger and unchecked; nothing while a top-up waits or the stakes are not paid.
    void replay(void (UndoStack::*step)(const UndoStack::Apply&));
    void ClearAllBetsOnTable();
    /// Applies an entry as recorded, or backwards.
    void apply(const UndoEntry& entry, bool backwards);
    /// Play, Clear and Double go, with the Double blink.
    void tableEmptied();
    void drawStake(const BetSpot& spot);
    void winEnded();
    void loserEnded();

    BoardScreen& screen_;
    BoardGame& game_;
    BoardLink& link_;
    const BoardRules& rules_;
    ZoomLatest* ZoomEffect_ = nullptr;
    TableAlerts alerts_;
    BoardSeat seat_;
    UndoStack undo_;
    BoardResults results_;
    std::optional<double> networkLeft_;  ///< the network alert hides then (a road that stays)
    bool inProgress_ = false;
    bool canAcceptBet_ = true;
    bool menuClosed_ = true;
    bool windowOpened_ = false;
    bool tooltipShown_ = false;
    bool leaveLocked_ = false;  ///< by the send, until the round ends
    double playedTotal_ = 0;    ///< what went out for the round being settled
    int nStopped_ = 0;
    bool rolling_ = false;
    bool unstableShown_ = false;  ///< the round's dice rested without a result, told once
};

}  // namespace casino::dice
