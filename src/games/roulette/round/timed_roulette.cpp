#include "games/roulette/round/timed_roulette.h"

#include <fmt/core.h>

namespace casino::roulette {

TimedRoulette::TimedRoulette(Node& node, RouletteTableView& view, const TimedRules& rules)
    : RouletteGameManager(node, view),
      rules_(rules),
      countdown_(addCountdownRing(view.sidePanel, view.sidePanel.bounds().center(), 60, rules.countdownSize)) {
    countdown_.ring.color = kTransparent;
    table().status.bettingOpen = false;
    table().results.ShowPastResults(roomSession().pastResults());
}

TableAudit TimedRoulette::audit() const {
    TableAudit audit = RouletteGameManager::audit();
    audit.awaitsResult = audit.awaitsResult || result_;
    return audit;
}

void TimedRoulette::beginCycle() {
    if (table().status.wheelTurns) return;
    // No spin came for these bets, but the server has had them and its result, if any, still counts.
    if (table().stakes() == Stakes::Sent) table().keepBets();
    if (const auto result = takeResult()) takeSettledBalance(*result);
}

void TimedRoulette::showZone(Zone zone, std::optional<Zone> before) {
    // A clock that is put back must not reopen a round whose bets have gone out.
    table().status.bettingOpen = isOpen(zone) && (!hasSent() || table().status.betsConfirmed);
    if (isOpen(zone)) locked_ = false;
    if (zone == Zone::Red && before != Zone::Red) {
        if (isOpen(before.value_or(Zone::Over))) table().results.wipe(kWipeAll);
        locked_ = true;
        view().menu.close();
    }
    // A window opened while a rejoin freed the menu may stay.
    if (zone == Zone::Red && locked_) view().menu.closeWindows();
    showCountdown(zone);
}

void TimedRoulette::sendBets() {
    timing().markSent();
    SendBetDetails(awaitedResult());
    if (table().bets().empty() && rules_.emptySendTotal) table().setTotalBetLabel(*rules_.emptySendTotal);
}

void TimedRoulette::holdResult(RouletteResult result) {
    result_ = std::move(result);
    refreshatend_ = false;
}

std::optional<RouletteResult> TimedRoulette::takeResult() {
    if (result_) refreshatend_ = true;
    return std::exchange(result_, std::nullopt);
}

void TimedRoulette::launch(int pocket) {
    // After a time in the background the replies of several rounds can come at once.
    if (table().status.wheelTurns && result_) finishSpin();
    StartWheelRotation(pocket);
}

bool TimedRoulette::settle() {
    const auto result = takeResult();
    if (!result) return false;
    showResult(*result);
    if (result->played()) HistoryContent(*result, played());
    takeSettledBalance(*result);
    return true;
}

void TimedRoulette::onTopUp(const ChipTopUp& push) {
    if (result_ && (table().status.wheelTurns || tot() >= schedule().window)) {
        table().topUp().hold(push);
    } else if (tot() <= schedule().closesAt || (tot() > schedule().window && refreshatend_)) {
        table().topUp().offer(push.refreshAmount);
    } else {
        onTopUpWhileClosed(push);
    }
}

void TimedRoulette::amendControls(Controls& controls) const {
    if (locked_) controls.locked = rules_.lockedFromRedZone;
}

void TimedRoulette::showCountdown(Zone zone) {
    const int left = schedule().window - tot();
    const bool counts = zone != Zone::Over && (left > 0 || rules_.showsZeroLeft);
    countdown_.text.setText(counts ? fmt::format(fmt::runtime(rules_.countdown), left) : " ");
    countdown_.ring.color = ringColor(zone);
    countdown_.ring.fillAmount = counts ? static_cast<double>(left) / schedule().window : 0;
}

}  // namespace casino::roulette
