// The board's message area: the alert, the win screen and the loser screen share it. Which message shows, for how long
// and what follows its end are the room's `MessageRules`; the screen only shows and hides. No nodes: time comes in
// through `advance`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "games/dice/board/board_game.h"
#include "games/dice/board/board_rules.h"
#include "games/dice/board/board_screen.h"

namespace casino::dice {

/// What a typed alert (`showAlertBox`) does once shown, by its type number.
enum class AlertType {
    Leave = 10,   ///< 3 s, then the lobby
    Network = 2,  ///< 3 s, then the login screen
    Passing = 1,  ///< 1.5 s, then hidden
};

class MessageArea {
public:
    /// `screenEnded`: the win screen has ended (the board clears its round and restores the buttons);
    /// `loserEnded`: the loser screen has (the board restores the buttons where the rules say so).
    MessageArea(BoardScreen& screen, BoardLink& link, const MessageRules& rules, std::function<void()> winEnded,
                std::function<void()> loserEnded);

    /// An alert (`ShowAlert`): a passing one is dropped while another message holds the area; a lasting one stays
    /// until hidden, or leads to the lobby where the rules say so.
    void ShowAlert(std::string_view text, bool permanent);
    /// Shows whatever holds the area, and leaves it held as it was (the timed dice twister's typed alerts). Other
    /// types stay. Does nothing where the rules have no typed alerts.
    void showAlertBox(std::string_view text, int type);
    /// Hides the alert and frees the area (`HideAlertBox`); stops its hiding.
    void HideAlertBox();
    /// Hides the alert and leaves the area as it was (`hideAlertBox`).
    void hideAlertBox();
    /// The win screen for `screenSeconds`; then `winEnded`, and the area is free `releaseSeconds` later.
    void ShowWinningScreen(std::string_view text);
    /// The loser screen the same way, where the rules have one. Its end never touches the round.
    void ShowLoosingScreen(std::string_view text);
    /// The connection is down, seen in this frame: the rules' `NetworkRoad`.
    void networkLost();
    /// Play stops a passing alert's hiding and hides it (the "HideAlert" routine of the game).
    void stopAlertForPlay();

    /// `bMsgDirty`: an alert or a screen holds the area.
    bool isDirty() const { return dirty_; }
    std::optional<std::string> alert() const { return alert_; }
    bool showsWin() const { return winLeft_.has_value(); }
    bool showsLoser() const { return loserLeft_.has_value(); }

    /// Time goes on.
    void advance(double seconds);

private:
    void showText(std::string_view text);
    /// Frees the area once a screen has ended.
    void release();

    BoardScreen& screen_;
    BoardLink& link_;
    MessageRules rules_;
    std::function<void()> winEnded_;
    std::function<void()> loserEnded_;
    bool dirty_ = false;
    std::optional<std::string> alert_;
    std::optional<double> alertLeft_;    ///< a passing alert hides then, and frees the area
    std::optional<double> leaveLeft_;    ///< a lasting or a type-10 alert leads to the lobby then: one leave
    std::optional<double> networkLeft_;  ///< the network alert hides then (`NetworkRoad::AlertOnly`)
    std::optional<double> winLeft_;
    std::optional<double> loserLeft_;
    std::optional<double> releaseLeft_;
};

}  // namespace casino::dice
