// The room CasinoWar: one player against the dealer, one card each, with a tie bet and war or fold after a tie. The
// player deals each hand.
#pragma once

#include "games/cards/casino_war/war_view.h"
#include "shared/table/game_room.h"

namespace casino::cards::casino_war {

/// Every move waits for its "MR", which the house sends at once: the limit is the margin.
inline const AwaitedReply kMoveAnswered{{"MR"}, kReplyMargin};

class CasinoWarController : public GameRoom, private WarEvents {
public:
    CasinoWarController(Node& node, CasinoWarView& view);

    TableAudit audit() const override;
    const CasinoWarTable& table() const { return table_; }

    /// The leave button of the menu.
    void Close();

protected:
    /// The menu, and Leave in it, is locked from Deal until the hand is over, unless its reply is overdue.
    bool leaveLocked() const override;
    void onLeave() override;
    void onReplyOverdue(const std::string& awaited) override;
    /// The network alert, and the login screen 3 s later.
    const NetworkRoad& networkRoad() const override;
    void showRoadAlert(std::string_view text) override { view_.alerts.showLast(text); }

private:
    void onStart() override;
    void OnGameMoveResponse(const CommandResponse& reply) override;
    void bindButtons();
    void openWindow(Node& window);

    void ShowAlertBox(std::string_view title, std::string_view message, double seconds, bool autoClose) override {
        view_.ShowAlertBox(title, message, seconds, autoClose);
    }
    void HideALertBox() override { view_.HideALertBox(); }
    void play(WarSound sound) override;
    void sendMove(const std::string& move) override;
    void onselectedChipSub(int play) override { view_.UpdateSelectedChips(play); }
    void onTieselectedChipSub(int tie) override { view_.UpdateSelectedTieChips(tie); }
    void distributionForCards(const std::string& player, const std::string& dealer, bool wentToWar,
                              bool folded) override;
    void onClearPressed() override { view_.ClearAll(); }
    void onDealPressed() override { view_.ProcessAfteDealSequence(); }
    void onWarOrFoldPressed() override { view_.ProcessWarSequence(table_.model().isAllowedToGoWar); }
    void onRebet(bool restaked) override { view_.RedisplayChips(restaked); }
    void HistoryContent() override { view_.HistoryContent(); }
    void onRefused(bool choiceOpen, const std::string& comment) override { view_.RefusedMove(choiceOpen, comment); }

    CasinoWarView& view_;
    CasinoWarTable table_;
};

void buildScene(Node& root);
Sprite tile();

}  // namespace casino::cards::casino_war
