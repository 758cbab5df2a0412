#include "games/roulette/table/table.h"

#include <algorithm>
#include <utility>

#include "games/roulette/rules/racetrack.h"
#include "platform/core/numbers.h"

namespace casino::roulette {
namespace {

/// The spots that a click on `spot` plays.
std::vector<Spot> spotsBehind(Spot spot) {
    if (spot.type != BetType::NEIGHBOUR) return {spot};
    std::vector<Spot> spots;
    for (int number : NeighbourbetsList(spot.pos)) spots.push_back({BetType::STRAIGHT, number});
    return spots;
}

}  // namespace

Table::Table(const Layout& layout, BetLimits limits, const TableRules& rules, const ResultStyle& results)
    : status{.replayArmed = !rules.replayOncePerPrompt},
      results(layout, results),
      limits_(limits),
      rules_(rules),
      bets_(layout, limits) {}

double Table::stakeOn(Spot spot) const {
    double stake = 0;
    for (Spot played : spotsBehind(spot)) stake += bets_.getBetAmtOnPos(played);
    return stake;
}

Outcome Table::OnClick(Spot spot, bool removeMode) {
    Outcome outcome;
    if (stopped(rules_.gates.click, outcome)) return outcome;
    if (replay_ == Replay::Shown) {
        // Staked and taken back again, so that the click starts an empty table and the balance is unchanged.
        replayBets(outcome);
        clearBets(outcome);
        outcome.done = false;
    }
    if (!hasChip(outcome)) return outcome;
    if (removeMode) {
        RemoveBet(spot, outcome);
        return outcome;
    }
    if (bets_.BIsTableMaxBetLimit() || stopped(rules_.gates.place, outcome) || stakes_ != Stakes::Paid) return outcome;

    outcome.hidesLimitAlert = true;
    if (outcome.alert && outcome.alert->type == AlertType::Limit) outcome.alert.reset();
    for (Spot played : spotsBehind(spot)) AddBetRecord(played, outcome);
    return outcome;
}

Outcome Table::RCRemoveBet(Spot spot) {
    Outcome outcome;
    if (!stopped(rules_.gates.rightClick, outcome) && hasChip(outcome)) RemoveBet(spot, outcome);
    return outcome;
}

Outcome Table::RemoveBet(Spot group) {
    Outcome outcome;
    if (stopped(rules_.gates.rightClick, outcome)) return outcome;
    for (Spot played : spotsBehind(group)) RemoveBet(played, outcome);
    return outcome;
}

Outcome Table::DoubleBet() {
    Outcome outcome;
    if (stopped(rules_.gates.doubling, outcome) || stakes_ != Stakes::Paid) return outcome;
    results.wipe(rules_.wipes.doubling);
    balance_.dBalance -= bets_.doubleAll();
    showTotal();
    return {.done = true, .chipSound = rules_.chipSoundOnRepeat};
}

Outcome Table::ClearAllBet() {
    Outcome outcome;
    clearBets(outcome);
    return outcome;
}

Outcome Table::Rebet() {
    Outcome outcome;
    replayBets(outcome);
    return outcome;
}

void Table::RefreshChips() {
    credit(std::exchange(topUp.offered, std::nullopt).value_or(0));
}

Outcome Table::pass(const Gates& gates) const {
    Outcome outcome;
    outcome.done = !stopped(gates, outcome);
    return outcome;
}

void Table::takeBalance(double balance) {
    balance_ = SplitBalance::of(balance - paidNotSent());
    topUp = {};
}

std::vector<BetRecord> Table::handOver() {
    if (stakes_ != Stakes::Paid) ClearAllBetOnTable();
    if (!bets_.empty()) stakes_ = Stakes::Sent;
    return bets_.allBets();
}

void Table::takeBack() {
    if (stakes_ == Stakes::Sent) stakes_ = Stakes::Paid;
}

void Table::keepBets() {
    balance_.dBalance += paidNotSent();
    if (!bets_.empty()) stakes_ = Stakes::Kept;
    replay_ = Replay::None;
}

void Table::offerReplay(Replay how) {
    if (stakes_ == Stakes::Kept) replay_ = how;
}

bool Table::checkNclearReBet() {
    if (stakes_ != Stakes::Kept || bets_.totalBet() <= balance_.dBalance) return false;
    const std::string total = totalBetLabel_;
    clear(rules_.wipes.unaffordable);
    insuff_ = rules_.keepsTotalWhenUnaffordable;
    if (insuff_) totalBetLabel_ = total;
    return true;
}

bool Table::holds(When when) const {
    switch (when) {
        case When::AutoplayWaits: return status.autoplayWaits;
        case When::WheelTurns: return status.wheelTurns;
        case When::ClicksNotYetAllowed: return !status.clicksAllowed;
        case When::TopUpWaits: return topUp.waits();
        case When::BettingClosed: return !status.bettingOpen;
        case When::ReplayOffered: return replay_ != Replay::None;
        case When::ReplayShown: return replay_ == Replay::Shown;
        case When::BetsConfirmed: return status.betsConfirmed;
        case When::DoublePassesExposure: return !bets_.isStriaghtPlayReached();
        case When::DoublePassesSpot: return bets_.isAnyBetReachedMaxBet();
        case When::DoubleReachesTable: return 2 * bets_.totalBet() >= limits_.maxTotalBetLimit;
        case When::DoublePassesTable: return 2 * bets_.totalBet() > limits_.maxTotalBetLimit;
        case When::DoublePassesBalance: return bets_.totalBet() > balance_.dBalance;
    }
    return false;
}

bool Table::stopped(const Gates& gates, Outcome& outcome) const {
    const auto gate = std::ranges::find_if(gates, [&](const Gate& candidate) { return holds(candidate.when); });
    if (gate == gates.end()) return false;
    if (!gate->text.empty()) outcome.alert = Alert{std::string(gate->text), gate->type};
    return true;
}

bool Table::hasChip(Outcome& outcome) const {
    if (balance_.dBalance <= 0) outcome.alert = Alert{"Insufficient Balance To Place Bet "};
    if (betAmt == 0) outcome.alert = Alert{"Please select a Chip before placing bets!"};
    return betAmt != 0;
}

void Table::AddBetRecord(Spot spot, Outcome& outcome) {
    const bool hadBet = bets_.getBetAmtOnPos(spot) > 0;
    const Placement placement = bets_.AddBetRecord(spot, betAmt, balance_.dBalance);
    const Wipe lastRound{.win = true, .hand = !insuff_, .marker = true, .toStrip = true};
    if (placement.limit != Limit::Exposure) results.wipe(results.marker() ? lastRound : Wipe{.win = true});
    if (placement.limit) outcome.alert = Alert{textOf(*placement.limit), rules_.limitType};
    if (placement.staked == 0) return;

    balance_.dBalance -= placement.staked;
    showTotal();
    outcome.done = outcome.chipSound = true;
    outcome.raised = hadBet;
}

void Table::RemoveBet(Spot spot, Outcome& outcome) {
    if (stopped(rules_.gates.remove, outcome) || stakes_ != Stakes::Paid) return;
    const double stake = bets_.RemoveBet(spot);
    if (stake == 0) return;
    balance_.dBalance += stake;
    showTotal();
}

void Table::replayBets(Outcome& outcome) {
    if (!status.replayArmed) return;
    status.replayArmed = !rules_.replayOncePerPrompt;
    if (stopped(rules_.gates.replay, outcome) || stakes_ != Stakes::Kept) return;
    if (bets_.totalBet() > balance_.dBalance) {
        outcome.alert = Alert{"Insufficient Balance", rules_.shortReplayType};
        outcome.shortOfReplay = true;
        clearBets(outcome);
        return;
    }
    balance_.dBalance -= bets_.totalBet();
    stakes_ = Stakes::Paid;
    replay_ = Replay::None;
    results.wipe(rules_.wipes.replay);
    showTotal();
    outcome.done = true;
    outcome.chipSound = rules_.chipSoundOnRepeat;
}

void Table::clearBets(Outcome& outcome) {
    outcome.cleared = !status.wheelTurns && !topUp.waits();
    if (!stopped(rules_.gates.clear, outcome) && stakes_ != Stakes::Sent) ClearAllBetOnTable();
}

void Table::clear(Wipe wipe) {
    balance_.dBalance += paidNotSent();
    bets_.clear();
    stakes_ = Stakes::Paid;
    replay_ = Replay::None;
    totalBetLabel_.clear();
    insuff_ = false;
    results.wipe(wipe);
}

void Table::showTotal() {
    totalBetLabel_ = formatPlain(bets_.totalBet());
}

std::string Table::textOf(Limit limit) const {
    switch (limit) {
        case Limit::Exposure: return std::string(rules_.exposureText) + formatPlain(limits_.STRAIGHTMAX);
        case Limit::TableFull:
        case Limit::CutToSpotMaximum: return "Max Bet Limit Reached!";
        case Limit::Balance: return "Insufficient Balance To Place Bet";
        case Limit::SpotMinimum: return "Minimum Bet Amount is :" + std::to_string(limits_.minBetLimit);
        case Limit::SpotFull: return "Maximum Bet Amount is :" + std::to_string(limits_.maxBetLimit);
        case Limit::RaisePassesTable: return "Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!";
        case Limit::RaisePassesSpot: return "Will Reach Max Bet Limit With This Chip, So Try With Another Chip!";
        case Limit::NewSpotPassesTable:
            return "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip";
    }
    return {};
}

}  // namespace casino::roulette
