#include "games/number_wheels/rules/wheel_table.h"

namespace casino::number_wheels {

WheelTable::WheelTable(const WheelGame& game, const Limits& limits, double balance)
    : game_(game), limits_(limits), board_(balance, limits.maxTotalBetLimit) {}

std::string WheelTable::totalBetText() const {
    return heldTotal_.value_or(formatPlain(board_.totalBet()));
}

Verdict WheelTable::admit(Action action) const {
    const auto obstacle = firstObstacle(action, status, {.topUpWaits = topUp().waits(), .noChip = betAmt == 0});
    if (obstacle) return {.action = action, .notices = {{action, {*obstacle}}}};
    return {.action = action, .admitted = true};
}

Verdict WheelTable::PlaceBet(int result, bool held) {
    const Verdict verdict = admit(Action::Place);
    if (held && (verdict.admitted || verdict.notices.front().refusal.reason == Reason::Confirmed))
        return RemoveBet(result);
    if (!verdict.admitted) return verdict;
    // The chip is held to the balance before the last round's stakes are paid for again, and then cut to what is left.
    const WheelSpot spot = spotOf(result);
    if (const Refusals refusals = board_.checkValidness(spot, betAmt); !refusals.empty())
        return changed(Action::Place, refusals);
    takeUpKeptBets();
    const ChipVerdict cut = cutToBalance(board_.getBetAmtOnPos(spot), betAmt, balance().dBalance, spot.minBetLimit);
    if (!cut.refusals.empty()) return changed(Action::Place, cut.refusals);
    return changed(Action::Place, board_.AddBetRecord(spot, cut.staked));
}

Verdict WheelTable::RemoveBet(int result) {
    const Verdict verdict = admit(Action::Remove);
    return verdict.admitted && board_.RemoveBet(spotOf(result)) ? changed(Action::Remove, {}) : verdict;
}

Verdict WheelTable::DoubleBet() {
    const Verdict verdict = admit(Action::Double);
    return verdict.admitted && !board_.allBets().empty() ? changed(Action::Double, board_.DoubleBet()) : verdict;
}

Verdict WheelTable::OddEvenBet(Parity parity) {
    Verdict verdict = admit(Action::GroupBet);
    if (!verdict.admitted) return verdict;
    takeUpKeptBets();
    std::vector<WheelSpot> spots;
    for (int result = static_cast<int>(parity); result < game_.resultCount(); result += 2)
        spots.push_back(spotOf(result));
    verdict.refuse(board_.checkOddEvenBet(spots, betAmt));
    if (!verdict.notices.empty()) return verdict;

    for (const WheelSpot& spot : spots) {
        const Verdict chip = changed(Action::GroupBet, board_.AddBetRecord(spot, betAmt));
        verdict.done = verdict.done || chip.done;
        verdict.notices.insert(verdict.notices.end(), chip.notices.begin(), chip.notices.end());
    }
    return verdict;
}

Verdict WheelTable::Rebet() {
    Verdict verdict = admit(Action::Rebet);
    if (!verdict.admitted) return verdict;
    status.rebetWaiting = false;
    verdict.done = board_.Rebet();
    if (verdict.done) {
        balanceFormat_ = paddedBalance;
    } else {
        verdict.refuse({{balance().dBalance >= limits_.minBetLimit() ? Reason::ShortOfRebet : Reason::ShortOfBalance}});
        ClearAllBetOnTable();
    }
    return verdict;
}

Verdict WheelTable::ClearAllBet() {
    Verdict verdict = admit(Action::Clear);
    verdict.done = verdict.admitted && board_.stakes() != Stakes::Sent;
    if (verdict.done) ClearAllBetOnTable();
    return verdict;
}

Verdict WheelTable::checkSpin() const {
    Verdict verdict = admit(Action::Spin);
    if (!verdict.admitted) return verdict;
    const double minBetAmount = limits_.minBetLimit();
    if (board_.totalBet() < minBetAmount) verdict.refuse({{Reason::BelowMinimumTotal, minBetAmount}});
    verdict.done = paidNotSent() >= minBetAmount;
    return verdict;
}

void WheelTable::ClearAllBetOnTable() {
    if (paidNotSent() > 0) balanceFormat_ = plainBalance;
    board_.ClearAllBetOnTable();
    status.rebetWaiting = false;
    heldTotal_ = "";
}

bool WheelTable::checkNclearRebet(bool keepsLabel) {
    if (board_.stakes() != Stakes::Kept || canAffordRebet()) return true;
    std::string total = totalBetText();
    ClearAllBetOnTable();
    if (keepsLabel) heldTotal_ = std::move(total);
    return false;
}

void WheelTable::SetBalanceAmout(double serverBalance, double unknownStakes) {
    board_.ledger().takeBalance(serverBalance, unknownStakes);
    balanceFormat_ = plainBalance;
}

void WheelTable::settle(double resultBalance) {
    board_.ledger().settle(resultBalance);
    balanceFormat_ = plainBalance;
}

void WheelTable::RefreshChips() {
    board_.ledger().acceptTopUp();
    balanceFormat_ = plainBalance;
}

void WheelTable::takeUpKeptBets() {
    if (board_.stakes() != Stakes::Kept || status.rebetWaiting) return;
    if (board_.Rebet()) {
        heldTotal_.reset();
    } else {
        ClearAllBetOnTable();
    }
}

WheelSpot WheelTable::spotOf(int result) const {
    return {kStraightBet, std::to_string(result), limits_.minBetLimit(), limits_.maxBetLimit};
}

Verdict WheelTable::changed(Action action, const Refusals& refusals) {
    const bool done = refusals.empty();
    if (done) {
        balanceFormat_ = plainBalance;
        heldTotal_.reset();
    }
    Verdict verdict{.action = action, .admitted = true, .done = done};
    verdict.refuse(refusals);
    return verdict;
}

}  // namespace casino::number_wheels
