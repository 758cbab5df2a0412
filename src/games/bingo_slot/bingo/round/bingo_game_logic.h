// The room Bingo: six tickets, a draw of five numbers shown on the result reels and marked on the tickets, the
// winning cells, Take, the Big/Small double-up on a card, and the jackpot. The player starts each round.
#pragma once

#include "games/bingo_slot/bingo/scene/bingo_view.h"
#include "platform/input/input.h"
#include "shared/table/game_room.h"

namespace casino::bingo_slot::bingo {

/// Every request's "MR", in each of its four forms. The player starts each step and the server answers at once, so
/// the limit is the margin.
inline const AwaitedReply kMoveReply{.cmds = {"MR"}, .seconds = kReplyMargin};
/// The connection is watched in every physics step; its loss, or a reply that has not come, shows the network alert,
/// which stays, and 3 s later "ReLogin Again" with the login screen.
inline const NetworkRoad kBingoRoad{.seconds = 3, .watch = 3, .end = NetworkRoad::End::ReloginNotice};

class BingoGameLogic : public GameRoom, private BingoEvents {
public:
    BingoGameLogic(Node& node, BingoView& view);

    TableAudit audit() const override;
    const BingoTable& table() const { return table_; }

    /// Leaves the room (it selects no level), unless a live round locks Leave: the leave button.
    void LevelSelect() { leave(); }
    /// The round's buttons take clicks again, or take none; nothing in the room switches them off.
    void EnableClick() { view_.setClickable(true); }
    void DisableClick() { view_.setClickable(false); }

private:
    void onStart() override;
    void onUpdate(double frameTime) override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    /// Leave waits for the end of the round: between rounds, with nothing to take.
    bool leaveLocked() const override { return !table_.mayLeave(); }
    const NetworkRoad& networkRoad() const override { return kBingoRoad; }
    /// The network alert stays; "ReLogin Again" is a passing one.
    void showRoadAlert(std::string_view text) override;
    void onChipTopUp(const ChipTopUp& push) override { table_.onTopUp(push.refreshAmount); }
    void bindButtons();
    void readKeys(double frameTime);
    void heldDigits(const Input& input);
    void actionKeys(const Input& input);
    void readTouch(const Input& input, double frameTime);
    /// The rules tab: nothing while a window is open.
    void ShowRules();
    /// The history tab: over the rules, if they are open.
    void ShowHistory();
    void openWindow(Node& window);

    TimedRoutine GetBalance();
    TimedRoutine ShowResultTicket(BingoReply reply);
    TimedRoutine WinOnTicket();
    void ShowCardAnim(const BingoReply& reply);

    void refused(Action action, Refusal refusal) override;
    void send(const ParamObject& params) override;
    void staked() override;
    void unmark() override;
    void cardToBack() override;
    void stopBonusHighlight() override { view_.reels.stopBonusImageAnim(); }
    void clearFields() override { view_.clearFields(); }
    void historyRow(const std::vector<std::string>& cells) override { view_.chrome.history.addRow(cells); }
    void trySound() override;
    void winSound() override;

    BingoView& view_;
    BingoTable table_;
    std::array<int, kColumns> marked_{};  ///< the last draw's numbers, 0 as 26
    bool showing_ = false;                ///< from a reply until its display has applied its balance
    RoutineHandle display_;
    RoutineHandle winOn_;

    // A held digit key stakes again 0.2 s after its press, then at most every 0.05 s.
    double myTime_ = 0;  ///< since the last repeat
    double nextHit_ = 0.05;
    bool anyKeyPressed_ = false;  ///< the hold delay has passed
    bool waitCalled_ = false;     ///< the hold delay has started
    RoutineHandle waitSomeTime_;

    // The touch that, held half a second, turns a ticket press into removing the ticket's stake.
    bool m_bPressed_ = false;
    double m_fTimer_ = 0;
};

void buildScene(Node& root);
Sprite tile();

}  // namespace casino::bingo_slot::bingo
