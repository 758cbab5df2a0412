// The wheel of riches' controller: a player-spun round whose result may open the bonus reel or a run of free spins.
#pragma once

#include <deque>
#include <optional>

#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/riches/riches_view.h"
#include "shared/round/spun_driver.h"
#include "shared/table/game_room.h"

namespace casino::number_wheels::riches {

/// What the round has opened beyond the wheel.
enum class RichesExtra {
    None,
    Bonus,       ///< the bonus panel, then the reel
    CountWheel,  ///< the free-spin panel, then the count wheel
    FreeSpins,   ///< the free spins, one after another
};

/// The replies the table awaits, and how long it waits for each: the house answers a spin and a free spin at once,
/// so each limit is the margin alone.
struct RichesReplies {
    AwaitedReply round{{"MR"}, kReplyMargin};
    AwaitedReply freeSpin{{"MRFS"}, kReplyMargin};
};
inline const RichesReplies kRichesReplies;

/// The network alert, and the login screen 3 s later; a lost connection, or a result that cannot be read, goes to it
/// at once. No result at all takes the road at its limit.
inline const NetworkRoad kRichesRoad{
    .seconds = 3, .unreadableSeconds = 0, .watch = 0, .unreadableAtOnce = {"MR"}, .reloginSeconds = 3};

class WheelOfRichesLogic final : public GameRoom, private SpunSeat {
public:
    WheelOfRichesLogic(Node& node, RichesView& view);

    TableAudit audit() const override;

    // Bound to the scene's buttons.
    bool SendBetInfo() { return driver_.spin(); }
    /// Leaves the room (it selects no level), unless a live round locks Leave.
    void LevelSelect();
    void RefreshChips() { table_.RefreshChips(); }
    void ClearAllBet();
    // For a scene to bind; the room's own does not.
    void ResetZoomPositions() { view_.frame.zoom.ResetZoom(); }
    /// In the next frame, takes every chip off an open table, handing back only stakes paid for the coming round.
    void AnimateChipClear();

    const RichesTable& table() const { return table_; }
    SpunPhase phase() const { return driver_.phase(); }
    RichesExtra extra() const { return extra_; }

private:
    void onStart() override { show(); }
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void onChipTopUp(const ChipTopUp& push) override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    const NetworkRoad& networkRoad() const override { return kRichesRoad; }
    void showRoadAlert(std::string_view text) override { view_.alerts.showLast(text); }
    /// The menu, and Leave with it, is off from the result until the wheel rests on it.
    bool leaveLocked() const override { return resultTurns_; }
    bool sendStakes() override;

    void bindBoard();
    void bindButtons();
    void apply(const Verdict& verdict, bool chipSound = true);
    void openWindow(Node& window);
    void show();
    void readKeys();

    void onRoundResult(const ParamObject& params);
    void onFreeSpinResult(const ParamObject& params);
    void onUnreadable(const ParamObject& params);
    void StartWheelRotation(const RichesResult& round);
    void CheckIfWheelHasStop();
    void ShowNumber(int result);
    void SetWinAmount();
    void OnFreeSpinsStop(int count);
    TimedRoutine FreeSpinsRotation();
    TimedRoutine ResetWinScreen(bool won);
    void ActivateMainWindow();
    void HistoryContent();
    void AppendPrevResult();
    void ClearResult();
    /// Before a chip, a spin or a free spin: the last result goes to the column, and the board and the win are cleared.
    void putAwayResult();
    void UpdatePayoutWithLabels(const PayoutTable& payouts);

    RichesView& view_;
    RichesTable table_;
    SpunDriver driver_;
    AudioSource audioSrc_;
    RichesExtra extra_ = RichesExtra::None;
    bool hasSpun_ = false;
    bool resultTurns_ = false;    ///< the wheel makes for the result of "MR"
    bool paddedBalance_ = false;  ///< Rebet writes the balance with two whole digits
    bool clr_ = false;            ///< the result column already holds this round's result
    std::string handId_ = "0";
    std::string winAmt_ = "0";
    double winValue_ = 0;  ///< what `winAmt_` says, as an amount: 0 unless it is one
    std::string bonusValue_;
    int result_ = 0;
    std::optional<double> balance_;  ///< the last result's, where it told one
    double playedStake_ = 0;
    int freeSpinsRemaining_ = 0;
    int count_ = 0;  ///< rounds in the history
    std::deque<std::string> prevResults_;
    std::deque<int> prevNumbers_;  ///< the same results, as the strip's discs show them
    RoutineHandle winDisplay_;
};

}  // namespace casino::number_wheels::riches
