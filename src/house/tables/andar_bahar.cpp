/*
 * Runs a two-sided card game by the clock, with each deal drawn before its betting opens. update
 * moves the table between two phases, betting and dealt, and everything else reads the phase from
 * dealt_ and the time from roundStart_. A stake leaves the balance in takeStakes, waits in the
 * player's Seat and in inPlay, and is settled by play when the deal is shown. The game class
 * judges stakes and payouts, while the table keeps the cards, the history and the seats.
 */
#include "house/tables/andar_bahar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

#include "games/cards/andar_bahar/rules/messages.h"
#include "games/cards/andar_bahar/rules/practice_returns.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/time/clock.h"

namespace casino::house {
namespace {

using cards::andar_bahar::PastResult;
using cards::andar_bahar::Side;

constexpr std::string_view kSuits = "CDHS";
constexpr std::string_view kRanks = "A23456789TJQK";
/// A deal flies one card every half second, and the win shows a moment after it.
constexpr double kSecondsPerCard = 0.5;
// Seconds. The wait is 56 - 40 = 16, which less these 3 leaves 13, so the check below holds for
// deals of up to 26 cards.
constexpr double kAfterDeal = 3;
/// The wait between rounds has room for the longest deal.
static_assert(cards::andar_bahar::kLongestDeal * kSecondsPerCard + kAfterDeal <=
              kAndarBaharTimed.cycle - kAndarBaharTimed.resultAt);
constexpr std::size_t kPastResults = 6;

/// The house card, then the cards in the order they are dealt: Bahar first, until one of the house card's rank.
struct Deal {
    std::string houseCard;
    std::vector<std::string> andar;
    std::vector<std::string> bahar;
    Side winner = Side::Bahar;

    std::size_t cards() const { return andar.size() + bahar.size(); }
};

// Shuffles the whole deck, takes the first card as the house card and deals the rest to alternate
// sides until a rank matches. A deal that reaches kLongestDeal without a match is dropped and the
// deck shuffled again, so what is returned fits the wait between rounds.
Deal drawDeal(Random& random) {
    std::vector<std::string> deck;
    for (const char suit : kSuits) {
        for (const char rank : kRanks) deck.push_back(std::string{suit, rank});
    }
    for (;;) {
        // Each place, from the last down, swaps with a random place at or below it; the + 1 lets a
        // card stay where it is.
        for (std::size_t i = deck.size() - 1; i > 0; --i) {
            std::swap(deck[i], deck[static_cast<std::size_t>(random.below(static_cast<int>(i) + 1))]);
        }
        Deal deal{.houseCard = deck[0]};
        for (std::size_t i = 1; i < deck.size() && deal.cards() < cards::andar_bahar::kLongestDeal; ++i) {
            // An even count so far means Bahar's turn: a match on the third card comes at count 2,
            // and Bahar wins with two cards to Andar's one.
            const Side side = deal.cards() % 2 == 0 ? Side::Bahar : Side::Andar;
            (side == Side::Bahar ? deal.bahar : deal.andar).push_back(deck[i]);
            // Card codes are suit then rank, so index 1 compares ranks.
            if (deck[i][1] == deal.houseCard[1]) {
                deal.winner = side;
                return deal;
            }
        }
    }
}

std::string sideText(Side side) {
    return side == Side::Andar ? "0" : "1";
}

class AndarBaharGame final : public Game {
public:
    std::string_view stakesCommand() const override { return "PLAY"; }

    std::optional<ParamObject> asBetSubmission(const ParamObject& params) const override {
        // Decoding only checks the message; takeStakes reads the stakes from the original
        // parameters.
        if (!cards::andar_bahar::decodePlay(params)) return std::nullopt;
        return params;
    }

    /// Andar and Bahar.
    std::size_t spots() const override { return 2; }

    bool accepts(std::span<const Stake> stakes) const override {
        double total = 0;
        for (const Stake& stake : stakes) {
            if (stake.type != 1 || (stake.position != "0" && stake.position != "1")) return false;
            // A side takes from the smallest chip: the board raises a side only by whole chips.
            if (stake.amount < cards::andar_bahar::kMinBet) return false;
            total += stake.amount;
        }
        // The maximum is for both sides together, and since takeStakes passes the merged round,
        // earlier submissions count towards it.
        return total <= cards::andar_bahar::kTableMaximum;
    }

    // Keeps the winner alone. The table calls drawDeal itself, because it has to show the cards.
    Outcome draw(Random& random) const override { return {sideText(drawDeal(random).winner)}; }

    // This is all that comes back to the player: the stake has already left the balance and is not
    // returned apart from it.
    double payout(const Stake& stake, const Outcome& outcome) const override {
        if (stake.position != outcome.result) return 0;
        return stake.amount * (outcome.result == sideText(Side::Andar) ? cards::andar_bahar::kAndarReturns
                                                                       : cards::andar_bahar::kBaharReturns);
    }

    void describe(const Settlement& settlement, ParamObject& result) const override {
        result.put("result", settlement.outcome.result);
    }
};

/// The table's own round: the deal is drawn when the round opens, so that its house card shows while bets are taken,
/// and the next round's is drawn with it for those who join between rounds.
class AndarBaharTable final : public Table {
public:
    AndarBaharTable(std::string room, std::unique_ptr<Game> game, Floor& floor)
        : Table(std::move(room), std::move(game), floor), deal_(drawDeal(floor.random)), next_(drawDeal(floor.random)) {
        // The table has been running before the first player comes.
        while (pastResults_.size() < kPastResults) {
            const Deal past = drawDeal(floor.random);
            pastResults_.push_back({past.winner, past.houseCard});
        }
    }

    void join(Account& account) override {
        // Creates the seat on a first visit. It must run before Table::join, whose call to
        // joinState looks the seat up without checking that it exists.
        seatOf(account).present = true;
        Table::join(account);
    }
    void leave(Account& account) override { seatOf(account).present = false; }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        if (cmd == "PLAY") return stake(seatOf(account), params);
        if (cmd == "GET_TIME") {
            account.send("TIME", {{"game_name", room},
                                  {"timer", second()},
                                  {"nextHandStart", static_cast<int>(millisecondsToNextHand())}});
        }
    }

    // Loops so that a late call passes through each phase it missed. If the clock jumps from 0 to
    // 60 in the first round, which began at -5, 65 seconds have gone: the deal is played, the next
    // round starts at 51, and the loop stops 9 seconds into it.
    void update() override {
        for (;;) {
            if (!dealt_ && floor.now - roundStart_ >= kAndarBaharTimed.resultAt - kTimeEpsilon) {
                dealt_ = true;
                play();
            } else if (dealt_ && floor.now - roundStart_ >= kAndarBaharTimed.cycle - kTimeEpsilon) {
                dealt_ = false;
                // Moves by a whole cycle, not to the present time, so late updates do not make the
                // rounds drift.
                roundStart_ += kAndarBaharTimed.cycle;
                // The deal already announced as the next one becomes the current one, which keeps
                // the house card players were shown.
                deal_ = std::exchange(next_, drawDeal(floor.random));
            } else {
                return;
            }
        }
    }

private:
    /// Stays when its player leaves: the stakes are still played.
    struct Seat {
        // The account's address identifies the player. Seats are never removed, so it must stay
        // valid while the seat is present or holds stakes.
        Account* account;
        bool present = false;
        RoundStakes stakes;
    };

    bool owes(const Account& account) const override {
        const auto seat = std::ranges::find(seats_, &account, &Seat::account);
        return seat != seats_.end() && !seat->stakes.empty();
    }

    ParamObject joinState(const Account& account) const override {
        const Seat& seat = *std::ranges::find(seats_, &account, &Seat::account);
        ParamObject state = Table::joinState(account);
        // While betting is open the hand to come is the current one, so both house card fields
        // name deal_; once it is dealt, the second moves on to next_.
        state.put("resultToCome", dealt_ ? "0" : "1")
            .put("betssent", seat.stakes.empty() ? "0" : "1")
            .put("nextHandStart", formatPlain(millisecondsToNextHand()))
            .put("timer", second())
            .put("pastresults", cards::andar_bahar::encodePastResults(pastResults_))
            .put("dealerCard", deal_.houseCard)
            .put("nextHandDealerCard", dealt_ ? next_.houseCard : deal_.houseCard);
        return state;
    }

    Seat& seatOf(Account& account) {
        const auto seat = std::ranges::find(seats_, &account, &Seat::account);
        return seat != seats_.end() ? *seat : seats_.emplace_back(Seat{&account});
    }

    void stake(Seat& seat, const ParamObject& params) {
        Account& account = *seat.account;
        const auto refuse = [&](const char* comment) {
            account.send("INVALID_BET", {{"comment", comment}, {"realchips", formatPlain(account.balance)}});
        };
        const auto submission = game->asBetSubmission(params);
        // After the deal nothing is charged. Stakes get a refusal, while a submission without any
        // is dropped in silence.
        if (submission && dealt_) {
            if (!submission->getArray("MDOS").empty()) refuse("Request Arrived At Invalid Time");
        } else if (const auto stakes = submission ? takeStakes(account, *submission, seat.stakes) : std::nullopt) {
            // takeStakes has already lowered the balance; the same sum is counted as in play until
            // settleSeat takes it out.
            for (const Stake& stake : *stakes) account.inPlay += stake.amount;
            seat.stakes.add(*stakes);
        } else {
            refuse("Invalid Bet");
        }
    }

    // Everyone present gets the cards in "PMR" before any seat is settled. deal_ must still be the
    // played deal here, since settleSeat sends its house card.
    void play() {
        const Outcome outcome{sideText(deal_.winner)};
        const ParamObject early{{"cardsForAndar", casino::join(deal_.andar, "|")},
                                {"cardsForBahar", casino::join(deal_.bahar, "|")}};
        for (Seat& seat : seats_) {
            if (seat.present) seat.account->send("PMR", early);
        }
        if (pastResults_.size() == kPastResults) pastResults_.erase(pastResults_.begin());
        pastResults_.push_back({deal_.winner, deal_.houseCard});
        for (Seat& seat : seats_) {
            // A player who has left is still settled if stakes remain; a present one without
            // stakes gets the result only.
            if (seat.present || !seat.stakes.empty()) settleSeat(seat, outcome);
        }
    }

    void settleSeat(Seat& seat, const Outcome& outcome) {
        Account& account = *seat.account;
        // take empties the seat, so the same stakes cannot be settled again and the next round
        // starts from nothing.
        const Settlement settlement = settle(seat.stakes.take(), outcome);
        account.inPlay -= settlement.staked;
        account.balance += settlement.win;
        if (!seat.present) return;
        const bool staked = settlement.handId != 0;
        // Hand number 0 marks a player who staked nothing and is sent "-1", which sets watching
        // apart from a loss, sent as a win of zero.
        account.send("MR", {{"comment", "0"},
                            {"winamount", staked ? formatPlain(settlement.win) : "-1"},
                            {"handid", std::to_string(settlement.handId)},
                            {"realchips", formatPlain(account.balance)},
                            {"result", outcome.result},
                            {"dealerCard", deal_.houseCard},
                            {"nextHandDealerCard", next_.houseCard},
                            {"nextHandStart", formatPlain(millisecondsToNextHand())}});
    }

    // The epsilon is added before the fraction is cut off, so a time a hair under 13 seconds still
    // reads as 13.
    int second() const { return static_cast<int>(floor.now - roundStart_ + kTimeEpsilon); }
    double millisecondsToNextHand() const {
        return std::ceil((roundStart_ + kAndarBaharTimed.cycle - floor.now) * 1000);
    }

    Deal deal_;
    Deal next_;
    // At time 0 the first round is thus 5 seconds old, with 35 of its 40 seconds of betting left.
    double roundStart_ = -kFirstRoundUnderWay;
    bool dealt_ = false;
    std::vector<PastResult> pastResults_;  ///< Oldest first.
    // A deque, since adding a seat at the end leaves references to the others valid.
    std::deque<Seat> seats_;
};

}  // namespace

TablePlan andarBaharTimer() {
    return {std::make_unique<AndarBaharGame>(), kAndarBaharTimed,
            [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<AndarBaharTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
