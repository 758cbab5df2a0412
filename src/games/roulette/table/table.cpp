/*
 * Decides what a player's action does to the bets and reports it in an ActionOutcome. An action
 * typically asks its gates through stopped, which also sets the alert, then checks the stage of
 * the stakes, and only then changes bets, status and results. Placing, doubling and removing need
 * Paid stakes, while a replay needs Kept ones. After a change of the stakes the total label must
 * be renewed through showTotal, as it is stored text.
 */
#include "games/roulette/table/table.h"

#include <algorithm>
#include <utility>

#include "games/roulette/rules/racetrack.h"
#include "platform/core/numbers.h"

namespace casino::roulette {
namespace {

/// The spots that a click on `spot` plays.
std::vector<Spot> spotsBehind(Spot spot) {
    // A neighbour spot holds no stake itself: it is played, summed and removed as straight bets on
    // its numbers, so five chips of 10 give a stake of 50.
    if (spot.type != BetType::NEIGHBOUR) return {spot};
    std::vector<Spot> spots;
    for (int number : NeighbourbetsList(spot.pos)) spots.push_back({BetType::STRAIGHT, number});
    return spots;
}

}  // namespace

// Where a replay is allowed once per prompt, the table starts with it disarmed; otherwise it is
// armed from the start.
Table::Table(const Layout& layout, BetLimits limits, const TableRules& rules, const ResultStyle& results)
    : status{.bettingOpen = true, .rebetArmed = !rules.replayOncePerPrompt},
      results(layout, results),
      limits_(limits),
      rules_(rules),
      bets_(layout, limits) {}

double Table::stakeOn(Spot spot) const {
    double stake = 0;
    for (Spot played : spotsBehind(spot)) stake += bets_.getBetAmtOnPos(played);
    return stake;
}

ActionOutcome Table::OnClick(Spot spot, bool removeMode) {
    ActionOutcome outcome;
    if (stopped(rules_.gates.click, outcome)) return outcome;
    if (replay() == Replay::Shown) {
        // Staked and taken back again, so that the click starts an empty table and the balance is unchanged.
        replayBets(outcome);
        clearBets(outcome);
        // The replay may have set this although its bets are gone again; AddBetRecord sets it anew
        // if the chip lands.
        outcome.done = false;
    }
    if (!hasChip(outcome)) return outcome;
    // Handled before the test for a full table, so that bets can still be taken off one.
    if (removeMode) {
        RemoveBet(spot, outcome);
        return outcome;
    }
    if (bets_.BIsTableMaxBetLimit() || stopped(rules_.gates.place, outcome) || stakes() != Stakes::Paid) return outcome;

    outcome.hidesLimitAlert = true;
    // hasChip and the replay can leave an alert although the click goes on. One of the ChipLimit
    // kind is dropped, so that what follows is the answer to this chip.
    if (outcome.alert && outcome.alert->kind == AlertKind::ChipLimit) outcome.alert.reset();
    // The spots share one outcome: done is set once any chip lands, and the alert of a later spot
    // replaces that of an earlier one.
    for (Spot played : spotsBehind(spot)) AddBetRecord(played, outcome);
    return outcome;
}

ActionOutcome Table::RCRemoveBet(Spot spot) {
    ActionOutcome outcome;
    // Needs a selected chip and takes the spot as it is, whereas the public RemoveBet asks for no
    // chip and expands a group.
    if (!stopped(rules_.gates.rightClick, outcome) && hasChip(outcome)) RemoveBet(spot, outcome);
    return outcome;
}

ActionOutcome Table::RemoveBet(Spot group) {
    ActionOutcome outcome;
    if (stopped(rules_.gates.rightClick, outcome)) return outcome;
    for (Spot played : spotsBehind(group)) RemoveBet(played, outcome);
    return outcome;
}

ActionOutcome Table::DoubleBet() {
    ActionOutcome outcome;
    if (stopped(rules_.gates.doubling, outcome) || stakes() != Stakes::Paid) return outcome;
    results.wipe(rules_.wipes.doubling);
    // Limits are judged beforehand by the gates, through doubleRunsInto in holds, so a limit stops
    // the doubling if its reason is listed there.
    bets_.doubleAll();
    showTotal();
    return {.done = true, .chipSound = rules_.chipSoundOnRepeat};
}

ActionOutcome Table::ClearAllBet() {
    ActionOutcome outcome;
    clearBets(outcome);
    return outcome;
}

ActionOutcome Table::Rebet() {
    ActionOutcome outcome;
    replayBets(outcome);
    return outcome;
}

void Table::RefreshChips() {
    bets_.ledger().acceptTopUp();
}

ActionOutcome Table::pass(const Gates& gates) const {
    ActionOutcome outcome;
    // Asks the gates without touching the table; done tells whether they are open.
    outcome.done = !stopped(gates, outcome);
    return outcome;
}

void Table::takeBalance(double balance) {
    bets_.ledger().takeBalance(balance);
}

std::vector<BetRecord> Table::handOver() {
    // Stakes that are not Paid are cleared first, so that they are not handed over as bets of this
    // round.
    if (stakes() != Stakes::Paid) ClearAllBetOnTable();
    const auto sent = bets_.ledger().handOver();
    return {sent.begin(), sent.end()};
}

void Table::takeBack() {
    bets_.ledger().takeBack();
}

void Table::keepBets() {
    bets_.ledger().keep();
    setReplay(Replay::None);
}

void Table::offerReplay(Replay how) {
    if (stakes() == Stakes::Kept) setReplay(how);
}

void Table::setReplay(Replay how) {
    // Offered covers both ways of replaying; waiting is set just for the one already shown on the
    // table.
    replayOffered_ = how != Replay::None;
    status.rebetWaiting = how == Replay::Shown;
}

bool Table::checkNclearReBet() {
    if (stakes() != Stakes::Kept || ledger().coversRebet()) return false;
    // clear empties the label and resets insuff_, so the total is saved before it and both are set
    // after it.
    const std::string total = totalBetLabel_;
    clear(rules_.wipes.unaffordable);
    insuff_ = rules_.keepsTotalWhenUnaffordable;
    if (insuff_) totalBetLabel_ = total;
    return true;
}

bool Table::holds(Reason reason) const {
    const SeatFacts seat{.topUpWaits = topUp().waits(), .noChip = betAmt == 0, .rebetOffered = replayOffered_};
    // A reason can hold through the status, through the facts of the seat, or because doubling
    // would run into that limit.
    return reasonHolds(reason, status, seat) || bets_.doubleRunsInto(reason);
}

bool Table::stopped(const Gates& gates, ActionOutcome& outcome) const {
    // The first gate that holds wins, so the order of the list decides which alert appears. A gate
    // without text stops the action and leaves the alert as it was.
    const auto gate = std::ranges::find_if(gates, [&](const Gate& candidate) { return holds(candidate.reason); });
    if (gate == gates.end()) return false;
    if (!gate->text.empty()) outcome.alert = Alert{std::string(gate->text), gate->kind};
    return true;
}

bool Table::hasChip(ActionOutcome& outcome) const {
    // An empty balance sets an alert but does not refuse; just a missing chip does, and its text
    // replaces the other when both apply.
    if (balance().dBalance <= 0) outcome.alert = Alert{"Insufficient Balance To Place Bet "};
    if (betAmt == 0) outcome.alert = Alert{"Please select a Chip before placing bets!"};
    return betAmt != 0;
}

void Table::AddBetRecord(Spot spot, ActionOutcome& outcome) {
    // Read before placing, which changes the amount; it tells a raise from a first bet.
    const bool hadBet = bets_.getBetAmtOnPos(spot) > 0;
    const Placement placement = bets_.AddBetRecord(spot, betAmt);
    const Wipe lastRound{.win = true, .hand = !insuff_, .marker = true, .toStrip = true};
    // An empty limit also counts as unequal to Exposure, so a chip that meets no limit wipes too.
    // While a marker stands, the whole last round goes and its number may join the strip;
    // otherwise just the win does.
    if (placement.limit != Reason::Exposure) results.wipe(results.marker() ? lastRound : Wipe{.win = true});
    if (placement.limit) outcome.alert = Alert{textOf(*placement.limit), rules_.limitKind};
    // A limit and a stake can come together, as when a chip is cut to the spot's maximum, so it is
    // the staked amount that decides here.
    if (placement.staked == 0) return;

    showTotal();
    outcome.done = outcome.chipSound = true;
    outcome.raised = hadBet;
}

void Table::RemoveBet(Spot spot, ActionOutcome& outcome) {
    if (stopped(rules_.gates.remove, outcome) || stakes() != Stakes::Paid) return;
    // Nothing was on the spot, so the total stays as it is.
    if (bets_.RemoveBet(spot) == 0) return;
    showTotal();
}

void Table::replayBets(ActionOutcome& outcome) {
    if (!status.rebetArmed) return;
    // Disarmed before the gates are asked, so a replay that they stop still uses up its prompt.
    status.rebetArmed = !rules_.replayOncePerPrompt;
    if (stopped(rules_.gates.replay, outcome) || stakes() != Stakes::Kept) return;
    if (!ledger().coversRebet()) {
        outcome.alert = Alert{"Insufficient Balance", rules_.shortReplayKind};
        outcome.shortOfReplay = true;
        clearBets(outcome);
        return;
    }
    bets_.ledger().rebet();
    setReplay(Replay::None);
    results.wipe(rules_.wipes.replay);
    showTotal();
    outcome.done = true;
    outcome.chipSound = rules_.chipSoundOnRepeat;
}

void Table::clearBets(ActionOutcome& outcome) {
    // Reports on the wheel and the top-up alone: it can be true on a table that had no bets, or
    // when a gate stops the clearing below.
    outcome.cleared = !status.wheelTurns && !topUp().waits();
    if (!stopped(rules_.gates.clear, outcome) && stakes() != Stakes::Sent) ClearAllBetOnTable();
}

// Drops the bets together with what depends on them, the replay offer and the total; the caller
// chooses how much of the last result goes too.
void Table::clear(Wipe wipe) {
    bets_.clear();
    setReplay(Replay::None);
    totalBetLabel_.clear();
    insuff_ = false;
    results.wipe(wipe);
}

void Table::showTotal() {
    totalBetLabel_ = formatPlain(bets_.totalBet());
}

std::string Table::textOf(Reason limit) const {
    switch (limit) {
        case Reason::Exposure: return std::string(rules_.exposureText) + formatPlain(limits_.STRAIGHTMAX);
        case Reason::TableFull:
        case Reason::CutToSpotMaximum: return "Max Bet Limit Reached!";
        case Reason::ChipAboveBalance: return "Insufficient Balance To Place Bet";
        case Reason::BelowSpotMinimum: return "Minimum Bet Amount is :" + std::to_string(limits_.minBetLimit);
        case Reason::AboveSpotMaximum: return "Maximum Bet Amount is :" + std::to_string(limits_.maxBetLimit);
        case Reason::RaisePassesTableMaximum:
            return "Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!";
        case Reason::RaisePassesSpotMaximum:
            return "Will Reach Max Bet Limit With This Chip, So Try With Another Chip!";
        case Reason::NewBetPassesTableMaximum:
            return "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip";
        // Reasons that do not limit a placement have no text here.
        default: return {};
    }
}

}  // namespace casino::roulette
