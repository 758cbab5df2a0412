#include "games/bingo_slot/bingo/rules/bingo_table.h"

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "shared/ui/amount_text.h"
#include "shared/ui/digits_field.h"

namespace casino::bingo_slot::bingo {
namespace {

constexpr std::string_view kAcceptRefresh = "Accept Refresh Amount";
constexpr std::string_view kInsufficient = "Insufficient Balance";

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

/// A typed amount as the table reads it: a leading '-' and digits that fit 32 bits, or 0.
int typedAmount(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto digits = readDigits(negative ? text.substr(1) : text);
    if (!digits) return 0;
    return negative ? -*digits : *digits;
}

}  // namespace

BingoTable::BingoTable(BingoEvents& events, double balance) : events_(events) {
    model_.dBalance = balance;
}

bool BingoTable::refusesForTopUp() {
    if (model_.isRefreshChips) events_.alert(kAcceptRefresh, AlertType::Timed);
    return model_.isRefreshChips;
}

void BingoTable::press(int n) {
    if (n < 1 || n > kTickets) return;
    const int index = n - 1;
    const double stake = model_.stakes.at(at(index));
    if (refusesForTopUp()) return;
    if (removeMode_) return ClearBetField(index);
    if (model_.dBalance < 1) {
        events_.alert(kInsufficient, AlertType::Timed);
        test_ = false;
        return;
    }
    if (test_) {
        test_ = false;
        return;
    }
    if (model_.totalBet >= kMaxTotalBet && !isinputBet_) {
        events_.alert("Max Bet Limit Reached!", AlertType::Timed);
        return;
    }
    if (stake < kInitialBet && model_.dBalance < kInitialBet) {
        events_.alert("Insufficient Balance, Min Bet " + std::to_string(kInitialBet), AlertType::Timed);
        return;
    }
    if (model_.bisnewBet && model_.totalBet == model_.dBalance) {
        events_.alert(kInsufficient, AlertType::Timed);
        return;
    }
    place(index);
}

void BingoTable::place(int index) {
    if (model_.bisnewBet) model_.dBalance -= model_.totalBet;
    model_.bisnewBet = false;
    double amount = model_.stakes.at(at(index)) < kInitialBet ? kInitialBet : kMinBet;
    if (isinputBet_) {
        amount = inputBet_;
        inputBet_ = 0;
        isinputBet_ = false;
    }
    model_.stakes.at(at(index)) += amount;
    model_.totalBet += amount;
    model_.dBalance -= amount;
    model_.stakeLabels.at(at(index)) = formatAmount(model_.stakes.at(at(index)));
    model_.paidAmt = formatPlain(model_.totalBet);
    events_.staked();
    model_.startShown = true;
    model_.handidText.clear();
    inputBet_ = 0;
}

void BingoTable::removeWhole(int n) {
    if (n < 1 || n > kTickets || refusesForTopUp()) return;
    ClearBetField(n - 1);
}

void BingoTable::ClearBetField(int index) {
    if (!model_.ticketsEnabled) return;
    const double stake = model_.stakes.at(at(index));
    model_.totalBet -= stake;
    // Kept stakes were never taken again, so there is nothing to give back.
    if (!model_.bisnewBet) model_.dBalance += stake;
    model_.paidAmt = formatPlain(model_.totalBet);
    model_.stakeLabels.at(at(index)).clear();
    model_.stakes.at(at(index)) = 0;
    if (model_.totalBet <= 0) model_.startShown = false;
}

void BingoTable::removeOne(int n) {
    if (n < 1 || n > kTickets || !model_.ticketsEnabled) return;
    const std::size_t index = at(n - 1);
    if (model_.stakes.at(index) > 0) {
        model_.stakes.at(index) -= kMinBet;
        if (model_.bisnewBet) {
            model_.dBalance = model_.dBalance - model_.totalBet + kMinBet;
            model_.totalBet -= kMinBet;
            model_.bisnewBet = false;
        } else {
            model_.totalBet -= kMinBet;
            model_.dBalance += kMinBet;
        }
        model_.stakeLabels.at(index) = formatAmount(model_.stakes.at(index));
    }
    test_ = true;
    model_.paidAmt = formatPlain(model_.totalBet);
    if (model_.totalBet == 0) model_.startShown = false;
    // The gesture's own press, which the step above has armed to swallow.
    press(n);
}

bool BingoTable::typed(int n, std::string_view text) {
    if (!model_.ticketsEnabled || !model_.isgameover) return false;
    isinputBet_ = true;
    const std::string trimmed = trim(text);
    const auto done = [this] {
        events_.clearFields();
        inputBet_ = 0;
        isinputBet_ = false;
        return true;
    };
    if (n < 1 || n > kTickets || trimmed.empty() || trimmed == "-") return done();
    const double amount = typedAmount(trimmed);
    inputBet_ = amount;
    const double stake = model_.stakes.at(at(n - 1));
    if (amount > 0) {
        const bool passed = validateBets(amount);
        if (stake < kInitialBet && amount < kInitialBet) {
            events_.alert("Min Bet " + std::to_string(kInitialBet), AlertType::Timed);
            return done();
        }
        if (passed) press(n);
    } else {
        bool passed = validateRemoveBet(amount);
        if (stake + amount < 0) {
            events_.alert("Invalid Bet ", AlertType::Timed);
            passed = false;
        }
        if (passed) press(n);
    }
    return done();
}

bool BingoTable::validateBets(double amount) {
    bool passed = true;
    const auto check = [&](bool fails, const std::string& text) {
        if (!fails) return;
        events_.alert(text, AlertType::Timed);
        passed = false;
    };
    const std::string maximum = "Max Bet Limit " + formatPlain(kMaxTotalBet);
    check(model_.isRefreshChips, std::string(kAcceptRefresh));
    check(amount == 0, "Please make a bet");
    check(amount > kMaxTotalBet, maximum);
    check(model_.totalBet >= kMaxTotalBet, "Max Bet Limit Reached!");
    check(amount > model_.dBalance, std::string(kInsufficient));
    check(model_.totalBet + amount > kMaxTotalBet, maximum);
    return passed;
}

bool BingoTable::validateRemoveBet(double value) {
    bool passed = true;
    const auto check = [&](bool fails, std::string_view text) {
        if (!fails) return;
        events_.alert(text, AlertType::Timed);
        passed = false;
    };
    check(model_.isRefreshChips, kAcceptRefresh);
    check(inputBet_ == 0, "Please make a bet");
    check(kMaxTotalBet + value < 0, "Invalid Bet ");
    check(model_.totalBet + value < 0, "Invalid Bet!");
    return passed;
}

void BingoTable::clearAll() {
    if (refusesForTopUp()) return;
    if (model_.bisnewBet) {
        // The kept stakes were never taken from the balance again.
        model_.stakes = {};
        model_.totalBet = 0;
        model_.paidAmt = "0";
        events_.cardToBack();
    } else {
        model_.dBalance += model_.totalBet;
        model_.stakes = {};
        model_.totalBet = 0;
        model_.paidAmt = formatPlain(model_.totalBet);
    }
    model_.stakeLabels = {};
    model_.winLabels = {};
    winOn_.clear();
    model_.startShown = false;
    model_.bisnewBet = false;
    model_.handidText.clear();
    unmarkOnce();
}

void BingoTable::unmarkOnce() {
    if (stopShowResult_) return;
    events_.unmark();
    stopShowResult_ = true;
}

void BingoTable::start() {
    if (refusesForTopUp()) return;
    if (model_.dBalance < 0) {
        events_.alert("Invalid bet", AlertType::Timed);
        clearAll();
        return;
    }
    if (model_.totalBet < 1) {
        events_.alert("Please make a bet", AlertType::Timed);
        return;
    }
    winOn_.clear();
    model_.startShown = false;
    events_.clearFields();
    inputBet_ = 0;
    isinputBet_ = false;
    model_.ticketsEnabled = false;
    if (model_.state != 0) {
        addBetRecord(btype_, model_.totalBet);
    } else {
        allBets_.clear();
        for (int index = 0; index < kTickets; ++index) {
            if (model_.stakes.at(at(index)) > 0) addBetRecord(index, model_.stakes.at(at(index)));
        }
        if (model_.bisnewBet) model_.dBalance -= model_.totalBet;
        model_.handidText.clear();
        sendBetDetails();
    }
    events_.cardToBack();
    model_.bisnewBet = true;
    unmarkOnce();
}

void BingoTable::addBetRecord(int betType, double amount) {
    if (isValid_) {
        allBets_.push_back(stateElement(model_.state));
        isValid_ = false;
    }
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

void BingoTable::sendBetDetails() {
    awaiting_ = true;
    events_.send(encodeRequest(allBets_));
}

void BingoTable::takeAs(int state, bool& button) {
    if (refusesForTopUp()) return;
    model_.state = state;
    button = false;
    start();
    takeTemp_ = winAmount_;
    events_.stopBonusHighlight();
}

void BingoTable::doubleUp(int bettype, std::string action) {
    if (refusesForTopUp()) return;
    model_.state = 2;
    btype_ = bettype;
    model_.winButtonsShown = false;
    start();
    action_ = std::move(action);
    devtemp_ = winAmount_;
}

void BingoTable::jockpotMoney() {
    if (refusesForTopUp()) return;
    model_.state = 3;
    model_.winButtonsShown = false;
    start();
}

void BingoTable::onTopUp(double amount) {
    if (model_.state != 0 || awaiting_) return;
    model_.isRefreshChips = true;
    if (isRefreshTaken_) {
        model_.refreshAmt += amount;
    } else {
        model_.refreshAmt = amount;
        model_.refreshShown = true;
        isRefreshTaken_ = true;
    }
}

void BingoTable::acceptTopUp() {
    model_.isRefreshChips = false;
    model_.refreshShown = false;
    model_.dBalance += model_.refreshAmt;
    if (replyBalancePending_) acceptedSinceReply_ += model_.refreshAmt;
    model_.refreshAmt = 0;
    isRefreshTaken_ = false;
}

bool BingoTable::mayOpenWindow() {
    return !refusesForTopUp();
}

int BingoTable::onReply(const BingoReply& reply) {
    awaiting_ = false;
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
    const int state = model_.state;
    if (state == 0) {
        winAmount_ += reply.jackpotWin;
        histResult_ = numbersText(reply.numbers);
    }
    if (winAmount_ < 1) model_.state = 0;
    return state;
}

void BingoTable::onUnreadableReply(std::optional<double> realchips) {
    if (realchips) model_.dBalance = *realchips;
}

void BingoTable::applyBalance(double realchips) {
    model_.dBalance = realchips + acceptedSinceReply_;
    acceptedSinceReply_ = 0;
    replyBalancePending_ = false;
}

void BingoTable::drawEnded(const BingoReply& reply) {
    model_.winLabels = reply.ticketWins;
    writeHistory();
    if (reply.jackpotWin >= 1) {
        model_.jackpotShown = true;
        model_.winButtonsShown = false;
        model_.ticketsEnabled = false;
    } else if (winAmount_ >= 1) {
        model_.winButtonsShown = true;
        model_.ticketsEnabled = false;
        model_.state = 10;
    } else {
        model_.winButtonsShown = false;
        model_.state = 0;
        reopen(model_.totalBet > model_.dBalance);
        events_.trySound();
    }
    model_.winLabel = formatPlain(winAmount_);
    model_.doubleLabel = formatPlain(reply.jackpotamt);
    applyBalance(reply.realchips);
}

void BingoTable::takeShown(const BingoReply& reply) {
    model_.winLabel = "0";
    applyBalance(reply.realchips);
    model_.doubleLabel = formatPlain(reply.jackpotamt);
    writeHistory();
    reopen(model_.totalBet > model_.dBalance);
    model_.winLabels = {};
    events_.winSound();
}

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
        reopen(model_.bisnewBet && model_.totalBet > model_.dBalance);
        events_.trySound();
    }
    model_.winLabel = formatPlain(winAmount_);
    applyBalance(reply.realchips);
    model_.doubleLabel = formatPlain(reply.jackpotamt);
    if (winAmount_ < 1) model_.winLabels = {};
}

void BingoTable::jackpotTakeShown(const BingoReply& reply) {
    applyBalance(reply.realchips);
    writeHistory();
    if (winAmount_ >= 1) {
        model_.ticketsEnabled = false;
        model_.winButtonsShown = true;
    } else {
        reopen(model_.totalBet > model_.dBalance);
        model_.winButtonsShown = false;
        model_.state = 0;
    }
    model_.winLabel = formatPlain(winAmount_);
    model_.winLabels = {};
    model_.doubleLabel = formatPlain(reply.jackpotamt);
    events_.winSound();
}

void BingoTable::reopen(bool keptExceedBalance) {
    model_.ticketsEnabled = true;
    if (keptExceedBalance) {
        balanceLess();
    } else {
        model_.startShown = true;
    }
}

void BingoTable::balanceLess() {
    model_.stakes = {};
    model_.totalBet = 0;
    model_.stakeLabels = {};
}

std::string BingoTable::ticketList() const {
    std::vector<std::string> tickets;
    for (int index = 0; index < kTickets; ++index) {
        const double stake = model_.stakes.at(at(index));
        if (stake > 0) tickets.push_back(std::to_string(index + 1) + "-" + formatPlain(stake));
    }
    return join(tickets, ",");
}

void BingoTable::writeHistory() {
    const std::string hand = model_.isgameover ? handid_ : "";
    std::vector<std::string> row;
    switch (prevstate_) {
        case 0:
            row = {std::to_string(++countNo_),
                   model_.isgameover ? handid_ : "Start",
                   histResult_,
                   ticketList(),
                   formatPlain(model_.totalBet),
                   formatPlain(winAmount_)};
            break;
        case 2: row = {"", hand, histResult_, action_, formatPlain(devtemp_), formatPlain(winAmount_)}; break;
        case 1: row = {"", hand, "", "Taken", "--", formatPlain(takeTemp_)}; break;
        case 3: row = {"", hand, "", "Jackpot", "--", formatPlain(takeTemp_)}; break;
        default: return;
    }
    if (prevstate_ == 0) action_ = "Start";
    if (prevstate_ == 1) action_ = "Taken";
    if (prevstate_ == 3) action_ = "Jackpot";
    model_.handidText = handid_;
    events_.historyRow(row);
}

}  // namespace casino::bingo_slot::bingo
