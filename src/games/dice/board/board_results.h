// What the bet board shows of its rounds' results: the dice of the round, the spots they light, the hand and the win;
// the rows of the history and the columns of past results; the score; and the win and loser screens, which hold the
// table's turn of messages while they stand (`TableAlerts::hold`). No nodes: the screen shows, and the screens' time
// comes in by `step`.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/board/board_rules.h"
#include "games/dice/board/board_screen.h"
#include "shared/table/table_alerts.h"

namespace casino::dice {

inline constexpr std::string_view kUnstakedHand = "-----";

/// Counts a time of the board's own down by `seconds`: true once, as it runs out.
bool runsOut(std::optional<double>& left, double seconds);

/// What a round's result tells the board beyond its dice: the game has read it whole.
struct RoundOutcome {
    std::vector<LitSpot> lit;  ///< in the order the game entered them
    std::string handId = "0";
    double win = 0;  ///< the gross return, credited to the balance at the settlement
};

class BoardResults {
public:
    /// `winEnded`: the win screen has ended (the board frees its round and restores the buttons); `loserEnded`: the
    /// loser screen has, where the rules let its end restore the buttons.
    BoardResults(BoardScreen& screen, TableAlerts& alerts, const BoardRules& rules, std::function<void()> winEnded,
                 std::function<void()> loserEnded);

    // The round's result.
    /// The dice of a new round: the last one's lights go.
    void roll(const std::array<int, 3>& faces);
    void take(RoundOutcome outcome);
    const std::array<int, 3>& dice() const { return results_; }
    const std::string& handId() const { return handId_; }
    double win() const { return winningAmount_; }
    /// The round is settled: no hand and no win until the next result.
    void settled();

    // What the table shows of it.
    /// The result's display goes: the dice -1, the lit spots back, the score emptied.
    void reset();
    /// The hand, the total and the win labels emptied.
    void resetLabels();
    /// The lights, and the score where the rules show one.
    void show();
    /// The history row of a settled round that staked `played`, and the dice in the past columns.
    void writeHistory(double played);
    /// The room's past results ("2-5-6", oldest first) into the columns; an entry without three faces is skipped.
    void pastResult(std::span<const std::string> entries);
    const std::array<std::vector<std::string>, 4>& pastColumns() const { return prevResults_; }

    // The screens.
    /// The win screen for the rules' `screenSeconds`; then `winEnded`, and the turn is free `releaseSeconds` later.
    void showWin(std::string_view text);
    /// The loser screen the same way, where the rules have one. Its end never touches the round.
    void showLoss(std::string_view text);
    /// Time goes on.
    void step(double seconds);

private:
    /// The screen takes the turn from a message that holds it; a message shown outside the turn stays.
    void takeTurn();
    /// False for dice that do not all show a face: they are not kept.
    bool AppendPrevResult(const std::array<int, 3>& dice);

    BoardScreen& screen_;
    TableAlerts& alerts_;
    const BoardRules& rules_;
    std::function<void()> winEnded_;
    std::function<void()> loserEnded_;
    std::array<int, 3> results_{-1, -1, -1};
    std::vector<LitSpot> lit_;
    std::string handId_ = "0";
    double winningAmount_ = 0;
    int historyCount_ = 0;
    std::array<std::vector<std::string>, 4> prevResults_;
    std::optional<double> winLeft_;
    std::optional<double> loserLeft_;
    std::optional<double> releaseLeft_;
};

}  // namespace casino::dice
