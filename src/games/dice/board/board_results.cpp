/*
 * Keeps the outcome of the current round and shows it: lit spots, score, history rows, past-result
 * columns and the win and loser screens. `roll` stores the faces and `take` the rest of the
 * outcome, which `show` and `writeHistory` then read, so both must run before `settled` or `reset`
 * wipes what they need. The timed screens hold back the alerts, and `step` counts them down and
 * releases the alerts afterwards.
 */
#include "games/dice/board/board_results.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/numbers.h"
#include "shared/ui/amount_text.h"

namespace casino::dice {
namespace {

bool isFace(int die) {
    return die >= 1 && die <= 6;
}

constexpr std::size_t kPastDepth = 8;

}  // namespace

// Reports true once, in the step where the time ends, then empties the timer so later steps report
// false. The small tolerance absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1e-16,
// which counts as run out.
bool runsOut(std::optional<double>& left, double seconds) {
    if (!left) return false;
    *left -= seconds;
    if (*left > 1e-9) return false;
    left.reset();
    return true;
}

BoardResults::BoardResults(BoardScreen& screen, TableAlerts& alerts, const BoardRules& rules,
                           std::function<void()> winEnded, std::function<void()> loserEnded)
    : screen_(screen),
      alerts_(alerts),
      rules_(rules),
      winEnded_(std::move(winEnded)),
      loserEnded_(std::move(loserEnded)) {}

void BoardResults::roll(const std::array<int, 3>& faces) {
    if (!lit_.empty()) screen_.clearLights();
    lit_.clear();
    results_ = faces;
}

void BoardResults::take(RoundOutcome outcome) {
    lit_ = std::move(outcome.lit);
    handId_ = std::move(outcome.handId);
    winningAmount_ = outcome.win;
}

void BoardResults::settled() {
    // "0" marks a hand without a stake. A `writeHistory` after this would skip the row or write it
    // with a win of 0.
    handId_ = "0";
    winningAmount_ = 0;
}

void BoardResults::reset() {
    // -1 is not a face, so until the next `roll` neither the score nor the past columns accept
    // these dice.
    results_ = {-1, -1, -1};
    if (!lit_.empty()) screen_.clearLights();
    lit_.clear();
    if (rules_.showsScore) screen_.SetTotalScore("");
}

void BoardResults::resetLabels() {
    screen_.SetHandId("");
    screen_.SetTotalBetLabel(-1);
    screen_.SetWinningAmount(-1);
}

void BoardResults::show() {
    if (!lit_.empty()) screen_.lightSpots(lit_);
    if (rules_.showsScore && std::ranges::all_of(results_, isFace)) {
        screen_.SetTotalScore(std::to_string(results_[0] + results_[1] + results_[2]));
    }
}

void BoardResults::writeHistory(double played) {
    if (rules_.history.pastColumns && AppendPrevResult(results_)) screen_.showPastResults(prevResults_);
    if (handId_ == "0" && !rules_.history.rowForUnstakedHand) return;
    // Counted only once the row is certain, so skipped hands leave no gap in the numbering. The
    // past columns above are updated even when the row is skipped.
    ++historyCount_;
    std::vector<std::string> row{std::to_string(historyCount_), handId_,
                                 fmt::format("{}     {}     {}", results_[0], results_[1], results_[2]),
                                 formatPlainAmount(played), formatPlainAmount(winningAmount_)};
    screen_.addHistoryRow(row);
}

bool BoardResults::AppendPrevResult(const std::array<int, 3>& dice) {
    // Only dice that show a face are a result to keep.
    if (!std::ranges::all_of(dice, isFace)) return false;
    // Dice 3, 4 and 6 add "3", "4" and "6" to the first three columns and their sum "13" to the
    // fourth. All four grow and are trimmed together, so one index means the same round in each.
    for (std::size_t die = 0; die < dice.size(); ++die) prevResults_[die].push_back(std::to_string(dice[die]));
    prevResults_[3].push_back(std::to_string(dice[0] + dice[1] + dice[2]));
    for (std::vector<std::string>& column : prevResults_) {
        if (column.size() > kPastDepth) column.erase(column.begin(), column.end() - kPastDepth);
    }
    return true;
}

void BoardResults::pastResult(std::span<const std::string> entries) {
    bool appended = false;
    for (const std::string& entry : entries) {
        std::array<int, 3> dice{-1, -1, -1};
        std::size_t from = 0;
        std::size_t part = 0;
        for (; part < dice.size() && from <= entry.size(); ++part) {
            const std::size_t to = std::min(entry.find('-', from), entry.size());
            dice[part] = parseInt(std::string_view(entry).substr(from, to - from)).value_or(-1);
            // Steps over the dash. After the last part this lies past the end and stops the loop,
            // so "3-4" leaves the third die at -1 and the entry is rejected; in "3-4-6-2" the
            // fourth part is never read.
            from = to + 1;
        }
        // The call stands first so that `||` cannot skip it once an earlier entry has been added.
        appended = AppendPrevResult(dice) || appended;
    }
    if (appended) screen_.showPastResults(prevResults_);
}

void BoardResults::takeTurn() {
    if (alerts_.isDirty()) alerts_.HideAlertBox();
    alerts_.hold();
    // Cancels a release still pending from an earlier screen, which would otherwise let alerts
    // through while the new one is up.
    releaseLeft_.reset();
}

void BoardResults::showWin(std::string_view text) {
    takeTurn();
    screen_.showWinScreen(text);
    winLeft_ = rules_.messages.screenSeconds;
}

void BoardResults::showLoss(std::string_view text) {
    // Returns before `takeTurn`, so a board without a loser screen does not hold its alerts with
    // nothing to release them.
    if (!rules_.messages.loserScreen) return;
    takeTurn();
    screen_.showLoserScreen(text);
    loserLeft_ = rules_.messages.screenSeconds;
}

void BoardResults::step(double seconds) {
    // Checked before the screens, so a release time set further down starts counting from the next
    // step.
    if (runsOut(releaseLeft_, seconds)) alerts_.release();
    if (runsOut(winLeft_, seconds)) {
        screen_.hideWinScreen();
        releaseLeft_ = rules_.messages.releaseSeconds;
        // Called after `releaseLeft_` is set, so if the callback puts up another screen,
        // `takeTurn` can still cancel that release.
        if (winEnded_) winEnded_();
    }
    if (runsOut(loserLeft_, seconds)) {
        screen_.hideLoserScreen();
        releaseLeft_ = rules_.messages.releaseSeconds;
        if (rules_.messages.loserScreenRestores && loserEnded_) loserEnded_();
    }
}

}  // namespace casino::dice
