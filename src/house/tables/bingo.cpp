/*
 * Runs a ticket game whose draws come on request and whose wins can wait between requests. The
 * state in an "MD" message picks the step: draw, take, double up or take the jackpot. A draw
 * charges the balance, and its win either goes straight back or is held in the player's Seat and
 * in inPlay until a later step pays or loses it. Held money blocks the next draw. Replies are
 * built from the seat and balance after they change, so the order within each step matters.
 */
#include "house/tables/bingo.h"

#include <map>

#include "games/bingo_slot/bingo/rules/messages.h"
#include "games/bingo_slot/bingo/rules/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

namespace bg = bingo_slot::bingo;

/// A draw, as the books write it: "1-7-0-17-24", and "B" after it when it was a bonus draw.
struct Draw {
    bg::DrawnNumbers numbers{};
    bool bonus = false;
};

// Reads an outcome's text back into numbers, so that payout needs only the Outcome. Parts that are
// missing or unreadable become 0, the mark of a column without a number.
Draw drawOf(const Outcome& outcome) {
    Draw draw;
    const std::vector<std::string> parts = split(outcome.result, '-');
    for (std::size_t i = 0; i < draw.numbers.size() && i < parts.size(); ++i) {
        draw.numbers.at(i) = parseInt(parts[i]).value_or(0);
    }
    draw.bonus = outcome.bonus == 1;
    return draw;
}

/// The draw and each ticket's pay; the waiting win, the double-up and the jackpot are the table's.
class BingoGame final : public Game {
public:
    std::size_t spots() const override { return bg::kTickets; }

    bool accepts(std::span<const Stake> stakes) const override {
        double total = 0;
        for (const Stake& stake : stakes) {
            const auto ticket = parseInt(stake.position);
            if (!ticket || *ticket < 0 || *ticket >= bg::kTickets || stake.amount < bg::kHouseTicketMinimum) {
                return false;
            }
            total += stake.amount;
        }
        // Having no stakes is refused here, which is what stops drawRound from drawing for an
        // empty request.
        return !stakes.empty() && total <= bg::kHouseTotalMaximum;
    }

    Outcome draw(Random& random) const override {
        bg::DrawnNumbers numbers{};
        for (int column = 0; column < bg::kColumns; ++column) {
            const bg::ColumnRange range = bg::kColumnRanges.at(static_cast<std::size_t>(column));
            const bool none = random.below(bg::kNoNumberOneIn) == 0;
            // Both ends of the range can come up: for a column of 6 to 10, below(5) gives 0 to 4,
            // and adding 6 gives 6 to 10.
            numbers.at(static_cast<std::size_t>(column)) =
                none ? 0 : range.first + random.below(range.last - range.first + 1);
        }
        return {bg::numbersText(numbers), random.below(bg::kBonusOneIn) == 0 ? 1 : 0};
    }

    double payout(const Stake& stake, const Outcome& outcome) const override {
        double returns = 0;
        for (const bg::WinningLine& line :
             bg::winningLines(parseInt(stake.position).value_or(0), drawOf(outcome).numbers)) {
            // Lines add up: a stake of 2 on a ticket with lines returning 3 and 5 pays 16.
            returns += line.returns;
        }
        return stake.amount * returns;
    }

    void describe(const Settlement&, ParamObject&) const override {}
};

/// A player's round between its draw and the last of its wins.
struct Seat {
    int stars = 0;
    Money pot;      ///< the jackpot the lit stars hold: what their bonus draws put in
    Money win;      ///< waits for Take or Big/Small
    Money jackpot;  ///< waits for Take Jackpot
    std::int64_t handId = 0;
};

class BingoTable final : public Table {
public:
    using Table::Table;

    void leave(Account& account) override {
        // A win walked away from is taken.
        Seat& seat = seats_[&account];
        // A player without a seat gets an empty one above, and payOut ignores its zero. The
        // amounts are cleared only after they are paid.
        payOut(account, seat.win + seat.jackpot);
        // Without a waiting jackpot the stars and the pot stay as they are, and are there when the
        // player comes back.
        if (seat.jackpot > 0) putOutStars(seat);
        seat.win = seat.jackpot = 0;
    }

    bool owes(const Account& account) const override {
        const auto seat = seats_.find(&account);
        return seat != seats_.end() && (seat->second.win > 0 || seat->second.jackpot > 0);
    }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd != "MD") return;
        const auto request = bg::decodeRequest(params);
        Seat& seat = seats_[&account];
        // A message that cannot be decoded has no state to echo, so it is refused as a draw.
        if (!request) return refuse(account, seat, 0);
        switch (request->state) {
            case 0: return drawRound(account, seat, *request);
            case 1: return take(account, seat);
            case 2: return doubleUp(account, seat, request->bettype);
            case 3: return takeJackpot(account, seat);
            default: return refuse(account, seat, request->state);
        }
    }

private:
    void drawRound(Account& account, Seat& seat, const bg::BingoRequest& request) {
        std::vector<Stake> stakes;
        Money total;
        for (const auto& [ticket, amount] : request.stakes) {
            stakes.push_back({0, std::to_string(ticket), amount});
            total += amount;
        }
        // Every check comes before the charge, so a refusal changes nothing. A waiting win must be
        // dealt with first because hold overwrites the seat's amounts.
        if (seat.win > 0 || seat.jackpot > 0 || total > account.balance || !takes(stakes)) {
            return refuse(account, seat, 0);
        }
        charge(account, total);
        const Outcome outcome = game->draw(floor.random);
        const Draw draw = drawOf(outcome);
        std::array<Money, bg::kTickets> wins{};
        std::vector<std::string> groups;
        Money lineWin;
        for (const Stake& stake : stakes) {
            const int ticket = parseInt(stake.position).value_or(0);
            // Rounded down ticket by ticket, so that the amounts shown for the tickets add up to
            // the line win.
            wins.at(static_cast<std::size_t>(ticket)) = centsDown(game->payout(stake, outcome));
            lineWin += wins.at(static_cast<std::size_t>(ticket));
            for (const bg::WinningLine& line : bg::winningLines(ticket, draw.numbers)) {
                for (const std::vector<int>& cells : litFields(line.cells)) {
                    std::vector<std::string> names;
                    for (const int cell : cells) names.push_back(std::to_string(cell));
                    groups.push_back(std::to_string(ticket) + ":" + casino::join(names, "'"));
                }
            }
        }
        // The star count stops at kStars, but the pot grows with each bonus draw, whatever the
        // count.
        if (draw.bonus) {
            seat.stars = std::min(bg::kStars, seat.stars + 1);
            seat.pot += total * bg::kJackpotPerBonusStake;
        }
        seat.handId = ++floor.lastHandId;
        // A jackpot needs a bonus draw and a line win together, however many stars are lit. The
        // pot already includes this draw's own share.
        const Money jackpot = draw.bonus && lineWin > 0 ? seat.pot : Money();
        // Built by hand instead of through settle, since the jackpot is no part of the game's
        // payout.
        Settlement settlement{outcome, stakes, total, lineWin + jackpot, seat.handId};
        floor.settled.emit(room, settlement);
        // Must come before base below: it may pay at once and put out the stars, and the reply
        // reports the balance, stars and pot that result.
        hold(account, seat, lineWin, jackpot);

        std::vector<std::string> ticketWins;
        for (int ticket = 0; ticket < bg::kTickets; ++ticket) {
            // Tickets are numbered from 1 here, but from 0 in the "winon" groups above.
            ticketWins.push_back(std::to_string(ticket + 1) + ":" +
                                 formatPlain(wins.at(static_cast<std::size_t>(ticket))));
        }
        ParamObject reply = base(account, seat, 0, lineWin);
        for (int column = 0; column < bg::kColumns; ++column) {
            reply.put("result" + std::to_string(column + 1), draw.numbers.at(static_cast<std::size_t>(column)));
        }
        reply.put("bonusimage", draw.bonus)
            .put("winontickets", casino::join(ticketWins, "'"))
            .put("winon", casino::join(groups, "`"))
            .put("jackpotwinamount", jackpot.amount());
        account.send("MR", std::move(reply));
    }

    /// A full line is told as its first four cells and its last three, since a field of five lights nothing.
    static std::vector<std::vector<int>> litFields(const std::vector<int>& cells) {
        if (cells.size() != 5) return {cells};
        // The two parts overlap in the middle: cells 5 to 9 would be told as 5, 6, 7, 8 and 7, 8,
        // 9.
        return {{cells.begin(), cells.begin() + 4}, {cells.begin() + 2, cells.end()}};
    }

    /// A win of less than 1 is paid at once; a greater one waits.
    void hold(Account& account, Seat& seat, Money win, Money jackpot) {
        // The sum decides: a line win of 0.60 with a jackpot of 0.50 makes 1.10 and waits. Below 1
        // nothing enters inPlay, so payOut is told not to take it out, and the seat's amounts stay
        // zero.
        if (win + jackpot < 1) {
            payOut(account, win + jackpot, false);
            if (jackpot > 0) putOutStars(seat);
            return;
        }
        seat.win = win;
        seat.jackpot = jackpot;
        account.inPlay += win + jackpot;
    }

    void take(Account& account, Seat& seat) {
        if (seat.win + seat.jackpot <= 0) return refuse(account, seat, 1);
        payOut(account, seat.win + seat.jackpot);
        if (seat.jackpot > 0) putOutStars(seat);
        seat.win = seat.jackpot = 0;
        account.send("MR", base(account, seat, 1, 0));
    }

    void doubleUp(Account& account, Seat& seat, int bettype) {
        const auto guess = bg::readGuess(bettype);
        // A waiting jackpot has to be taken first, so that only the line win is ever at risk.
        if (!guess || seat.win < 1 || seat.jackpot > 0) return refuse(account, seat, 2);
        const CardCode card = allFaces().at(static_cast<std::size_t>(floor.random.below(52)));
        if (bg::guessWins(*guess, card.rank())) {
            const Money raised = centsDown(seat.win * bg::kDoubleUpReturns);
            // Only the gain is added, as the old win is already in play: raising 3 to 6 adds 3.
            account.inPlay += raised - seat.win;
            seat.win = raised;
        } else {
            // The held win is lost whole. The balance does not change, since the win had not yet
            // reached it.
            account.inPlay -= seat.win;
            seat.win = 0;
        }
        ParamObject reply = base(account, seat, 2, seat.win);
        reply.put("doubleupcard", card.text(TenAs::T, CodeOrder::RankFirst)).put("jackpotwinamount", 0.0);
        account.send("MR", std::move(reply));
    }

    void takeJackpot(Account& account, Seat& seat) {
        if (seat.jackpot <= 0) return refuse(account, seat, 3);
        payOut(account, seat.jackpot);
        seat.jackpot = 0;
        putOutStars(seat);
        // Copied before the seat is cleared, because the reply below still tests it.
        const double win = seat.win;
        // A remainder under 1 could not be doubled, so it is paid along with the jackpot: with 5
        // and 0.40 waiting, 5.40 reaches the balance and the reply gives a win of 0. From 1
        // upwards it stays for Take or Big/Small.
        if (win < 1) {
            payOut(account, win);
            seat.win = 0;
        }
        account.send("MR", base(account, seat, 3, win < 1 ? 0 : win));
    }

    /// However a jackpot is paid (Take Jackpot, Take, or leaving), its stars go out with it.
    static void putOutStars(Seat& seat) {
        seat.stars = 0;
        seat.pot = 0;
    }

    /// Into the balance; out of what is in play unless it never went there.
    static void payOut(Account& account, double amount, bool held = true) {
        if (amount <= 0) return;
        account.balance += amount;
        if (held) account.inPlay -= amount;
    }

    // The fields common to all replies. "gameover" is true once neither a win nor a jackpot waits,
    // so callers update the seat before calling this.
    ParamObject base(const Account& account, const Seat& seat, int prevstate, double win) const {
        return {{"prevstate", prevstate},
                {"jackpot", seat.stars},
                {"gameover", seat.win + seat.jackpot <= 0},
                {"winamount", win},
                {"jackpotamt", seat.pot.amount()},
                {"realchips", account.balance.amount()},
                {"oncorners", "0"},
                {"handid", std::to_string(seat.handId)}};
    }

    /// A request the table cannot take: nothing is staked, drawn, paid or lit, and the balance stands.
    void refuse(const Account& account, const Seat& seat, int state) const {
        // The waiting win is repeated, and "gameover" still follows the seat, so a refusal does
        // not end a win that is held.
        ParamObject reply = base(account, seat, state, seat.win);
        reply.put("comment", "Invalid Bet");
        for (int column = 1; column <= bg::kColumns; ++column) reply.put("result" + std::to_string(column), 0);
        reply.put("bonusimage", false)
            .put("winontickets", "1:0'2:0'3:0'4:0'5:0'6:0")
            .put("winon", "")
            .put("jackpotwinamount", 0.0)
            .put("doubleupcard", "AS");
        account.send("MR", std::move(reply));
    }

    // Keyed by the account's address. Entries are not erased, which is how stars last from one
    // visit to the next.
    std::map<const Account*, Seat> seats_;
};

}  // namespace

TablePlan bingo() {
    // There is no schedule, because rounds start when a player asks for one.
    return {.game = std::make_unique<BingoGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<BingoTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
