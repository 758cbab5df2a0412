// The base of every number wheel's controller: it joins the table to its scene and to the server. When bets go out, and
// what follows a result, is left to the round drivers that derive from it.
#pragma once

#include <optional>

#include "games/number_wheels/scene/table_view.h"
#include "shared/table/game_room.h"

namespace casino::number_wheels {

inline constexpr std::string_view kPlaceBetPrompt = "Please Place The Bet";
inline constexpr std::string_view kSelectChipPrompt = "Please select a Chip before placing bets!";
inline constexpr std::string_view kAcceptTopUpPrompt = "Accept Refresh Amount";

class NumberWheelGameManager : public GameRoom {
public:
    TableAudit audit() const override;

    /// Leaves the room (it selects no level), unless a live round locks Leave: the menu's leave button calls it.
    void LevelSelect() { leave(); }

    // For a scene to bind; no room's own scene does.
    void WaitAndClear();

protected:
    NumberWheelGameManager(Node& node, WheelTableView& view);

    const WheelRoom& room() const { return view_.room; }
    WheelTableView& view() const { return view_; }
    TableAlerts& alerts() const { return view_.alerts; }
    WheelTable& table() { return table_; }
    const WheelTable& table() const { return table_; }

    virtual void stepRound() {}
    /// Every reply but "MR", "TIME" and the top-up.
    virtual void onReply(const CommandResponse& /*reply*/) {}
    /// Offers it; during a spin, holds it for the settlement.
    void onChipTopUp(const ChipTopUp& push) override;
    /// Shows the server's comment and gives the stakes back to the player.
    virtual void onRefused(const RoundRefused& refusal);
    /// The bets become the played round's, and the wheel makes for the result.
    virtual void StartWheelRotation(WheelResult round);
    /// The wheel is at rest. Settles at once; a game with more to show first calls `SetWinAmount` later.
    virtual void CheckIfWheelHasStop() { SetWinAmount(); }
    /// A top-up that came during the spin has the newer balance; any earlier one is already in the result's.
    virtual void takeSettledBalance(const WheelResult& round);
    virtual void onSettled(const WheelResult& round) = 0;
    /// How the history window names a result.
    virtual std::string resultText(Outcome outcome) const;
    /// In a room with win screens, once they have had their time, won or not.
    virtual void ActivateMainWindow() {}
    /// The same moment, before `ActivateMainWindow`: the round has been shown.
    virtual void winShown() {}
    virtual void amendControls(Controls& controls) const = 0;
    /// For the buttons and labels that the driver has added.
    virtual void showOwnControls(const Controls& /*controls*/) {}
    /// Plays out what an action of the player did; returns whether it was carried out.
    virtual bool apply(const Verdict& verdict);
    /// Keys that the driver adds; asked only when none of the table's went down.
    virtual void readKeys() {}
    /// The words of a refusal: the room's line, or else the family's.
    virtual std::string refusalWords(Action action, const Refusal& refusal) const;

    /// Sends the paid bets, or else an "MD" without any.
    void SendBetDetails();
    /// Sends the kept bets again, unpaid.
    void SendKeptBets();
    /// Shows the win, takes the balance and frees the table.
    void SetWinAmount();
    void HistoryContent(const std::string& handId, const std::string& result, double stake, const std::string& win);
    /// Fills the strip from the room's state. Of a list at least as long as the strip, the first `skipped` are not
    /// drawn.
    void pastResult(std::size_t skipped = 0);
    /// Removes the bets and the last win.
    void ClearAllBetOnTable();
    /// For a reply that the table cannot go on from.
    void failNetwork();
    /// How long the table waits for "MR" once its stakes have gone out.
    virtual double resultWait() const { return room().connection.replyMargin; }
    /// The balance of a result that cannot be read otherwise: the server's, which stands.
    virtual void takeUnreadableBalance(double balance) { table_.SetBalanceAmout(balance, table_.paidNotSent()); }
    const WheelResult& round() const { return round_; }
    /// What the player may do; once a reply is overdue, leaving is never locked.
    Controls controls() const;

    // For a scene's own controls to bind; rooms whose scenes may offer them make them public. What they set of the
    // buttons holds until the round itself next changes those buttons.

    /// Frees or locks the history and the rules.
    void EnableWindows(bool enabled);
    /// Shows or hides Clear and Double together.
    void enableClearAndDouble(bool shown);
    void ResetZoomPositions() { view_.frame.zoom.ResetZoom(); }
    /// Shows `msg` in the alert box without taking its turn. Of `type` 2, it is the network's: it stays, and the login
    /// screen follows after a while.
    void showAlertBoxNW(std::string_view msg, int type);
    /// For a round whose clock sets the history and rules again as it goes: a scene's setting of them ends here.
    void dropWindowsSetting() { windowsSet_.reset(); }

private:
    void onStart() override { show(); }
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void OnGameMoveResponse(const CommandResponse& reply) final;
    /// The menu's lock on Leave, while the round holds it.
    bool leaveLocked() const override { return roundControls().locked.leave; }
    void onReplyOverdue(const std::string& awaited) override;
    const NetworkRoad& networkRoad() const override { return room().road; }
    void showRoadAlert(std::string_view text) override { alerts().showLast(text); }
    Controls roundControls() const;
    /// A scene's settings that still hold over `round`, the round's own controls.
    void applySceneSettings(Controls& round) const;
    /// `round`, the round's own controls, with the scene's settings and an overdue reply's open Leave over them.
    Controls controlsOver(Controls round) const;

    void show();
    void bindBoard();
    void bindButtons();
    void PlaceBet(int result, bool held);
    void openWindow(Node& window);
    void showStakeTip(int result);
    void readTableKeys();
    void showAction(const Verdict& verdict);
    void sendBets(std::span<const Bet> bets);
    void playResultSound();
    void onRoundReply(const ParamObject& params);
    void onUnreadableRound(const ParamObject& params);
    void stopRound();
    TimedRoutine ResetWinScreen(WinDisplay display);

    WheelTableView& view_;
    WheelTable table_;
    WheelResult round_;  ///< on the wheel, or the last that was
    double playedStake_ = 0;
    bool hasSpun_ = false;
    bool doublePulses_ = false;
    /// What a scene's control set, and the round's own controls as they were then.
    struct SceneSetting {
        bool on;
        Controls roundThen;
    };
    std::optional<SceneSetting> windowsSet_;
    std::optional<SceneSetting> clearAndDoubleSet_;
    RoutineHandle winDisplay_;
    AudioSource audioSrc_;
};

}  // namespace casino::number_wheels
