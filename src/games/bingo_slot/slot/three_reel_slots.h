// The room ThreeReelSlots: one stake a spin, set with + and - from a step that is typed or picked from the coins; the
// server deals three cards and says what they won. The table keeps its own balance: the session's at entry, less each
// stake as it is paid, plus each win once the reels have stopped, plus the top-ups that the player takes in.
#pragma once

#include "games/bingo_slot/slot/rules/messages.h"
#include "games/bingo_slot/slot/rules/slot_stake.h"
#include "games/bingo_slot/slot/scene/slot_view.h"
#include "shared/table/game_room.h"

namespace casino::bingo_slot::slot {

/// The replies the table awaits, and how long each may take: the server answers each request at once, so each limit
/// is the margin. The payout table comes once, at entry; each spin's result ends the reels' loop.
inline const AwaitedReply kPayoutReply{.cmds = {"PAYOUTDETAILS"}, .seconds = kReplyMargin};
inline const AwaitedReply kSpinReply{.cmds = {"MR"}, .seconds = kReplyMargin};

class ThreeReelSlotManager : public GameRoom {
public:
    ThreeReelSlotManager(Node& node, SlotView& view);

    TableAudit audit() const override;
    const SlotStake& stake() const { return stake_; }

    // The scene's controls.
    void IncreaseBet();
    void DecreaseBet();
    void ClearAllBet();
    void SpinTheReels();
    void RefreshChips();
    void OpenAndSelectCoinsPanel();
    void CoinSelected(int amount);
    void CloseGame(bool noConnection);
    void ShowHistoryPanel();
    void HideHistoryPanel();
    void ShowPayoutPanel();
    void HidePayoutPanel();
    /// Slides the side payout panel in, when it stands where it started; otherwise nothing.
    void OpenPayoutPanel();
    void ClosePayoutPanel();
    /// The win label, emptied.
    void ResetBet();

private:
    void onStart() override;
    void onUpdate(double frameTime) override;
    void onChipTopUp(const ChipTopUp& push) override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    void onReplyOverdue(const std::string& /*awaited*/) override;
    const NetworkRoad& networkRoad() const override;
    /// The one alert of the room with a title.
    void showRoadAlert(std::string_view text) override;
    /// The room is left for the login screen, as by `CloseGame(true)`.
    void endRoad() override { CloseGame(true); }
    /// The menu, and Leave in it, are off from Spin until the win is in.
    bool leaveLocked() const override { return stake_.isSent() || pending_.has_value(); }

    /// + or -, with the step of the stake input.
    void changeStake(StakeStep (SlotStake::*change)(double));
    /// The step amount of the stake input; an empty input becomes "1". Nothing when it names no amount.
    std::optional<double> readStep();
    void apply(const StakeStep& step);
    void applySwitches(const Switches& switches);
    void ShowAlertBox(std::string_view message);
    void showBalance();
    void showStake();
    void SendBetDetails();
    void onResult(const SlotResult& result);
    void WinProcess();
    void afterResultShown(bool won);
    void ResetTheModifierBtn();
    void SetHistoryContent(const SlotResult& result);
    void SetPayout(const std::vector<int>& payouts);
    void TweenOpenTheCoinPanel();
    void SelectTheCoinAndCloseTween();
    void setRoundButtons(bool on);
    void click();
    /// The click, unless the reels turn.
    void clickAtRest();
    bool panelAtStart() const;
    void slidePayoutPanel(double x);
    void play(Sound sound, bool loop);

    SlotView& view_;
    SlotStake stake_;
    /// Read, and waiting for the reels to stop before its win comes in.
    std::optional<SlotResult> pending_;
    int srNoCount_ = 0;
    bool isrefreshcame_ = false;
    bool coinsSelected_ = false;
    bool coinPanelOpen_ = false;
    std::vector<ValueTween> coinTweens_;
    Vec2 orignalPanelPosition_;
    ValueTween panelSlide_;
};

}  // namespace casino::bingo_slot::slot
