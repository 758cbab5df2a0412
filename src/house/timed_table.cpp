/*
 * Runs one shared round after another on the floor's clock, each going through Betting, Drawn and
 * Settled. update moves the phases on, advance draws a single outcome for the whole table and
 * settles each seat against it, and command takes stakes, time requests and requests for held wins
 * between those steps. A seat keeps its stakes and held win while its player is absent, and the
 * account's inPlay counts that money until it is settled or taken.
 */
#include "house/timed_table.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/time/clock.h"

namespace casino::house {
namespace {

constexpr std::size_t kPastResults = 15;

double totalOf(const std::vector<Stake>& stakes) {
    double total = 0;
    for (const Stake& stake : stakes) total += stake.amount;
    return total;
}

const char* flag(bool set) {
    return set ? "1" : "0";
}

}  // namespace

// The parameter game has been moved from by the time the body runs, so the draws must go through
// this->game. Each one adds a past result, which ends the loop at kPastResults.
TimedTable::TimedTable(std::string room, std::unique_ptr<Game> game, Floor& floor, const Schedule& schedule)
    : Table(std::move(room), std::move(game), floor), schedule_(schedule) {
    // The table has been running before the first player comes.
    while (pastResults_.size() < kPastResults) remember(this->game->draw(floor.random));
}

void TimedTable::join(Account& account) {
    // The seat must exist before joinState runs, which dereferences its search without a check. A
    // returning player gets the old seat back, with its stakes and held win.
    seatOf(account).present = true;
    Table::join(account);
}

ParamObject TimedTable::joinState(const Account& account) const {
    const Seat& seat = *std::ranges::find(seats_, &account, &Seat::account);
    ParamObject state = Table::joinState(account);
    state.put("resultToCome", flag(phase_ != Phase::Settled))
        .put("takebtnflag", flag(seat.heldWin > 0))
        .put("betssent", flag(!seat.stakes.empty()))
        .put("nextHandStart", millisecondsToNextHand())
        .put("timer", second())
        .put("pastresults", casino::join(pastResults_, "`"));
    if (schedule_.tellsLengths) {
        state.put("gametime", schedule_.bettingTime()).put("effectstime", schedule_.cycle - schedule_.bettingTime());
    }
    return state;
}

// Seats are matched by the account's address and keep that pointer, so an account must stay in
// place as long as its seat does.
TimedTable::Seat& TimedTable::seatOf(Account& account) {
    const auto seat = std::ranges::find(seats_, &account, &Seat::account);
    return seat != seats_.end() ? *seat : seats_.emplace_back(Seat{&account});
}

void TimedTable::command(Account& account, const std::string& cmd, const ParamObject& params) {
    // The game is asked first, so a command it answers never reaches the table's own handling. A
    // command that no branch knows is ignored.
    if (auto answer = game->answer(cmd, params)) {
        account.send(answer->cmd, std::move(answer->params));
    } else if (cmd == game->stakesCommand()) {
        stake(seatOf(account), params);
    } else if (cmd == "GET_TIME") {
        account.send("TIME", {{"game_name", room}, {"timer", second()}, {"nextHandStart", millisecondsToNextHand()}});
    } else if (cmd == "REQ_TAKE") {
        payHeldWin(seatOf(account));
    }
}

void TimedTable::stake(Seat& seat, const ParamObject& params) {
    Account& account = *seat.account;
    const auto refuse = [&](const char* comment) {
        account.send("INVALID_BET", {{"comment", comment}, {"realchips", formatPlain(account.balance)}});
    };
    // A client's clock knows whole seconds only, so its next round can begin up to a second before ours.
    const bool forNextRound = phase_ == Phase::Settled && second() == schedule_.cycle - 1;
    const auto submission = game->asBetSubmission(params);
    // In a 49-second cycle a submission at second 48 counts for the next round: the old stakes
    // were taken at settling, so the new ones wait in the seat. Other late submissions are refused
    // if they hold records and dropped without a reply if they do not.
    if (submission && phase_ != Phase::Betting && !forNextRound) {
        const ParamArray* records = submission->findArray("MDOS");
        if (records && !records->empty()) refuse("Request Arrived At Invalid Time");
    } else if (const auto stakes = submission ? takeStakes(account, *submission, seat.stakes) : std::nullopt) {
        // settleSeat takes the staked sum out of inPlay again, so both sides must count the same
        // stakes.
        account.inPlay += totalOf(*stakes);
        seat.stakes.add(*stakes);
    } else {
        refuse("Invalid Bet");
    }
}

void TimedTable::payHeldWin(Seat& seat) {
    Account& account = *seat.account;
    // Emptying the seat first means a repeated request pays zero. Held wins add up over rounds
    // while lastWin keeps the latest: wins of 20 and 30 pay 50, told with the second round's hand
    // and stake.
    const Money win = std::exchange(seat.heldWin, Money());
    const Settlement round = std::exchange(seat.lastWin, {});
    account.inPlay -= win;
    account.balance += win;
    account.send("TAKE", {{"game_name ", room},
                          {"realchips", account.balance.amount()},
                          {"winamt", win.amount()},
                          {"betssent", flag(!seat.stakes.empty())},
                          {"betamt", round.staked.amount()},
                          {"bonus", round.outcome.bonus},
                          {"lastresult", round.outcome.result},
                          {"handid", round.handId}});
}

bool TimedTable::owes(const Account& account) const {
    const auto seat = std::ranges::find(seats_, &account, &Seat::account);
    return seat != seats_.end() && (!seat->stakes.empty() || seat->heldWin > 0);
}

// One call may pass several phases, even whole rounds, if the clock has jumped; phaseEnd is read
// afresh after each step. The epsilon keeps a rounding error from delaying a phase to the next
// call.
void TimedTable::update() {
    while (floor.now - roundStart_ >= phaseEnd() - kTimeEpsilon) advance();
}

int TimedTable::phaseEnd() const {
    // Without an early result Betting and Drawn both end at resultAt, so one update draws and
    // settles.
    if (phase_ == Phase::Betting) return schedule_.earlyResultAt.value_or(schedule_.resultAt);
    return phase_ == Phase::Drawn ? schedule_.resultAt : schedule_.cycle;
}

void TimedTable::advance() {
    switch (phase_) {
        case Phase::Betting:
            phase_ = Phase::Drawn;
            outcome_ = game->draw(floor.random);
            if (!schedule_.earlyResultAt) break;
            for (const Seat& seat : seats_) {
                ParamObject early;
                game->describeEarly(outcome_, early);
                if (seat.present) seat.account->send("PMR", std::move(early));
            }
            break;
        case Phase::Drawn:
            phase_ = Phase::Settled;
            remember(outcome_);
            for (Seat& seat : seats_) {
                // An absent player's stakes are still settled, and a present player without stakes
                // still hears the result.
                if (seat.present || !seat.stakes.empty()) settleSeat(seat);
            }
            break;
        case Phase::Settled:
            phase_ = Phase::Betting;
            // Adding the cycle, not reading the clock, keeps rounds from drifting: an update at
            // 49.3 of 49 still starts the next round at 49.
            roundStart_ += schedule_.cycle;
            break;
    }
}

void TimedTable::settleSeat(Seat& seat) {
    Account& account = *seat.account;
    const Settlement settlement = settle(seat.stakes.take(), outcome_);
    account.inPlay -= settlement.staked;
    if (!schedule_.holdsWins) {
        account.balance += settlement.win;
    } else if (settlement.win > 0) {
        // A held win stays out of the balance. A stake of 10 that wins 36 takes 10 out of inPlay
        // and puts 36 in, until payHeldWin moves the 36 over.
        account.inPlay += settlement.win;
        seat.heldWin += settlement.win;
        seat.lastWin = settlement;
    }
    if (seat.present) sendResult(account, settlement);
}

void TimedTable::remember(const Outcome& outcome) {
    // Drops the oldest entry, so the list runs from oldest to newest.
    if (pastResults_.size() == kPastResults) pastResults_.erase(pastResults_.begin());
    pastResults_.push_back(game->pastResult(outcome));
}

int TimedTable::second() const {
    // The cast cuts fractions off, so the epsilon lets a time a hair short of 40 read as 40.
    return static_cast<int>(floor.now - roundStart_ + kTimeEpsilon);
}

std::string TimedTable::millisecondsToNextHand() const {
    // Rounded up, so that half a millisecond left is told as 1, not 0.
    return formatPlain(std::ceil((roundStart_ + schedule_.cycle - floor.now) * 1000));
}

}  // namespace casino::house
