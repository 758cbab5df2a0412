/*
 * Carries a round's outcome to the wheel, board, strip and labels. `showSpin` clears the last
 * result and starts the multiplier label, a signal from the wheel tells that label to settle,
 * `showStop` records and lights the result, and `ShowTweenLabel` plays the lights and any win
 * screen. The multiplier and the win screens exist only in rooms whose settings ask for them.
 */
#include "games/number_wheels/scene/result_display.h"

#include "shared/art/theme.h"

namespace casino::number_wheels {
namespace {

/// In the corner between the wheel and the strip.
constexpr Rect kBesideWheel = Rect::around({154, -158}, {64, 40});

}  // namespace

ResultDisplay::ResultDisplay(Node& node, const WheelRoom& room, const Parts& parts)
    : Component(node),
      room_(room),
      parts_(parts),
      finalResultnum_(addLabel(parts.wheel.hub(), "finalResultnum", parts.wheel.hub().bounds(), "",
                               {.size = 60, .color = theme::kIvory})) {
    finalResultnum_.node().hide();
    if (const auto& look = room.results.multiplier) {
        Node& place =
            look->besideWheel ? node.parent()->add("multiplier", kBesideWheel) : parts.wheel.hub().add("multiplier");
        multiplier_ = &place.attach<MultiplierDisplay>(*look);
        // The room chooses which moment of the spin ends the run. The listener is added only where
        // the display exists, so it needs no null test.
        listen(look->untilNear ? parts.wheel.spin.near : parts.wheel.spin.freeSpinEnded,
               [this] { multiplier_->StopUpdatingBonus(); });
    }
    if (const auto& win = room.results.win) {
        winScreen_ = &addWinScreen(node, {}, win->totalPrefix, false);
        bonusWinScreen_ = &addWinScreen(node, {}, win->totalPrefix, true);
    }
}

void ResultDisplay::showSpin(Outcome outcome) {
    dimWheel();
    dimBoard();
    hideWinScreen();
    finalResultnum_.node().hide();
    // Comes after `dimWheel`, which hides the display and would stop a cycle that had just begun.
    if (multiplier_) multiplier_->StartBonusUpdating(outcome.bonus, room_.game().bonusText(outcome.bonus));
}

void ResultDisplay::showStop(Outcome outcome) {
    const ResultLook& look = room_.results;
    parts_.wheel.highlightBG().show();
    // The strip adds the cell before the light is set, because adding is what moves the highlight
    // to the newest cell.
    parts_.strip.UpdateHistoryBar(outcome);
    parts_.strip.resetPrevResultHighlight(look.lightsNewestCell);
    parts_.board.spot(outcome.result).blinkResult(look.blink);
    // `multiplier_` cannot be null here: the constructor made it from this same setting.
    if (look.multiplier && !look.multiplier->staysAtStop) multiplier_->hide();
    // Zero seconds means that the room shows no result in the hub.
    if (look.hubResultSeconds == 0) return;
    finalResultnum_.setText(room_.game().getResultName(outcome.result));
    finalResultnum_.node().show();
    // Cancels the timer of an earlier stop, which could otherwise hide this result too soon.
    resultShow_.stop();
    resultShow_ = after(look.hubResultSeconds, [this] { finalResultnum_.node().hide(); });
}

void ResultDisplay::showHandId(const std::string& handId) {
    parts_.handIdLabel.setText(handId == kNoHand ? "-----" : handId);
}

void ResultDisplay::ShowTweenLabel(const WheelResult& round) {
    const bool withBonus = round.outcome.bonus > 0;
    parts_.wheel.PlayResultAnimation(withBonus);
    // The wheel's lights play after a lost round too; only the win screen needs a win.
    if (round.win <= 0) return;
    currentWinScreen_ = withBonus ? bonusWinScreen_ : winScreen_;
    currentWinScreen_->SetWinAmount(round, room_.game());
    currentWinScreen_->setPlay(true);
}

void ResultDisplay::hideWinScreen() {
    // The pointer is cleared in the same step, so a second call does nothing.
    if (WinScreen* screen = std::exchange(currentWinScreen_, nullptr)) screen->setPlay(false);
}

void ResultDisplay::dimWheel() {
    parts_.wheel.highlightBG().hide();
    parts_.wheel.stopResultAnimation();
    if (multiplier_) multiplier_->hide();
}

void ResultDisplay::dimBoard() {
    parts_.board.stopBlinkResult();
    parts_.strip.resetPrevResultHighlight(false);
}

}  // namespace casino::number_wheels
