// The base of every roulette controller: it joins the table to its scene and to the server. When bets go out and how
// a round is settled is left to the round drivers that derive from it.
#pragma once

#include "games/roulette/scene/table_view.h"
#include "platform/device/audio.h"
#include "shared/table/game_room.h"
#include "shared/table/table_alerts.h"

namespace casino::roulette {

/// The least with which a player can go on playing.
inline constexpr double kMinBetAmount = 2;

class RouletteGameManager : public GameRoom {
public:
    TableAudit audit() const override;
    void onRuleVideo(bool shown) override { view_.menu.setVideoShown(shown); }

    /// Leaves the room (it selects no level), unless a live round locks Leave: the Leave button, and every other way
    /// out of the table.
    void LevelSelect() { leave(); }
    void showAlertBox(std::string_view message, AlertKind kind = AlertKind::Prompt) {
        alerts_.ShowAlert(message, kind);
    }

    /// Hides the box alone: the wait that would have hidden it runs on, and the alerts still count it as shown.
    void hideAlertBox() { view_.alertBox.hide(); }
    /// The alerts' `HideAlertBox`: hides the box and drops the wait that would have hidden it.
    void HideAlertBoxDirectly() { alerts_.HideAlertBox(); }

    // For a scene to bind; no room's own scene does.
    void ShowTweenLabel(std::string_view label, AlertKind type = AlertKind::Prompt) { showAlertBox(label, type); }
    void OriginalCamerPositions() { view_.frame.zoom.ResetZoom(); }
    void ZoomPositions() { view_.frame.zoom.ResetZoom(); }
    void clearAnim() { table_.results.wipe({.marker = true}); }
    double getDBalance() const { return table_.balance().dBalance; }
    bool BetAcceptFlag() const { return table_.status.bettingOpen; }
    void EnableClick() { view_.setClickable(true); }
    void DisableClick() { view_.setClickable(false); }
    void RemoveBet(Spot group) { apply(table_.RemoveBet(group)); }
    void AnimateChipClear();
    void RestorePreviousResults() { table_.results.RestorePreviousResults(); }

protected:
    /// What the round on the wheel was played with.
    struct Played {
        std::optional<int> pocket;
        double amount = 0;
    };

    RouletteGameManager(Node& node, RouletteTableView& view);

    const RouletteRoom& room() const { return view_.room; }
    RouletteTableView& view() const { return view_; }
    Table& table() { return table_; }
    const Table& table() const { return table_; }
    Played& played() { return played_; }

    virtual void stepRound() = 0;
    /// Every reply but the top-up and "TIME".
    virtual void onReply(const CommandResponse& reply) = 0;
    virtual void onTopUp(const ChipTopUp& push) = 0;
    /// The number has been shown and the table is free again.
    virtual void CheckIfWheelHasStop() = 0;
    virtual void amendControls(Controls& controls) const = 0;
    /// Paid bets that the player may still change or send, whether or not a window covers the table.
    bool betsOpen() const;
    /// Plays out what an action of the player did; returns whether it was carried out.
    virtual bool apply(const ActionOutcome& outcome);
    /// After each blink of the Refresh button.
    virtual void onRefreshBlinked() {}

    /// Sends the paid bets, and waits for `awaited`.
    void SendBetDetails(const AwaitedReply& awaited);
    /// The bets become the played round's, and the wheel makes for `pocket`.
    virtual void StartWheelRotation(int pocket);
    /// Shows the number, frees the table and settles the round.
    void finishSpin();
    /// For a room in which something else than the wheel sounds and reports the stop.
    void ignoreWheel() { wheelListeners_.clear(); }
    /// Shows the win and the hand id.
    void showResult(const RouletteResult& result);
    void HistoryContent(const RouletteResult& result, const Played& played);
    /// A top-up that came after the result has the newer balance; any earlier one is already in the result's.
    virtual void takeSettledBalance(const RouletteResult& result);
    AudioSource& wheelSound() { return wheelSound_; }

    /// The road's alert, and the login screen at once, whatever the road's seconds.
    void failNetwork();
    /// The road's alert stays in the box, over any other.
    void showRoadAlert(std::string_view text) override;
    /// While a round is alive, Leave is locked as the menu is.
    bool leaveLocked() const override { return !givenUp_ && controls().locked.leave; }
    /// Leaves a round that the room has given up (a Leave alert, the app's return), which holds no lock.
    void leaveGivenUpRound();
    /// A hand that was settled before means the server has lost track, and takes the same road.
    bool checkNewHand(const std::string& handid);

private:
    void onStart() override { show(); }
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void OnGameMoveResponse(const CommandResponse& reply) final;
    void onChipTopUp(const ChipTopUp& push) final;

    void bindSpots();
    void bindButtons();
    void bindWheel();
    void OnClick(Spot spot, bool removeMode);
    void DoubleBet();
    Controls controls() const;
    void show();
    TimedRoutine blinkButton();

    RouletteTableView& view_;
    Table table_;
    Played played_;
    bool doubled_ = false;  ///< since the Double button last came up
    bool givenUp_ = false;
    TableAlerts alerts_;
    RoutineHandle blinking_;
    std::vector<Handle> wheelListeners_;
    AudioSource wheelSound_;
    AudioSource effects_;
};

}  // namespace casino::roulette
