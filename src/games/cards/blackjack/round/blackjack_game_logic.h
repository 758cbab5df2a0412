// The controller of the room "Blackjack" (`BlackjackGameLogic`): it turns the player's clicks into the table's
// operations, sends what the table asks, reads the replies into the table, and shows each step on the scene, calling
// the table back once a step has been shown.
#pragma once

#include "games/cards/blackjack/rules/table.h"
#include "games/cards/blackjack/scene/table_view.h"
#include "platform/device/audio.h"
#include "shared/table/game_room.h"

namespace casino::cards::blackjack {

/// How long the table waits for each reply that a request or the round calls for. The house answers every request at
/// once, and "NOBJ" or "FINAL" with the reply before them, so each limit is the margin alone.
inline constexpr double kReplySeconds = kReplyMargin;

/// The reply that answers a request of the table: its "_RES", or "FINAL" once "GETACTIONS" names no hand.
AwaitedReply awaitedAfter(const Request& request);
/// What the round waits for after a surrender or the last insurance answer: the server plays on or settles.
inline const AwaitedReply kPlayOrResult{{"NOBJ", "FINAL"}, kReplySeconds};
inline const AwaitedReply kResult{{"FINAL"}, kReplySeconds};

class BlackjackGameLogic : public GameRoom {
public:
    static constexpr std::string_view kScene = "Blackjack";

    BlackjackGameLogic(Node& node, BlackjackView& view);

    TableAudit audit() const override;
    const BlackjackTable& table() const { return table_; }

    // The scene's buttons.
    void OnChipClicked(double chipValue);
    void OnClickedAction(BJAction action);
    void OnClickInsurance(bool getInsured);
    void Rebet();
    void RefreshChips();
    void LeaveTable();
    void ShowHistory();
    void ShowGameRules();

protected:
    void onChipTopUp(const ChipTopUp& push) override;
    /// The table compares every reply's name upper-cased, the top-up's too.
    bool namesChipTopUp(std::string_view cmd) const override;
    /// The table takes the amount alone, and its balance from "FINAL".
    TopUpKeys topUpKeys() const override { return TopUpKeys::AmountAlone; }
    void OnGameMoveResponse(const CommandResponse& reply) override;
    /// Leave does nothing while a round runs, unless a reply it waits for is overdue.
    bool leaveLocked() const override { return table_.gameInProgress(); }
    void onReplyOverdue(const std::string& awaited) override;
    /// The network alert, and the login screen 3 s later.
    const NetworkRoad& networkRoad() const override;
    void showRoadAlert(std::string_view text) override { view_.alerts.showLast(text); }

private:
    void onUpdate(double frameTime) override;
    void bind();
    void Deal();
    void send(const Request& request);
    void follow(const Step& step);
    void refuse(const std::optional<Refusal>& refusal, Action action);
    void showBalance();
    void showPlaces();
    void showButtons(int position);
    /// The insurance window goes, and with it the glow and the arrow of the hand it asked about.
    void closeInsurance();
    /// No action, insurance or arrow is offered.
    void clearPrompts();
    HandPlace& placeOf(int position) { return view_.place(position); }
    void playCard(int position, std::size_t index);
    void showLanded(int position);
    /// The hand shows its total, and a blackjack or a bust its badge, once the card just dealt to it has landed.
    void landAfterFlight(int position);
    void UpdateHistory(const RoundEnd& end);
    void PlayDealerAnimation(DealerState state);
    /// The dealer's move towards the hand place, or back from it to the shoe, or to rest.
    void SetAnimationState(int position, bool deal, bool idle);
    /// The length of the dealer's move now playing.
    double stateLength() const;
    /// The dealer's running total takes the card at `index` half a second from now.
    void CalculateCardSum(std::size_t index);

    TimedRoutine DealCards();
    TimedRoutine AddCard(int position);
    TimedRoutine SplitDeck(int position);
    TimedRoutine ShowDealerCard(BJAction lastAction);
    TimedRoutine DoTheSum(std::size_t index);
    TimedRoutine OnGameComplete(RoundEnd end);
    TimedRoutine resetPlace(int position);

    BlackjackView& view_;
    BlackjackTable table_;
    AudioSource audio_;
    int handsCount_ = 0;
    Phase followed_ = Phase::Betting;  ///< the phase that the last step left, so that a wait is armed once for each
};

/// The table of scenes' row.
void buildScene(Node& root);

}  // namespace casino::cards::blackjack
