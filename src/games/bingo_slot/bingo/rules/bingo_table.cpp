/*
 * Turns presses, typed amounts and the round's buttons into changes on the stake ledger, and the
 * server's replies into the model that the scene reads. A stake is checked in press() or typed()
 * first and reaches the ledger in place(). start() then sends the stakes or, in a later state, the
 * request about the win. A reply is taken in by onReply() at once, but its balance, labels and
 * buttons wait for the method that ends its display. model_.state steers both halves, so it must
 * be set before start() runs.
 */
#include "games/bingo_slot/bingo/rules/bingo_table.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/digits_field.h"

namespace casino::bingo_slot::bingo {
namespace {

using enum Reason;

/// The table's maximum, which a press and a typed amount are held to.
constexpr StakeLimits kLimits{.tableMaximum = kMaxTotalBet};
/// A press: the table's maximum, then the balance against the ticket's next step.
const ChipRules kPressRules{.order = {TableFull, ChipAboveBalance}};
/// The press that follows a typed amount, which has been held to the maximum already.
const ChipRules kTypedPressRules{.order = {ChipAboveBalance}};

/// What a press puts on a ticket that holds `onTicket`.
double nextStep(double onTicket) {
    // An empty ticket opens with 2 and then grows by 1: 0, 2, 3, 4. A ticket taken down to 1 gets
    // 2 again and goes to 3.
    return onTicket < kInitialBet ? kInitialBet : kMinBet;
}

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

/// A typed amount as the table reads it: a leading '-' and digits that fit 32 bits, or 0.
int typedAmount(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto digits = readDigits(negative ? text.substr(1) : text);
    // Unreadable text counts as 0, which typed() sends down its removal branch, where
    // validateRemoveBet() refuses it with NoChip.
    if (!digits) return 0;
    return negative ? -*digits : *digits;
}

}  // namespace

BingoTable::BingoTable(BingoEvents& events, double balance) : events_(events), ledger_(balance) {}

// True tells the caller to stop, with the refusal already told. It must be asked before the caller
// changes anything, since nothing is rolled back.
bool BingoTable::refusesForTopUp(Action action) {
    if (topUpWaits()) refuse(action, {TopUpWaits});
    return topUpWaits();
}

// The order of the checks matters. A waiting top-up stops even a removal, and remove mode comes
// before the balance check so that an empty balance does not keep a stake from being taken off.
void BingoTable::press(int n) {
    if (n < 1 || n > kTickets) return;
    const int index = n - 1;
    const double onTicket = stake(index);
    if (refusesForTopUp(Action::Click)) return;
    if (removeMode_) return ClearBetField(index);
    // The swallow flag is dropped here too: a right click on an empty ticket with no balance ends
    // at this refusal, and the next real press must not be lost to it.
    if (balance() < 1) {
        refuse(Action::Click, {ShortOfBalance});
        test_ = false;
        return;
    }
    // Armed by removeOne(), this uses up one press without staking, so that a right click does not
    // put back the step it has just taken off.
    if (test_) {
        test_ = false;
        return;
    }
    // A typed amount has been held to the table's maximum already. Either way the balance must cover the ticket's
    // next step, whatever is typed.
    const Refusals refusals = chipChecks(onTicket, nextStep(onTicket), totalBet(), balance(), kLimits,
                                         isinputBet_ ? kTypedPressRules : kPressRules);
    if (!refusals.empty()) return refuse(Action::Click, refusals.front());
    // Kept stakes of 20 against a balance of 20 would leave nothing for the new stake once place()
    // has paid for them again.
    if (stakesKept() && totalBet() == balance()) return refuse(Action::Click, {ShortOfRebet});
    place(index);
}

// Tests nothing itself and relies on press() having passed every check. A typed amount replaces
// the usual step and is used up here.
void BingoTable::place(int index) {
    // Kept stakes are taken from the balance again with the first stake after them; the checks came first.
    ledger_.rebetUncovered();
    double amount = nextStep(stake(index));
    if (isinputBet_) {
        amount = inputBet_;
        inputBet_ = 0;
        isinputBet_ = false;
    }
    // A typed amount may be negative: -3 on a ticket of 5 takes 3 off and leaves 2.
    if (amount < 0) {
        ledger_.takeOff(index, -amount);
    } else {
        ledger_.pay(index, amount);
    }
    model_.stakeLabels.at(at(index)) = formatAmount(stake(index));
    model_.paidAmt = formatPlain(totalBet());
    events_.staked();
    model_.startShown = true;
    model_.handidText.clear();
    inputBet_ = 0;
}

void BingoTable::removeWhole(int n) {
    if (n < 1 || n > kTickets || refusesForTopUp(Action::Remove)) return;
    ClearBetField(n - 1);
}

void BingoTable::ClearBetField(int index) {
    if (!model_.ticketsEnabled) return;
    // Kept stakes were never taken again, so there is nothing to give back.
    if (stakesKept()) {
        ledger_.dropKept(index);
    } else {
        ledger_.remove(index);
    }
    model_.paidAmt = formatPlain(totalBet());
    model_.stakeLabels.at(at(index)).clear();
    if (totalBet() <= 0) model_.startShown = false;
}

// Takes the step off first and then runs the click's press with test_ armed, so the order of the
// two must stay. An empty ticket loses nothing, but its press is armed all the same.
void BingoTable::removeOne(int n) {
    if (n < 1 || n > kTickets || !model_.ticketsEnabled) return;
    const int index = n - 1;
    if (stake(index) > 0) {
        // Off kept stakes, the step takes the rest from the balance again.
        ledger_.rebetUncovered();
        ledger_.takeOff(index, kMinBet);
        model_.stakeLabels.at(at(index)) = formatAmount(stake(index));
    }
    test_ = true;
    model_.paidAmt = formatPlain(totalBet());
    if (totalBet() == 0) model_.startShown = false;
    // The gesture's own press, which the step above has armed to swallow.
    press(n);
}

bool BingoTable::typed(int n, std::string_view text) {
    if (!model_.ticketsEnabled || !model_.isgameover) return false;
    isinputBet_ = true;
    const std::string trimmed = trim(text);
    // Every path past the first check ends here. Without the reset, an amount that press() refused
    // would still be pending and would be staked by the next plain click.
    const auto done = [this] {
        events_.clearFields();
        inputBet_ = 0;
        isinputBet_ = false;
        return true;
    };
    if (n < 1 || n > kTickets || trimmed.empty() || trimmed == "-") return done();
    const double amount = typedAmount(trimmed);
    inputBet_ = amount;
    const double onTicket = stake(n - 1);
    if (amount > 0) {
        const bool passed = validateBets(onTicket, amount);
        // Typing 1 on an empty ticket is refused, while 1 on a ticket of 2 passes and makes 3. The
        // general checks have run by now, so their refusals are told before this one.
        if (onTicket < kInitialBet && amount < kInitialBet) {
            refuse(Action::Place, {BelowSpotMinimum, kInitialBet});
            return done();
        }
        if (passed) press(n);
    } else {
        bool passed = validateRemoveBet(amount);
        // The total may cover a removal that this ticket does not: -5 on a ticket of 3 is refused
        // even with 10 on the table.
        if (onTicket + amount < 0) {
            refuse(Action::Remove, {BelowSpotMinimum});
            passed = false;
        }
        if (passed) press(n);
    }
    return done();
}

// Unlike press(), which tells the first refusal only, this collects them and tells each one.
bool BingoTable::validateBets(double onTicket, double amount) {
    Refusals refusals;
    if (topUpWaits()) refusals.push_back({TopUpWaits});
    if (amount == 0) refusals.push_back({NoChip});
    if (amount > kMaxTotalBet) refusals.push_back({AboveSpotMaximum, kMaxTotalBet});
    const Refusals chip = chipChecks(onTicket, amount, totalBet(), balance(), kLimits, kPressRules);
    refusals.insert(refusals.end(), chip.begin(), chip.end());
    if (totalBet() + amount > kMaxTotalBet) refusals.push_back({PassesTableMaximum, kMaxTotalBet});
    for (const Refusal& refusal : refusals) refuse(Action::Place, refusal);
    return refusals.empty();
}

// `value` is zero or negative here, so adding it lowers the total. inputBet_ must already hold the
// typed amount, since the zero check reads it there.
bool BingoTable::validateRemoveBet(double value) {
    Refusals refusals;
    if (topUpWaits()) refusals.push_back({TopUpWaits});
    if (inputBet_ == 0) refusals.push_back({NoChip});
    if (kMaxTotalBet + value < 0) refusals.push_back({PassesTableMaximum, kMaxTotalBet});
    if (totalBet() + value < 0) refusals.push_back({BelowMinimumTotal});
    for (const Refusal& refusal : refusals) refuse(Action::Remove, refusal);
    return refusals.empty();
}

void BingoTable::clearAll() {
    if (refusesForTopUp(Action::Clear)) return;
    // The kept stakes were never taken from the balance again: they go, and nothing comes back.
    const bool kept = stakesKept();
    ledger_.clear();
    model_.paidAmt = formatPlain(totalBet());
    if (kept) events_.cardToBack();
    model_.stakeLabels = {};
    model_.winLabels = {};
    winOn_.clear();
    model_.startShown = false;
    model_.handidText.clear();
    unmarkOnce();
}

// Sends one unmark for each marking: the flag stays up until drawMarked() lowers it, so Clear
// followed by Start does not unmark twice.
void BingoTable::unmarkOnce() {
    if (stopShowResult_) return;
    events_.unmark();
    stopShowResult_ = true;
}

// Serves every request. In state 0 it sends the tickets' stakes, and in any other state the
// request about the win, for which the draw's kept stakes still make up the total of at least 1
// that is asked for here.
void BingoTable::start() {
    if (refusesForTopUp(Action::Spin)) return;
    if (balance() < 0) {
        refuse(Action::Spin, {ShortOfBalance});
        clearAll();
        return;
    }
    if (totalBet() < 1) {
        refuse(Action::Spin, {BelowMinimumTotal});
        return;
    }
    winOn_.clear();
    model_.startShown = false;
    events_.clearFields();
    inputBet_ = 0;
    isinputBet_ = false;
    model_.ticketsEnabled = false;
    if (model_.state != 0) {
        // A request about the win leaves the draw's stakes kept as they lie. Any paid since, where a reply reopened the
        // tickets with its win still waiting, count as played with it as the draw's did.
        ledger_.handOver();
        addBetRecord(btype_, totalBet());
    } else {
        // With 2 on the first ticket and 5 on the fourth, the list becomes state 0, then bettype 0
        // with 2, then bettype 3 with 5. Empty tickets are left out.
        allBets_.clear();
        for (int index = 0; index < kTickets; ++index) {
            if (stake(index) > 0) addBetRecord(index, stake(index));
        }
        // Kept stakes have to be paid for again before they are handed over, or a repeated draw
        // would be played without being charged.
        ledger_.rebetUncovered();
        ledger_.handOver();
        model_.handidText.clear();
        sendBetDetails();
    }
    events_.cardToBack();
    unmarkOnce();
}

void BingoTable::addBetRecord(int betType, double amount) {
    // The state element must head the list and appear once. onReply() raises the flag again, so
    // the first record after each reply brings a new head.
    if (isValid_) {
        allBets_.push_back(stateElement(model_.state));
        isValid_ = false;
    }
    // A draw only gathers its stake here, since more tickets may follow and start() sends the
    // whole list. The other requests are complete at once and go out from here.
    switch (model_.state) {
        case 0: allBets_.push_back(stakeElement(betType, amount)); break;
        case 2:
            allBets_.push_back(guessElement(betType));
            sendBetDetails();
            break;
        case 1:
        case 3: sendBetDetails(); break;
        default: break;
    }
}

// The flag stays up until onReply(). An unreadable reply does not lower it, and while it is up
// onTopUp() drops what comes.
void BingoTable::sendBetDetails() {
    awaiting_ = true;
    events_.send(encodeRequest(allBets_));
}

// The top-up is checked here as well as in start(), because by the time start() refused, the state
// and the button would have changed.
void BingoTable::takeAs(int state, bool& button) {
    if (refusesForTopUp(Action::Spin)) return;
    model_.state = state;
    button = false;
    start();
    // Saved for the history row, since the reply overwrites winAmount_: after a win of 40 is
    // taken, the row still shows 40.
    takeTemp_ = winAmount_;
    events_.stopBonusHighlight();
}

// `bettype` goes out as the guess, while `action` and the win now at risk are kept for the history
// row that cardShown() writes.
void BingoTable::doubleUp(int bettype, std::string action) {
    if (refusesForTopUp(Action::Spin)) return;
    model_.state = 2;
    btype_ = bettype;
    model_.winButtonsShown = false;
    start();
    action_ = std::move(action);
    devtemp_ = winAmount_;
}

void BingoTable::jockpotMoney() {
    if (refusesForTopUp(Action::Spin)) return;
    model_.state = 3;
    model_.winButtonsShown = false;
    start();
}

void BingoTable::onTopUp(double amount) {
    if (model_.state != 0 || awaiting_) return;
    ledger_.topUp.offer(amount);
}

// If 50 is accepted while a reply's balance of 200 waits for its display, applyBalance() later
// shows 250. The offer has to be read before the ledger accepts it.
void BingoTable::acceptTopUp() {
    if (replyBalancePending_) acceptedSinceReply_ += ledger_.topUp.offered.value_or(0);
    ledger_.acceptTopUp();
}

// The offer is copied out and put back around takeBalance(), so topUpWaits() answers the same
// before and after.
void BingoTable::showBalance(double balance) {
    const TopUp waiting = ledger_.topUp;
    ledger_.takeBalance(balance, 0);
    ledger_.topUp = waiting;
}

bool BingoTable::mayOpenWindow() {
    return !refusesForTopUp(Action::OpenWindow);
}

int BingoTable::onReply(const BingoReply& reply) {
    awaiting_ = false;
    // The draw has been played: its stakes lie kept for the next Start or press to pay for again.
    if (ledger_.stakes() == Stakes::Sent) ledger_.keep();
    replyBalancePending_ = true;
    acceptedSinceReply_ = 0;
    prevstate_ = reply.prevstate;
    model_.isgameover = reply.gameover;
    handid_ = reply.handid;
    winAmount_ = reply.winamount;
    isValid_ = true;
    model_.jackpot = reply.jackpot;
    if (!reply.gameover) {
        model_.state = reply.prevstate;
        allBets_.clear();
    }
    // The state is read before the reset below. A reply to Take with no win left returns 1, so its
    // display can run, while the table is already back in state 0.
    const int state = model_.state;
    if (state == 0) {
        // The jackpot's part counts as win from here on: 10 on the tickets and 100 from the
        // jackpot make 110.
        winAmount_ += reply.jackpotWin;
        histResult_ = numbersText(reply.numbers);
    }
    if (winAmount_ < 1) model_.state = 0;
    return state;
}

void BingoTable::onUnreadableReply(std::optional<double> realchips) {
    if (realchips) showBalance(*realchips);
}

void BingoTable::applyBalance(double realchips) {
    showBalance(realchips + acceptedSinceReply_);
    acceptedSinceReply_ = 0;
    replyBalancePending_ = false;
}

void BingoTable::drawEnded(const BingoReply& reply) {
    model_.winLabels = reply.ticketWins;
    for (std::string& win : model_.winLabels) win = formatAmountText(win);
    // The row lists the stakes, so it must be written before reopen(), which may clear them from
    // the ledger.
    writeHistory();
    if (reply.jackpotWin >= 1) {
        model_.jackpotShown = true;
        model_.winButtonsShown = false;
        model_.ticketsEnabled = false;
    } else if (winAmount_ >= 1) {
        model_.winButtonsShown = true;
        model_.ticketsEnabled = false;
        // No request has this state. It keeps Leave locked and top-ups out until Take or a guess
        // sets its own.
        model_.state = 10;
    } else {
        model_.winButtonsShown = false;
        model_.state = 0;
        reopen(totalBet() > balance());
        events_.trySound();
    }
    model_.winLabel = formatPlainAmount(winAmount_);
    model_.doubleLabel = formatPlainAmount(reply.jackpotamt);
    applyBalance(reply.realchips);
}

void BingoTable::takeShown(const BingoReply& reply) {
    model_.winLabel = "0";
    // The balance comes before reopen(), so that the win just taken counts: stakes of 30 with 20
    // left stay on the tickets if the new balance is 60.
    applyBalance(reply.realchips);
    model_.doubleLabel = formatPlainAmount(reply.jackpotamt);
    writeHistory();
    reopen(totalBet() > balance());
    model_.winLabels = {};
    events_.winSound();
}

// A win leaves the state as it is, so the player can guess again or take. Without one, onReply()
// has already set it to 0.
void BingoTable::cardShown(const BingoReply& reply) {
    histResult_ = reply.cardText;
    writeHistory();
    if (reply.jackpotWin > 0) {
        model_.jackpotShown = true;
    } else if (winAmount_ >= 1) {
        model_.winButtonsShown = true;
        model_.ticketsEnabled = false;
    } else {
        model_.winButtonsShown = false;
        reopen(stakesKept() && totalBet() > balance());
        events_.trySound();
    }
    model_.winLabel = formatPlainAmount(winAmount_);
    applyBalance(reply.realchips);
    model_.doubleLabel = formatPlainAmount(reply.jackpotamt);
    if (winAmount_ < 1) model_.winLabels = {};
}

void BingoTable::jackpotTakeShown(const BingoReply& reply) {
    applyBalance(reply.realchips);
    writeHistory();
    if (winAmount_ >= 1) {
        model_.ticketsEnabled = false;
        model_.winButtonsShown = true;
    } else {
        reopen(totalBet() > balance());
        model_.winButtonsShown = false;
        model_.state = 0;
    }
    model_.winLabel = formatPlainAmount(winAmount_);
    model_.winLabels = {};
    model_.doubleLabel = formatPlainAmount(reply.jackpotamt);
    events_.winSound();
}

// Stakes of 30 against a balance of 20 are dropped and Start is not shown, since the next draw
// could not be paid for.
void BingoTable::reopen(bool keptExceedBalance) {
    model_.ticketsEnabled = true;
    if (keptExceedBalance) {
        balanceLess();
    } else {
        model_.startShown = true;
    }
}

void BingoTable::balanceLess() {
    // They were played: nothing comes back.
    ledger_.clear();
    model_.stakeLabels = {};
}

// Tickets are numbered from 1 here: 2 on index 0 and 5 on index 3 give "1-2,4-5".
std::string BingoTable::ticketList() const {
    std::vector<std::string> tickets;
    for (int index = 0; index < kTickets; ++index) {
        const double onTicket = stake(index);
        if (onTicket > 0) tickets.push_back(std::to_string(index + 1) + "-" + formatPlain(onTicket));
    }
    return join(tickets, ",");
}

// Goes by prevstate_, because onReply() may already have put model_.state back to 0. Only a draw
// gets a number; the rows about its win leave that cell empty.
void BingoTable::writeHistory() {
    const std::string hand = model_.isgameover ? handid_ : "";
    std::vector<std::string> row;
    switch (prevstate_) {
        case 0:
            row = {std::to_string(++countNo_), model_.isgameover ? handid_ : "Start", histResult_, ticketList(),
                   formatPlain(totalBet()),    formatPlainAmount(winAmount_)};
            break;
        case 2:
            row = {"", hand, histResult_, action_, formatPlainAmount(devtemp_), formatPlainAmount(winAmount_)};
            break;
        case 1: row = {"", hand, "", "Taken", "--", formatPlainAmount(takeTemp_)}; break;
        case 3: row = {"", hand, "", "Jackpot", "--", formatPlainAmount(takeTemp_)}; break;
        default: return;
    }
    if (prevstate_ == 0) action_ = "Start";
    if (prevstate_ == 1) action_ = "Taken";
    if (prevstate_ == 3) action_ = "Jackpot";
    model_.handidText = handid_;
    events_.historyRow(row);
}

}  // namespace casino::bingo_slot::bingo
