#include "games/cards/andar_bahar/room/andar_bahar_timer.h"

#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "shared/art/theme.h"
#include "shared/sound/sounds.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/win_label.h"

namespace casino::cards::andar_bahar {
namespace {

constexpr Color kRedZoneColor = rgb(0xFF5A5A);
/// The count-up closes betting at this second, and its last seconds are red.
constexpr int kCountUpCloses = 36;
/// Coming back after this long, or longer, the round is lost: the player leaves.
constexpr double kLongestAbsence = 6;

constexpr double kAlertSeconds = 1.5;
constexpr AlertRules kAlertRules{
    .winner = AlertRules::Winner::Last, .seconds = kAlertSeconds, .yieldsToWin = false, .ownTimes = true};

const RefusalText kRefusals[] = {
    {Reason::TableFull, std::nullopt, "Max Bet Limit Reached!"},
    {Reason::ChipAboveBalance, std::nullopt, "Insufficient Balance To Place Bet"},
};

TimerControllerModule& addCountdown(AndarBaharView& view) {
    return view.node()
        .add("timerController")
        .attach<TimerControllerModule>(
            TimerControllerModule::Look{.countDownTxt = &view.clock.text,
                                        .countDownImage = &view.clock.ring,
                                        .zones = {{std::string(kRedZone), kAndarBaharClock.redAt, kRedZoneColor}},
                                        .NormalColor = theme::kIvory});
}

std::string stakeText(double stake) {
    return stake > 0 ? formatPlainAmount(stake) : "";
}

}  // namespace

AndharBaharGameManager::AndharBaharGameManager(Node& node, AndarBaharView& view)
    : GameRoom(node),
      view_(view),
      alerts_(view.chrome.alertBox, kAlertRules,
              {.toLogin = [this] { returnToLoginAfter(kAlertSeconds); }, .seconds = kAlertSeconds}),
      dealer_(view.node().add("cardsController").attach<CardsController>(view)),
      timing_(*this, *this, addCountdown(view), kAndarBaharClock),
      book_(roomSession().balance()),
      audio_(engine().device().audio) {
    for (const Side side : {Side::Andar, Side::Bahar}) {
        listen(view.side(side).spot.clicked, [this, side] { onSpotClicked(side); });
    }
    listen(view.buttons.clearButton.clicked, [this] { ClearAllBets(); });
    listen(view.buttons.rebetButton.clicked, [this] { Rebet(); });
    listen(view.chrome.menu.closebtn.clicked, [this] { Close(); });
    listen(view.chrome.menu.historybtn.clicked, [this] { openWindow(view_.chrome.history.window.node); });
    listen(view.chrome.menu.rulesbtn.clicked, [this] { openWindow(view_.chrome.rules.node); });
    listen(dealer_.DistributionDone, [this] { cardsDistributionDone_ = true; });

    const JoinState joined = readJoinState(roomSession().joinState());
    splitAndarBaharRes_.assign(joined.pastResults.rbegin(), joined.pastResults.rend());
    view.showPastResults(splitAndarBaharRes_);

    // Nothing has been shown yet that the first prompt would wait for.
    timing_.markShown();
    timing_.start(roomSession());
    if (hasExited()) return;
    if (timing_.awaitsFirstHand()) {
        // Between hands: the next one begins after the wait that the join state tells.
        alerts_.showLasting("Next Round will Start in few seconds ");
        keepAlerting_ = true;
        const double wait = joinWait(roomSession(), kAndarBaharClock.cycle).value_or(0);
        startRoutine(StartCardController(joined.nextHandDealerCard, true, wait));
    } else {
        startRoutine(StartCardController(joined.dealerCard, false, 0));
    }
}

TableAudit AndharBaharGameManager::audit() const {
    TableAudit audit = auditOf(book_.ledger(), TableStatus{});
    audit.awaitsResult = audit.awaitsResult || unsettled_.has_value();
    audit.unbooked = book_.unbooked();
    return audit;
}

void AndharBaharGameManager::Close() {
    leave();
}

bool AndharBaharGameManager::leaveLocked() const {
    return menuLocked_;
}

void AndharBaharGameManager::onReplyOverdue(const std::string& awaited) {
    logError("AndarBaharTimer: no readable \"" + awaited + "\" came in time");
    GameRoom::onReplyOverdue(awaited);
}

/// The connection is watched in every physics step; its loss, or a reply that has not come, shows the network alert,
/// and the login screen comes as it closes, 1.5 s later. A loss in the red zone leaves the menu locked until then.
const NetworkRoad& AndharBaharGameManager::networkRoad() const {
    static const NetworkRoad road{.seconds = kAlertSeconds, .watch = kAlertSeconds};
    return road;
}

void AndharBaharGameManager::showRoadAlert(std::string_view text) {
    if (connectionLost() && std::exchange(networkLost_, true)) return;
    alerts_.ShowAlert(text, AlertKind::Network);
}

// The round timer's

void AndharBaharGameManager::openBetting() {
    blocked_ = rebetShown_;
}

void AndharBaharGameManager::closeBetting() {
    audio_.play(soundClip(Sound::Bell));
    blocked_ = true;
    alerts_.ShowAlert("Betting Time is over, Please wait!");
    canBet_ = false;
    rebetShown_ = false;
    winText_.clear();
    checkIfActiveOrNot();
    view_.chrome.windows.close();
    menuLocked_ = true;
    view_.chrome.closeMenu();
}

void AndharBaharGameManager::sendStakes() {
    // Both counts close betting; the stakes go out once a round.
    if (std::exchange(sentThisRound_, true) || hasExited()) return;
    send("PLAY", encodePlay(book_.send()), kRoundSettled);
    view_.chrome.closeMenu();
}

void AndharBaharGameManager::restartCount(bool) {
    dealer_.ClearDeck();
    blocked_ = rebetShown_;
    menuLocked_ = false;
    canBet_ = true;
    sentThisRound_ = false;
}

void AndharBaharGameManager::prompt() {
    if (handPlayed_ || book_.balance().dBalance < kMinBet) return;
    if (view_.chipRack.betAmt() == 0) {
        alerts_.ShowAlert("Please Select a Chip Before Placing Bet!");
    } else if (book_.totalBet() < 1 && winText_ == "0") {
        alerts_.ShowAlert("Please Place the Bet!");
    }
}

void AndharBaharGameManager::checkIfActiveOrNot() {
    if (book_.stakes() == Stakes::Kept) book_.clear();
}

// The replies

void AndharBaharGameManager::onRoundTime(const TimeReply& reply) {
    // Another game's time is not the one asked for.
    if (!reply.names({kRoomName})) return replyUnreadable();
    tot_ = reply.timer;
    canUpdateTimer_ = true;
    timing_.takeTime(reply.timer);
}

void AndharBaharGameManager::onChipTopUp(const ChipTopUp& push) {
    // The server's balance replaces the table's, though it knows nothing of the chips that lie paid. It does hold the
    // win of a round whose deal is still shown, which the ledger takes only once the deal ends: not twice.
    book_.replaceBalance(push.realchips - (unsettled_ ? unsettled_->win.value_or(0) : 0));
    alerts_.ShowAlert("Balance Added");
}

void AndharBaharGameManager::OnGameMoveResponse(const CommandResponse& reply) {
    if (reply.cmd == "PMR") {
        onEarlyResult(reply.params);
    } else if (reply.cmd == "MR") {
        if (const auto round = readRoundResult(reply.params)) return onRoundResult(*round);
        // The stakes stay with the server, which settles them. The table waits for a readable result until the
        // limit, then goes the way of a lost connection to the login, which takes the server's balance. Its
        // "realchips" is not taken meanwhile: the balance here adds each result's win, and would count it twice.
        logError("AndarBaharTimer: an unreadable MR");
        replyUnreadable();
    }
}

void AndharBaharGameManager::onEarlyResult(const ParamObject& params) {
    const auto cards = readEarlyResult(params);
    if (!cards) {
        logError("AndarBaharTimer: an unreadable PMR; no cards are dealt");
        cardsDistributionDone_ = true;
        return;
    }
    cardsDistributionDone_ = false;
    dealer_.DistributeCards(dealOrder(*cards));
}

void AndharBaharGameManager::onRoundResult(const RoundResult& round) {
    // A round still waiting for its deal is settled before the next one.
    settleShownRound();
    if (dealer_.IsDistributingDone() && !cardsDistributionDone_) cardsDistributionDone_ = true;
    timerWait_ = startRoutine(TimerStart(round.nextHandStart));
    timing_.waitForNextRound(round.nextHandStart);
    unsettled_ = round;
    startRoutine(WinningDetails(round));
    startRoutine(AppendCardToHistory(encodePastResult({round.winner, round.dealerCard}), round.nextHandStart));
    if (round.handId != kNoHand) {
        view_.frame.handIdLabel.setText(round.handId);
        // The stake of the round is that of the records that went out.
        view_.chrome.history.addRow({round.dealerCard + (round.winner == Side::Andar ? " (A)" : " (B)"),
                                     stakeText(book_.stakes() == Stakes::Sent ? book_.totalBet() : 0),
                                     formatAmountText(round.winText), std::to_string(++srNoCount_), round.handId});
    }
    canBet_ = true;
    startRoutine(StartCardController(round.nextHandDealerCard, true, round.nextHandStart));
}

TimedRoutine AndharBaharGameManager::WinningDetails(RoundResult round) {
    co_await waitUntil([this] { return cardsDistributionDone_; });
    co_await waitRealSeconds(0.5);
    if (!unsettled_ || unsettled_->handId != round.handId) co_return;
    settleShownRound();
    winText_ = round.win ? round.winText : "";
    if (round.win && book_.totalBet() > 0 && round.winText != "0" && round.winText != "0.0") {
        audio_.play(soundClip(Sound::Win));
        if (!rebetShown_) alerts_.ShowAlert("Congratulation!!\n You Won " + formatAmountText(round.winText));
    }
    cardsDistributionDone_ = false;
}

void AndharBaharGameManager::settleShownRound() {
    if (!unsettled_) return;
    book_.settle(unsettled_->win.value_or(0));
    keptChipsShown_ = true;
    unsettled_.reset();
    timing_.markShown();
}

TimedRoutine AndharBaharGameManager::AppendCardToHistory(std::string entry, double delay) {
    co_await waitRealSeconds(delay);
    if (splitAndarBaharRes_.size() > 5) splitAndarBaharRes_.pop_back();
    splitAndarBaharRes_.insert(splitAndarBaharRes_.begin(), std::move(entry));
    view_.showPastResults(splitAndarBaharRes_);
}

TimedRoutine AndharBaharGameManager::StartCardController(std::optional<CardCode> houseCard, bool next, double delay) {
    co_await waitSeconds(delay);
    if (view_.chrome.alertBox.isShown()) alerts_.HideAlertBox();
    settleShownRound();
    // The chips played go from the table; they come back with Rebet.
    keptChipsShown_ = false;
    dealer_.OnHouseCardDisplay(houseCard, next);
    if (handPlayed_ && book_.stakes() == Stakes::Kept) {
        if (!book_.offersRebet()) {
            co_await nextFrame();
            alerts_.ShowAlert("Insufficient Balance to Play on Rebet Amount ");
            book_.clear();
        } else {
            rebetShown_ = true;
            alerts_.ShowAlert("Please click on Rebet");
            blocked_ = true;
        }
    } else {
        keepAlerting_ = false;
    }
    handPlayed_ = false;
}

// The count-up

TimedRoutine AndharBaharGameManager::TimerStart(double delay) {
    canUpdateTimer_ = false;
    co_await waitRealSeconds(delay);
    requestTime();
    co_await waitUntil([this] { return canUpdateTimer_; });
    dealer_.ClearDeck();
    countUp_ = startRoutine(TimerCountUp(tot_));
}

void AndharBaharGameManager::SetTimerValue(int tot) {
    canBet_ = tot < kCountUpCloses + 1 || tot > kAndarBaharClock.window;
    if (tot < kAndarBaharClock.window) countUp_ = startRoutine(TimerCountUp(tot));
}

TimedRoutine AndharBaharGameManager::TimerCountUp(int second) {
    bool redSecondsTold = false;
    for (int t = second; t <= kAndarBaharClock.window;) {
        if (t < kAndarBaharClock.window) winText_.clear();
        ++t;
        co_await waitRealSeconds(1);
        if (t == kCountUpCloses) {
            checkIfActiveOrNot();
            rebetShown_ = false;
            canBet_ = false;
            blocked_ = true;
            sendStakes();
            view_.chrome.windows.close();
        } else if (t > kCountUpCloses && t <= kAndarBaharClock.window) {
            audio_.play(soundClip(Sound::Tick));
            if (!std::exchange(redSecondsTold, true)) alerts_.ShowAlert("Betting Time is over, Please wait");
        }
    }
}

// The player

void AndharBaharGameManager::onSpotClicked(Side side) {
    const double balance = book_.balance().dBalance;
    const double chip = view_.chipRack.betAmt();
    if (balance <= kMinBet) alerts_.ShowAlert("Insufficient Balance To Place Bet!!");
    if (chip == 0 && canBet_ && balance >= kMinBet) alerts_.ShowAlert("Please Select a Chip Before Placing Bet!");
    if (chip == 0 || !canBet_) return;
    if (keepAlerting_) return alerts_.ShowAlert("Please wait");
    const Refusals refusals = book_.place(side, chip);
    for (const Refusal& refusal : refusals) {
        const std::span<const RefusalText> texts = kRefusals;
        if (const auto text = wordRefusal(std::span(&texts, 1), Action::Place, refusal)) alerts_.ShowAlert(*text);
    }
    if (refusals.empty()) audio_.play(soundClip(Sound::Chip));
    winText_.clear();
    rebetShown_ = false;
    handPlayed_ = true;
}

void AndharBaharGameManager::ClearAllBets() {
    // Once betting has closed the stakes are the server's: Clear does nothing.
    if (!canBet_ || book_.stakes() == Stakes::Sent) return;
    audio_.play(soundClip(Sound::Click));
    view_.chrome.closeMenu();
    alerts_.ShowAlert("Please Select a Chip Before Placing Bet!");
    book_.clear();
    rebetShown_ = false;
    view_.chipRack.select(0);
}

void AndharBaharGameManager::Rebet() {
    audio_.play(soundClip(Sound::Click));
    handPlayed_ = true;
    rebetShown_ = false;
    blocked_ = false;
    if (book_.rebet()) {
        winText_.clear();
        return;
    }
    alerts_.ShowAlert("Insufficient Balance to Play on Rebet Amount ");
    // All that Clear does, the chip picked going with the stakes, and its request for a chip after this alert.
    ClearAllBets();
}

void AndharBaharGameManager::openWindow(Node& window) {
    audio_.play(soundClip(Sound::Click));
    view_.chrome.windows.close();
    window.show();
}

// Each frame

void AndharBaharGameManager::onUpdate(double) {
    showTable();
}

void AndharBaharGameManager::showTable() {
    const SplitBalance& balance = book_.balance();
    const bool chipsShown = book_.stakes() != Stakes::Kept || keptChipsShown_;
    view_.frame.balanceLabel.setText(formatBalance(balance.total(), true));
    view_.frame.totalBetLabel.setText(stakeText(book_.totalBet()));
    for (const Side side : {Side::Andar, Side::Bahar}) {
        SideView& shown = view_.side(side);
        const double stake = chipsShown ? book_.ledger().on(side) : 0;
        shown.chips.setChips(stake > 0 ? FindChips(stake, kChipValues) : std::vector<double>{});
        shown.stake.setText(stakeText(stake));
    }
    showWin(view_.winLabel, formatAmountText(winText_), parseDouble(winText_).value_or(0) > 0);
    view_.RaycastBlocker.setActive(blocked_);
    const Controls controls{.clear = canBet_ && book_.stakes() == Stakes::Paid && !book_.empty(),
                            .rebet = rebetShown_,
                            .locked = mayLeave() ? Locks{} : kLockAll};
    view_.buttons.show(controls);
    view_.chrome.menu.setInteractable(!controls.locked.leave);
}

/// Away for a moment, the count is asked again; away longer, the round is lost.
void AndharBaharGameManager::onPause(bool paused) {
    const double now = engine().clock().realTime;
    if (paused) {
        pausedAt_ = now;
        ++pauseCounter_;
        // The count-up stops with its waits; the return starts it again from the server's second.
        countUp_.stop();
        timerWait_.stop();
        return;
    }
    const double away = std::round(now - pausedAt_);
    if (pauseCounter_ == 2 && away <= 0) return leaveNow();
    if (away > 1) pauseCounter_ = 0;
    if (away >= kLongestAbsence) return leaveNow();
    canUpdateTimer_ = false;
    requestTime();
    timerWait_ = startRoutine(TimerResync());
}

TimedRoutine AndharBaharGameManager::TimerResync() {
    co_await waitUntil([this] { return canUpdateTimer_; });
    countUp_ = startRoutine(TimerCountUp(tot_));
}

void buildScene(Node& root) {
    AndarBaharView& view = root.attach<AndarBaharView>();
    root.add("GameController").attach<AndharBaharGameManager>(view);
}

}  // namespace casino::cards::andar_bahar
