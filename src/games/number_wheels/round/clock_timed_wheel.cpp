/*
 * Follows the server's rounds by the second. Each physics step advances `timing_`, which calls
 * back here to show a zone, prompt the player and send the stakes; the result comes separately and
 * starts the wheel whatever the second is. Because a late result can run into the next round,
 * locks and kept bets are tracked in flags that outlast a zone: `menuLocked_`, `keptCheckDue_` and
 * `doubleAfterWindow_`. The buttons follow from these flags in `amendControls`.
 */
#include "games/number_wheels/round/clock_timed_wheel.h"

#include "shared/number_wheel/number_wheel_art.h"

namespace casino::number_wheels {
namespace {

/// A halo in the ring's hollow, under the text.
BlinkEffect& addTimerBackground(const CountdownRing& countdown) {
    Node& track = *countdown.ring.node().parent();
    const Vec2 size = track.rect.size();
    const auto paint = [size](Canvas& canvas) {
        // A track 100 wide gets a halo of radius 41.5, clear out to about 12.5 and then rising to
        // half-strength gold at its edge.
        const double radius = size.x * 0.415;
        canvas.fill(
            Path::circle(size / 2, radius),
            Paint::radial(size / 2, radius, {{0.3, theme::kGold.withAlpha(0)}, {1, theme::kGold.withAlpha(0.5)}}));
    };
    auto& blink =
        addImage(track, "timerBg", track.bounds(), nullptr).node().attach<BlinkEffect>(makeSprite(size, paint));
    // Moved after the halo is added, so that the text is drawn over it.
    countdown.text.node().setParent(track);
    return blink;
}

/// In the corner between the wheel and the strip.
MultiplierBall& addBall(Node& wheelPanel) {
    const Vec2 size{54, 54};
    const Sprite setting = centredSprite(
        size,
        [](Canvas& canvas) {
            canvas.scale(0.52);
            paintWheelHub(canvas);
        },
        5);
    Node& cup = addImage(wheelPanel, "ballCup", Rect::around({154, -158}, size), setting).node();
    return cup.add("ballRollingAnimation", cup.bounds().inset(5)).attach<MultiplierBall>();
}

}  // namespace

// The strip of past results is filled here, once. The OK button and the ball exist only where the
// rules ask for them, so their pointers may be null and are tested before use elsewhere.
ClockTimedWheel::ClockTimedWheel(Node& node, WheelTableView& view, const RoundClock& schedule,
                                 const ClockTimedRules& rules)
    : NumberWheelGameManager(node, view),
      timing_(*this, schedule, roomSession(), schedule.cycle,
              {.zonesAnewEachCycle = true, .joinsASecondEarly = rules.joinsASecondEarly}),
      countdown_(view.addCountdown(18)),
      timerBg_(addTimerBackground(countdown_)),
      promptAfterWin_(rules.promptAfterWin),
      locks_(rules.locks),
      leavesOnResume_(rules.leavesOnResume),
      sendEndsLastResult_(rules.sendEndsLastResult),
      windowBringsClear_(rules.windowBringsClear) {
    pastResult(rules.pastResultsSkipped);
    if (rules.confirmsEarly) {
        betButton_ = &view.buttons.addLeadButton("betButton", "OK");
        listen(betButton_->clicked, [this] { OnClickBet(); });
    }
    if (rules.multiplierBall) {
        ball_ = &addBall(view.wheelPanel);
        // By the time the wheel settles, `round()` already holds the result it is turning to, so
        // the ball can stop on that round's bonus.
        listen(view.wheel.spin.settling, [this] { ball_->ToMultiplier(round().outcome.bonus); });
    }
    // Closing either window brings Double up, except while kept bets wait for Rebet.
    for (Button* close : {&view.chrome.history.window.closeButton, &view.chrome.rules.closeButton})
        listen(close->clicked, [this] { doubleAfterWindow_ = !table().status.rebetWaiting; });
}

void ClockTimedWheel::prompt() {
    // With a delay set, the general prompt comes from `onSettled` instead, and only a waiting
    // top-up is mentioned here.
    if (!promptAfterWin_) return ShowAlertBox();
    if (table().topUp().waits()) alerts().ShowAlert(kAcceptTopUpPrompt);
}

void ClockTimedWheel::ShowAlertBox() {
    alerts().ShowAlert(table().topUp().waits() ? kAcceptTopUpPrompt : promptText());
}

void ClockTimedWheel::showZone(Zone zone, std::optional<Zone> before) {
    // The countdown sets the history and rules anew at every step of its own.
    if (zone != Zone::Over) dropWindowsSetting();
    // The zone's one-time effects run only on a change; the ring and the text are redrawn on every
    // call.
    if (before != zone) enterZone(zone);
    showCountdown(zone);
}

std::string_view ClockTimedWheel::promptText() const {
    // Kept bets come first, then a chosen chip; only with neither is the player asked to select a
    // chip.
    if (table().status.rebetWaiting) return kPrevPrompt;
    return table().betAmt != 0 ? kPlaceBetPrompt : kSelectChipPrompt;
}

void ClockTimedWheel::enterZone(Zone zone) {
    table().status.bettingOpen = isOpen(zone);
    // `Over` leaves the lock as it was, so a menu locked in red stays locked until another zone
    // begins or the win display frees it.
    if (zone != Zone::Over) menuLocked_ = zone == Zone::Red;
    if (zone == Zone::Yellow) {
        timerBg_.StartBlinkEffect();
        view().wheel.cursor().StopBlinkEffect();
    } else {
        timerBg_.StopBlinkEffect();
    }
    // A late wheel may still be turning when betting opens, and its lights must stay.
    if (zone == Zone::Green && !table().status.wheelTurns) view().results.dimWheel();
    if (zone == Zone::Red) {
        view().chrome.closeMenu();
        view().chrome.windows.close();
    }
    if (!isOpen(zone)) doubleAfterWindow_ = false;
}

void ClockTimedWheel::showCountdown(Zone zone) {
    const int window = timing_.clock().window;
    const bool over = zone == Zone::Over;
    countdown_.ring.color = ringColor(zone);
    // With a window of 40, second 10 leaves the ring 0.75 full and the text at 00:30.
    countdown_.ring.fillAmount = over ? 0 : 1 - static_cast<double>(timing_.second()) / window;
    countdown_.text.setColor(ringColor(zone));
    countdown_.text.setText(over ? " " : "00:" + formatTwoDigits(window - timing_.second()));
}

void ClockTimedWheel::OnClickBet() {
    // Only raises the flag that the driver reads through `confirmedEarly`. The same flag takes
    // `staked` away, so OK, Clear and Double go out.
    if (controls().staked) table().status.betsConfirmed = true;
    doubleAfterWindow_ = false;
}

void ClockTimedWheel::sendBets() {
    // Kept bets that the player never took up with Rebet are not part of this round, so they go
    // before the send.
    if (table().board().stakes() == Stakes::Kept) ClearAllBetOnTable();
    if (table().paidNotSent() > 0) table().status.betsConfirmed = true;
    SendBetDetails();
    if (!sendEndsLastResult_) return;
    view().results.dimBoard();
    view().wheel.highlightBG().hide();
}

void ClockTimedWheel::ActivateMainWindow() {
    if (!sendEndsLastResult_) return;
    view().wheel.stopResultAnimation();
    view().wheel.highlightBG().hide();
    // Frees the menu only once betting is over: with a window of 40, second 41 does and second 40
    // does not. If the next round is already open, its zones decide.
    if (timing_.second() > timing_.clock().window) menuLocked_ = false;
}

void ClockTimedWheel::onRefused(const RoundRefused& refusal) {
    // The base class takes the stakes back first. They can then be changed again and, while
    // betting is open, sent a second time.
    NumberWheelGameManager::onRefused(refusal);
    table().status.betsConfirmed = false;
    if (table().status.bettingOpen) timing_.rearmSend();
}

void ClockTimedWheel::StartWheelRotation(WheelResult round) {
    // Copied out because `round` is moved into the base call below. The alert must also wait for
    // that call, which hides any alert showing.
    const bool garbled = round.garbled;
    // A prompt still pending from the last round would otherwise appear over this spin.
    prompting_.stop();
    table().status.betsConfirmed = false;
    view().chrome.closeMenu();
    if (ball_) ball_->roll();
    NumberWheelGameManager::StartWheelRotation(std::move(round));
    if (garbled) alerts().ShowAlert(kNetworkAlert);
}

void ClockTimedWheel::onSettled(const WheelResult&) {
    table().status.hidesKeptChips = true;
    doubleAfterWindow_ = false;
    // With `checksAt` at 0 the kept bets are checked at the stop; otherwise `afterStep` checks
    // them later in the cycle.
    if (timing_.clock().checksAt == 0) checkNclearRebet();
    view().wheel.cursor().StartBlinkEffect();
    if (const auto& display = room().results.win; display && promptAfterWin_)
        prompting_ = after(display->seconds + *promptAfterWin_, [this] { ShowAlertBox(); });
}

bool ClockTimedWheel::checkNclearRebet() {
    const bool kept = table().checkNclearRebet();
    table().status.rebetWaiting = table().board().stakes() == Stakes::Kept;
    return kept;
}

void ClockTimedWheel::afterStep() {
    const int checksAt = timing_.clock().checksAt;
    // The flag stays set until the check can be made. If `checksAt` is 50 and the wheel rests only
    // in the next round, the check still happens then.
    if (checksAt > 0 && timing_.second() >= checksAt) keptCheckDue_ = true;
    // A result that comes late is checked once its wheel is at rest, against the balance it brings.
    if (!keptCheckDue_ || table().status.wheelTurns || table().board().stakes() == Stakes::Sent) return;
    keptCheckDue_ = false;
    // Dropped with the total and the last win, which the stop had shown until now.
    if (!checkNclearRebet()) view().results.clearWin();
}

void ClockTimedWheel::correctSecond(int second) {
    // A cycle of 60 takes 0 to 59; -1 and 60 leave the clock alone.
    if (second >= 0 && second < timing_.clock().cycle) timing_.correct(second);
}

bool ClockTimedWheel::apply(const Verdict& verdict) {
    if (verdict.done) doubleAfterWindow_ = false;
    return NumberWheelGameManager::apply(verdict);
}

void ClockTimedWheel::amendControls(Controls& controls) const {
    // Only says that Rebet is allowed. `roundControls` then also requires kept bets waiting and no
    // open window.
    controls.rebet = table().status.bettingOpen;
    const bool afterWindow = doubleAfterWindow_ && !view().chrome.windows.isOpen();
    controls.doubling = controls.doubling || afterWindow;
    controls.clear = controls.clear || (afterWindow && windowBringsClear_);
    if (menuLocked_ || table().status.wheelTurns) controls.locked = locks_;
}

double ClockTimedWheel::resultWait() const {
    // Sent at second 35 of a window of 40 with a margin of 5, the result has 10 seconds. Past the
    // window only the margin is left.
    return std::max(timing_.clock().window - timing_.second(), 0) + room().connection.replyMargin;
}

void ClockTimedWheel::onPause(bool paused) {
    if (!paused && leavesOnResume_) leaveNow();
}

void ClockTimedWheel::showOwnControls(const Controls& controls) {
    if (betButton_) betButton_->node().setActive(controls.staked);
}

}  // namespace casino::number_wheels
