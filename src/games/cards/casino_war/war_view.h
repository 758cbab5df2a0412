// The casino war scene and what it shows: the two cards of each reply with their timing, the outcome in the alert
// box, chip stacks on the play, tie and war places, the table's buttons, the balance, play and win, the slide menu with
// its history and rules. It follows the table's events and decides nothing of the hand.
#pragma once

#include <vector>

#include "games/cards/casino_war/war_table.h"
#include "games/cards/common/table_spread.h"
#include "platform/device/audio.h"
#include "shared/cards/card_view.h"
#include "shared/table/button_row.h"
#include "shared/table/chip_rack.h"
#include "shared/table/chip_stack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_alerts.h"
#include "shared/table/table_chrome.h"
#include "shared/ui/modal_window.h"

namespace casino::cards::casino_war {

class CasinoWarView : public Component {
public:
    explicit CasinoWarView(Node& root);

    /// The table that the labels, the alerts and the history read.
    void bind(const CasinoWarTable& table) { table_ = &table; }

    const RoomFrame frame;
    Button& BetRegionBtn;  ///< "spots/0", the play
    Button& TieRegionBtn;  ///< "spots/1", the tie
    Button& BetRaycaster;  ///< over the play after a hand, until Rebet
    Button& TieRaycaster;
    ChipRack& chipRack;
    ButtonRow buttons;
    Button& dealButton;
    Button& warButton;
    Button& foldButton;
    Label& winLabel;
    const TableChrome chrome;
    TableAlerts alerts;

    void ShowAlertBox(std::string_view title, std::string_view message, double seconds, bool autoClose);
    void HideALertBox() { alerts.HideAlertBox(); }

    void UpdateSelectedChips(int amount);
    void UpdateSelectedTieChips(int amount);
    void ProcessAfteDealSequence();
    /// Starts the deal at once, so that it reads the hand's flags as the reply left them.
    void DistributeCard(const std::string& player, const std::string& dealer, bool wentToWar, bool folded);
    void ProcessWarSequence(bool wentToWar);
    void RedisplayChips(bool restaked);
    /// The server played none of the last move: the table shows the stakes with Deal, or the choice, again.
    void RefusedMove(bool choiceOpen, const std::string& comment);
    void ClearAll();
    /// Leaving: the stacks and the play go from the table, and the balance stays as it is until the lobby takes the
    /// server's.
    void LeaveTable();
    void HistoryContent();

    /// From a reply until its cards and outcome have been shown.
    bool dealing() const { return dealing_; }

    void onUpdate(double) override;

private:
    void spreadOut();
    TimedRoutine DistributeCardsRoutine(std::string player, std::string dealer, bool wentToWar, bool folded);
    void dealCard(const std::string& text, const Node& place);
    void UpdateSelectedChipsForWar(int amount);
    void UpdateViewForWar();
    void UpdateViewForGameOver(bool outcomeCloses);
    void ClearChipsAndCardsFromTable();
    void setSpotsClickable(bool clickable);
    void showRaycasters(bool shown);
    void showBalance();
    void showPlay();
    void play(const AudioClip& clip);

    const CasinoWarTable* table_ = nullptr;
    Node& cardOrigin_;
    Node& playerDeck_;
    Node& dealerDeck_;
    Node& cardsParent_;
    Node& warAnim_;
    ChipStack& playStack_;
    ChipStack& tieStack_;
    ChipStack& warStack_;
    std::vector<Node*> cards_;
    ValueTween warPulse_;
    RoutineHandle deal_;
    bool dealing_ = false;
    TableSpread spread_;
};

/// The rules window's text, with the practice house's payouts.
Rules casinoWarRules();

}  // namespace casino::cards::casino_war
