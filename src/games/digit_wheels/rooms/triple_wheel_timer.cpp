#include "games/digit_wheels/rooms/triple_wheel_timer.h"

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/rooms/triple_wheel_results.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/rules_text.h"
#include "session/room_session.h"
#include "shared/art/theme.h"
#include "shared/timer/countdown_ring.h"

namespace casino::digit_wheels {
namespace {

const TripleWheelPolicy kPolicy{kTripleWheelTimerLimits, {.raiseCountsSpotTwice = true, .namesFullTable = true}};

constexpr std::string_view kRoomName = "TripleWheelTimer";
constexpr Color kRedZoneColor = rgb(0xFF5A5A);
/// A top-up offered late in the count takes itself in, in the round's last seconds before the result.
constexpr double kSelfRefreshFrom = 85;
/// A top-up whose second is this late, or later, comes too close to the result to be offered.
constexpr double kLateTopUp = 86;

TimerControllerModule& addTimer(DigitTableView& view) {
    const CountdownRing ring = view.addClock();
    return view.sidePanel.add("timerController")
        .attach<TimerControllerModule>(
            TimerControllerModule::Look{.countDownTxt = &ring.text,
                                        .countDownImage = &ring.ring,
                                        .zones = {{std::string(kRedZone), kTripleWheelTimerClock.redAt, kRedZoneColor}},
                                        .NormalColor = theme::kIvory});
}

}  // namespace

TopUpRoute topUpRoute(double timeSecond, double sessionSecond, bool resultPending, bool settledSinceResult) {
    if (timeSecond == sessionSecond) return resultPending ? TopUpRoute::Hold : TopUpRoute::Ignore;
    if (timeSecond > sessionSecond) {
        if (settledSinceResult) return TopUpRoute::Offer;
        return resultPending ? TopUpRoute::Hold : TopUpRoute::Ignore;
    }
    return timeSecond < kLateTopUp ? TopUpRoute::Offer : TopUpRoute::Ignore;
}

TripleWheelTimerLogic::TripleWheelTimerLogic(Node& node, DigitTableView& view)
    : DigitGameManager(node, view), timing_(*this, *this, addTimer(view), kTripleWheelTimerClock) {
    pastResult();
    timing_.start(roomSession());
}

const DigitRoom& TripleWheelTimerLogic::data() {
    static const DigitRoom room{
        .name = kRoomName,
        .title = "Triple Wheel Timer",
        .policy = kPolicy,
        .checks = kTripleWheelTimerChecks,
        .alerts = {.winner = AlertRules::Winner::First, .seconds = 1.5, .yieldsToWin = false},
        .board = tripleWheelBoard,
        .rings = tripleWheelRings(),
        .bonusNames = tripleWheelBonusNames,
        .stripColumns = tripleWheelStripColumns,
        .stripOrder = ResultStrip::Order::NewestOnTop,
        .rules = tripleWheelTimerRules,
        .felt = kTripleWheelFelt,
        .unstakedRoundsUnwritten = true,
        .doubleKeyAlone = true,
        .resultMarks = tripleWheelMarks,
        .historyResult = tripleWheelHistory,
        // The stakes go out a moment after the red zone begins, and the result comes as the count ends.
        .result = {{"MR"}, kTripleWheelTimerClock.redAt - kTripleWheelTimerClock.sendDelay + kReplyMargin},
        // A result that cannot be read goes to the login screen with its alert; one that has not come, or a "TIME",
        // 2 s after it. The connection is not watched, but its loss frees the menu.
        .road = {.seconds = kDigitRoadSeconds,
                 .unreadableSeconds = 0,
                 .unreadableAtOnce = {"MR"},
                 .lostFreesLocks = true},
    };
    return room;
}

void TripleWheelTimerLogic::openBetting() {
    table().status.bettingOpen = true;
    menuLocked_ = false;
    // The last round's stakes are offered again while the balance pays for them; the board waits for Rebet.
    boardCovered_ = table().rebetOffered() && sentStakes_ && table().coversRebet();
    if (boardCovered_) offerRebet();
}

void TripleWheelTimerLogic::closeBetting() {
    table().status.bettingOpen = false;
    table().status.rebetWaiting = false;
    boardCovered_ = menuLocked_ = true;
    HideResult();
    alerts().ShowAlert("Betting Time is over, Please wait!");
    view().chrome.windows.close();
    view().chrome.closeMenu();
    // An offer not taken lapses: those stakes were played, and this round goes out empty.
    table().dropKept();
}

void TripleWheelTimerLogic::sendStakes() {
    sentStakes_ = table().book().stakes() == Stakes::Paid && !table().book().empty();
    SendBetDetails();
    view().results.stopBlinkResultFrame();
    view().frame.zoom.ResetZoom();
}

void TripleWheelTimerLogic::restartCount(bool late) {
    table().status.bettingOpen = !late;
    menuLocked_ = false;
}

void TripleWheelTimerLogic::prompt() {
    // Only stakes that were played and lie there unpaid are offered: those that Rebet has already paid for in the
    // first second of the count go out with this round.
    table().dropKeptUncovered();
    if (table().topUp().waits()) {
        alerts().ShowAlert("Accept Refresh Amount");
    } else if (table().rebetOffered()) {
        offerRebet();
        alerts().ShowAlert("Please click on Rebet button");
    } else {
        alerts().ShowAlert(table().betAmt != 0 ? "Please Place The Bet" : "Please select a Chip before placing bets!");
    }
}

void TripleWheelTimerLogic::offerRebet() {
    table().status.rebetWaiting = true;
    boardCovered_ = true;
}

void TripleWheelTimerLogic::onRoundTime(const TimeReply& reply) {
    // Another room's time is not the one awaited.
    if (!reply.names({kRoomName})) return replyUnreadable();
    tot_ = reply.timer;
    timing_.takeTime(reply.timer);
}

void TripleWheelTimerLogic::onChipTopUp(const ChipTopUp& push) {
    switch (topUpRoute(tot_, roomSession().timeValue(), resultPending_, settledSinceResult_)) {
        case TopUpRoute::Hold: table().topUp().hold(push); break;
        case TopUpRoute::Offer: offerTopUp(push.refreshAmount); break;
        case TopUpRoute::Ignore: break;
    }
}

bool TripleWheelTimerLogic::topUpTakesItselfIn() const {
    return tot_ >= kSelfRefreshFrom && tot_ < kTripleWheelTimerClock.window;
}

void TripleWheelTimerLogic::onRoundResult(DigitResult result) {
    const std::string handId = result.handId;
    DestFinalWheelPosition(std::move(result));
    StartWheelRotation();
    boardCovered_ = true;
    resultPending_ = true;
    settledSinceResult_ = false;
    timing_.waitForNextRound();
    if (handId == kNoHand) {
        // The round had no stake of this player's.
        table().giveBack();
        return;
    }
    if (repeatsHand(handId)) return repeatedHand();
    table().play();
}

void TripleWheelTimerLogic::onSettled() {
    resultPending_ = false;
    settledSinceResult_ = true;
    if (const auto& round = result()) showHundred(round->number() / 100 * 100);
    timing_.markShown();
}

void TripleWheelTimerLogic::amendControls(Controls& controls) const {
    controls.rebet = table().status.rebetWaiting;
    controls.boardBlocked = boardCovered_;
    if (menuLocked_ && locksHold()) controls.locked = {.history = true, .rules = true};
}

bool TripleWheelTimerLogic::apply(const Verdict& verdict) {
    const bool done = DigitGameManager::apply(verdict);
    // A chip placed while the last result's cells blink puts them out.
    if (done && (verdict.action == Action::Place || verdict.action == Action::GroupBet)) stopBlinkResult();
    if (verdict.action == Action::Rebet && done) {
        table().status.rebetWaiting = false;
        boardCovered_ = false;
    }
    return done;
}

/// From the red zone until the next count opens, the menu and Leave with it are out of reach.
bool TripleWheelTimerLogic::leaveLocked() const {
    return menuLocked_ && locksHold();
}

/// The count goes stale while the app is away: the player leaves, whatever the round's phase.
void TripleWheelTimerLogic::onPause(bool paused) {
    if (paused) leaveNow();
}

}  // namespace casino::digit_wheels
