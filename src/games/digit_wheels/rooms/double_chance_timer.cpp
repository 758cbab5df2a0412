#include "games/digit_wheels/rooms/double_chance_timer.h"

#include <algorithm>

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/rooms/double_chance.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/rules_text.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

const DoubleChancePolicy kPolicy{kDoubleChanceTimerLimits};

constexpr double kPanelSeconds = 1;
constexpr double kRingsAfterPanel = 0.75;
/// The result rests on the rings over the board for as long as the win screen shows, and a little more.
constexpr double kRingsShownAfterSettlement = 2.5;
/// The result puts the clock here, whatever it showed.
constexpr int kResultSecond = 60;

/// The chip's limits that the win screen tells, in place of the alert box.
constexpr Reason kWinScreenReasons[] = {Reason::Exposure, Reason::AboveSpotMaximum, Reason::SpotFull,
                                        Reason::RaisePassesTableMaximum, Reason::RaisePassesSpotMaximum};

/// Over the middle of the board and the rings. The win is captioned; the chip's limits that come here are not.
AlertBox& addWinScreen(Node& banner) {
    const Rect board = banner.bounds();
    return banner.add("winScreenPanel", Rect::around(board.center(), {std::min(board.w - 80, 420.0), 84}))
        .attach<AlertBox>("", AlertLook{.boxName = "WinScreen",
                                        .messageName = "LblWinScreen",
                                        .message = {.size = 24, .color = theme::kGoldLight, .wrap = true}});
}

}  // namespace

DCTopUp dcTimerTopUp(int second, bool resultPending, bool settledSinceResult) {
    if (second <= kDoubleChanceTimerClock.closesAt) return DCTopUp::Offer;
    if (second < kResultSecond) return DCTopUp::Ignore;
    // After the result, a top-up waits for the settlement, whose balance it brings.
    if (second == kResultSecond || !settledSinceResult) return resultPending ? DCTopUp::Hold : DCTopUp::Ignore;
    return DCTopUp::Offer;
}

DCTimerGameLogic::DCTimerGameLogic(Node& node, DigitTableView& view)
    : DigitGameManager(node, view),
      timing_(*this, kDoubleChanceTimerClock, roomSession(), roomSession().settings().amtimervalueForDoubleChance,
              {.zonesAnewEachCycle = true}),
      countdown_(view.addClock()),
      winScreen_(addWinScreen(view.boardBanner)) {
    view.keepWheelsReadyToCome();
    // A mark left by an earlier visit would keep this round's count and betting away.
    roomSession().setBettingOver(false);
    pastResult();
}

const DigitRoom& DCTimerGameLogic::data() {
    static const DigitRoom room{
        .name = "DoubleChanceTimer",
        .title = "Double Chance Timer",
        .policy = kPolicy,
        .checks = kDoubleChanceTimerChecks,
        .alerts = {.winner = AlertRules::Winner::First, .seconds = 1.5, .yieldsToWin = false},
        .board = doubleChanceBoard,
        .rings = doubleChanceRings(1.5, 2),
        .bonusNames = doubleChanceBonusNames,
        .stripColumns = doubleChanceStripColumns,
        .rules = doubleChanceTimerRules,
        .felt = kDoubleChanceFelt,
        .everyRingReports = true,
        .unstakedRoundsUnwritten = true,
        .keysWithoutButtons = true,
        // Through the spin and the settlement, until the next round's green zone offers them again.
        .keptChipsGo = DigitRoom::KeptChips::GoWithTheOffer,
        .resultMarks = doubleChanceMarks,
        .historyResult = doubleChanceHistory,
        // From the send to the wrap: a sound server's result comes within the round it was sent in.
        .result = {{"MR"}, static_cast<double>(kDoubleChanceTimerClock.cycle - kDoubleChanceTimerClock.sendsAt)},
        // The clock watches the connection: its loss goes to the login screen with its alert, as does a result that
        // cannot be read; a join state that cannot be read 2 s after it.
        .road = {.seconds = kDigitRoadSeconds, .unreadableSeconds = 0, .watch = 0, .unreadableAtOnce = {"MR"}},
    };
    return room;
}

// The clock

void DCTimerGameLogic::stepRound() {
    if (!connectionLost()) timing_.step();
}

void DCTimerGameLogic::beforeDue() {
    const int second = timing_.second();
    // The next round opens on a clear board.
    if (second == 0) bringRingsBack();
    if (second == 1) HidePanel();
    // Every step of the second: a settlement that comes within it is still looked at.
    if (second == kDoubleChanceTimerClock.checksAt) checkKeptStakes();
}

void DCTimerGameLogic::prompt() {
    if (table().topUp().waits()) return alerts().ShowAlert("Accept Refresh Amount");
    if (table().rebetOffered()) return alerts().ShowAlert("Please click on Rebet button");
    alerts().ShowAlert(table().betAmt == 0 ? "Please select a Chip before placing bets!" : "Please Place The Bet");
}

void DCTimerGameLogic::showZone(Zone zone, std::optional<Zone>) {
    // The window's zones run until second 60 marks the window over, and the blank ring from then to the wrap, which
    // clears the mark. Where the mark and the second disagree, nothing changes.
    const bool over = zone == Zone::Over;
    if (roomSession().bettingOver() != over) return;
    showCountdown(zone);
    if (!isOpen(zone)) return closeBetting(zone);
    table().status.bettingOpen = true;
    menuLocked_ = false;
    // The last round's stakes, if they are still there, are offered again.
    if (zone == Zone::Green && table().rebetOffered()) table().status.rebetWaiting = true;
}

void DCTimerGameLogic::showCountdown(Zone zone) {
    const int window = kDoubleChanceTimerClock.window;
    const int second = timing_.second();
    const bool over = zone == Zone::Over;
    countdown_.ring.color = ringColor(zone);
    countdown_.ring.fillAmount = over ? 0 : 1 - static_cast<double>(second) / window;
    if (!over) countdown_.text.setColor(ringColor(zone));
    countdown_.text.setText(over ? " " : std::to_string(window - second));
}

void DCTimerGameLogic::closeBetting(Zone zone) {
    TableStatus& status = table().status;
    if (zone == Zone::Red) {
        // The first red step: the last result goes.
        if (status.bettingOpen) HideResult();
        menuLocked_ = true;
        view().chrome.windows.close();
        if (status.rebetWaiting) view().results.stopBlinkLabel(true);
        status.rebetWaiting = false;
        if (timing_.second() == kDoubleChanceTimerClock.window) roomSession().setBettingOver(true);
    }
    status.bettingOpen = false;
}

void DCTimerGameLogic::sendStakes() {
    // An offer not taken lapses: those stakes were played, and the round goes out empty.
    table().dropKept();
    SendBetDetails();
}

void DCTimerGameLogic::checkKeptStakes() {
    // A round whose result never came keeps its stakes on the table as a played round's.
    if (table().book().stakes() == Stakes::Sent) table().play();
    // Only played stakes that lie there unpaid are looked at: those that the balance could not pay for again go.
    table().dropKeptUncovered();
}

void DCTimerGameLogic::bringRingsBack() {
    panelBack_.stop();
    if (view().wheelsOver() && !table().status.wheelTurns) view().bringWheels(false, kPanelSeconds);
}

void DCTimerGameLogic::HidePanel() {
    if (std::exchange(panelHidden_, true)) return;
    if (view().wheelsOver()) view().bringWheels(false, kPanelSeconds);
    view().results.StopAnimationCombineResult();
}

// The result

void DCTimerGameLogic::onRoundResult(DigitResult result) {
    const std::string handId = result.handId;
    beginRound();
    DestFinalWheelPosition(std::move(result));
    table().status.wheelTurns = true;
    resultPending_ = true;
    settledSinceResult_ = false;
    panelRoutine_ = startRoutine(DisplayPanelOfWheel());
    if (handId == kNoHand) {
        // The server took no stake of this player's this round: they come back, and leave the table.
        table().giveBack();
    } else if (repeatsHand(handId)) {
        return repeatedHand();
    } else {
        table().play();
    }
    roomSession().setCorrection(kResultSecond);
}

TimedRoutine DCTimerGameLogic::DisplayPanelOfWheel() {
    view().chrome.windows.close();
    view().bringWheels(true, kPanelSeconds);
    co_await waitSeconds(kRingsAfterPanel);
    StartWheelRotation();
}

void DCTimerGameLogic::onSettled() {
    resultPending_ = false;
    settledSinceResult_ = true;
    panelHidden_ = false;
    if (const auto& round = result(); round && round->win > 0) showOnWinScreen(view().winLabel.text(), "WIN");
    panelBack_ = after(kRingsShownAfterSettlement, [this] { bringRingsBack(); });
}

/// A round whose result never came runs on: at second 68 its stakes stay as a played round's, and the table stays
/// open. One whose result came and could not be read takes the network road.
void DCTimerGameLogic::onReplyOverdue(const std::string& awaited) {
    if (awaited == "MR" && !resultUnreadable()) return logDebug("No MR came this round");
    DigitGameManager::onReplyOverdue(awaited);
}

// Top-ups

void DCTimerGameLogic::onChipTopUp(const ChipTopUp& push) {
    const DCTopUp route = dcTimerTopUp(timing_.second(), resultPending_, settledSinceResult_);
    if (route == DCTopUp::Hold) table().topUp().hold(push);
    if (route == DCTopUp::Offer) offerTopUp(push.refreshAmount);
}

/// A top-up that the player has not taken by the time betting closes is taken in then.
bool DCTimerGameLogic::topUpTakesItselfIn() const {
    const int second = timing_.second();
    return second >= kDoubleChanceTimerClock.closesAt && second < kResultSecond;
}

// The player

void DCTimerGameLogic::amendControls(Controls& controls) const {
    controls.rebet = table().status.rebetWaiting;
    if (menuLocked_ || table().status.wheelTurns) controls.locked = {.history = true, .rules = true};
}

bool DCTimerGameLogic::apply(const Verdict& verdict) {
    const bool done = DigitGameManager::apply(verdict);
    const bool places = verdict.action == Action::Place || verdict.action == Action::GroupBet;
    if (places && done) HideResult();
    if (verdict.action == Action::Rebet && done) table().status.rebetWaiting = false;
    return done;
}

void DCTimerGameLogic::showOnWinScreen(std::string_view text, std::string caption) {
    // What comes while a message shows is dropped, and must not caption the one shown.
    if (alerts().isDirty()) return;
    winScreen_.setTitle(std::move(caption));
    alerts().showOn(winScreen_, text);
}

/// One message at a time, on the alert box or the win screen: what comes while one shows is dropped.
void DCTimerGameLogic::tell(const Notice& notice, std::string_view text) {
    if (std::ranges::count(kWinScreenReasons, notice.refusal.reason) > 0) return showOnWinScreen(text, "");
    alerts().ShowAlert(text);
}

/// The clock has run on while the app was away: the player leaves once it is back.
void DCTimerGameLogic::onPause(bool paused) {
    if (!paused) LevelSelect();
}

}  // namespace casino::digit_wheels
