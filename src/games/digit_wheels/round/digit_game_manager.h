// The base of every digit room's controller: it joins the seat to its scene and to the server, and settles a round
// whose result has come. When the stakes go out and what follows a settlement is the round driver's that derives from
// it.
#pragma once

#include <optional>

#include "games/digit_wheels/rules/messages.h"
#include "games/digit_wheels/scene/table_view.h"
#include "platform/device/audio.h"
#include "shared/table/game_room.h"

namespace casino::digit_wheels {

inline constexpr std::string_view kUnstakedHand = "-----";

class DigitGameManager : public GameRoom {
public:
    TableAudit audit() const override;

    /// Leaves the room (it selects no level): the leave button, the room's one way out, unless a live round locks it.
    void LevelSelect() { leave(); }

protected:
    DigitGameManager(Node& node, DigitTableView& view);

    const DigitRoom& room() const { return view_.room; }
    const DigitGame& game() const { return room().game(); }
    DigitTableView& view() const { return view_; }
    TableAlerts& alerts() const { return view_.alerts; }
    DigitTable& table() { return table_; }
    const DigitTable& table() const { return table_; }
    /// This round's result, once its "MR" is in.
    const std::optional<DigitResult>& result() const { return result_; }

    /// Each physics step.
    virtual void stepRound() {}
    /// Every reply but "MR", "TIME" and the top-up.
    virtual void onReply(const CommandResponse& /*reply*/) {}
    /// A readable "MR".
    virtual void onRoundResult(DigitResult result) = 0;
    /// Offers it; while the rings turn, holds it for the settlement.
    void onChipTopUp(const ChipTopUp& push) override;
    /// A timed room's offer of a top-up: the Refresh button blinks, and each blink asks whether the round takes the
    /// top-up in by itself now.
    void offerTopUp(double amount);
    virtual bool topUpTakesItselfIn() const { return false; }
    /// The rings rest on this round's result. Settles at once; a room with more to show first may wait.
    virtual void CheckIfWheelHasStop() { settle(); }
    /// The rings came to rest before this round's result: they wait for it, and turn again once it is in.
    virtual void onRingsStoppedEarly() {}
    virtual void onSettled() = 0;
    /// Whether the server says that it played the round; a room that ignores "comment" takes every result as played.
    virtual bool playedRound(const DigitResult& /*result*/) const { return true; }
    virtual void amendControls(Controls& controls) const = 0;
    virtual void showOwnControls(const Controls& /*controls*/) {}
    /// Plays out what an action of the player did; returns whether it was carried out.
    virtual bool apply(const Verdict& verdict);
    /// Shows a refusal, worded.
    virtual void tell(const Notice& notice, std::string_view text);
    /// The driver's keys, asked in the physics step while no window is open.
    virtual void readKeys() {}

    /// A new round: the last one's result goes.
    void beginRound();
    /// "MD" with the paid stakes, or with none.
    void SendBetDetails();
    /// Every ring and the multiplier, in one call.
    void StartWheelRotation();
    /// Keeps this round's result and gives the rings their targets; where the rings stopped before it came, they turn
    /// again.
    void DestFinalWheelPosition(DigitResult result);
    /// Win, balance, history, strip, marks, the result display and the coins of this round's result.
    void settle();
    /// The last result's display goes.
    void HideResult();
    /// Only its marks on the board go.
    void stopBlinkResult() { marks_.clear(); }
    /// For a reply that the table cannot go on from: the network alert, then the login screen.
    void failNetwork();
    /// A timed round's hand id that came before: "Network Disconnected" keeps the turn from the network alert, and
    /// the login screen comes at once.
    void repeatedHand();
    /// The awaited reply has not come, readable, in time: by default the network road.
    void onReplyOverdue(const std::string& awaited) override;
    const NetworkRoad& networkRoad() const override { return room().road; }
    void showRoadAlert(std::string_view text) override { alerts().showLast(text); }
    /// Whether an "MR" that could not be read has come since the stakes last went out.
    bool resultUnreadable() const { return resultUnreadable_; }
    /// Fills the strip from the room's past results.
    void pastResult();
    Controls controls() const;
    int hundred() const { return hundred_; }
    void showHundred(int hundred) { hundred_ = hundred; }
    AudioSource& audio() { return audioSrc_; }

private:
    void onStart() override { show(); }
    void onUpdate(double frameTime) override;
    void onPhysicsStep() override;
    void OnGameMoveResponse(const CommandResponse& reply) final;
    void takeUnreadableResult(const ParamObject& params);

    void show();
    BoardShow boardShow() const;
    void bindBoard();
    void bindButtons();
    void openWindow(Node& window);
    /// A press on the random picture: it only tells why the board waits.
    void RandomImageClick();
    void readTableKeys();
    void ringStopped(std::size_t ring);
    TimedRoutine blinkRefresh();
    void outerNear();
    void showAction(const Verdict& verdict);
    std::vector<std::string> stripRow(const DigitResult& result) const;

    /// What the top bar shows, so that its texts are formatted only when it changes.
    struct BarShown {
        double balance = 0;
        std::optional<double> totalBet;

        bool operator==(const BarShown&) const = default;
    };

    DigitTableView& view_;
    DigitTable table_;
    std::optional<BarShown> barShown_;
    std::optional<DigitResult> result_;
    std::optional<DigitCell> hovered_;
    std::vector<CellMark> marks_;
    double playedStake_ = 0;
    std::size_t stopReports_ = 0;
    int hundred_ = 0;
    bool ringsTurn_ = false;
    bool flickerWaits_ = false;  ///< the outer ring neared its target before the result named the multiplier
    bool stoppedEarly_ = false;
    bool settled_ = false;
    bool doublePulses_ = false;
    bool offerMade_ = false;         ///< the Rebet button has offered the kept stakes since they were kept
    bool resultDue_ = false;         ///< the stakes went out, and no readable "MR" has come since
    bool resultUnreadable_ = false;  ///< and an "MR" came that could not be read
    AudioSource audioSrc_;
    RoutineHandle refreshBlink_;
};

}  // namespace casino::digit_wheels
