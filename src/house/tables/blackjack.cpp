/*
 * Plays rounds of blackjack for each account at the table, one request at a time. A round opens
 * with a deal, passes through insurance when the dealer shows an ace, then takes hits, stands,
 * doubles and splits hand by hand. It ends in finish, which plays out the dealer, pays the hands
 * and reports the settlement. The game class judges stakes and turns a result code into a payout,
 * while the table holds the cards and decides the results. Stakes charged during a round are also
 * added to the account's inPlay, and finish takes the same sum off again.
 */
#include "house/tables/blackjack.h"

#include <algorithm>
#include <map>

#include "games/cards/blackjack/rules/cards.h"
#include "games/cards/blackjack/rules/messages.h"
#include "games/cards/blackjack/rules/practice_returns.h"
#include "games/cards/blackjack/rules/running_total.h"
#include "games/cards/blackjack/rules/table.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using namespace cards::blackjack;

constexpr int kDecks = 6;
constexpr int kDealerStands = 17;

/// What a hand's result returns, its stake included.
double returnOf(BJResult result) {
    switch (result) {
        case BJResult::BLACKJACK: return kBlackjackReturns;
        case BJResult::WIN: return kWinReturns;
        case BJResult::PUSH: return kPushReturns;
        default: return 0;
    }
}

// Holds the limits and the returns only. The table deals its own cards and never calls draw here;
// it decides each hand's result and passes the code to payout.
class BlackjackGame final : public Game {
public:
    /// The two live spots.
    std::size_t spots() const override { return 2; }

    // Amounts are summed by spot before the limits are checked, so two stakes of 5 on one spot
    // count as 10. An empty list passes, which is why deal refuses empty bets itself.
    bool accepts(std::span<const Stake> stakes) const override {
        std::map<std::string, double> onSpot;
        for (const Stake& stake : stakes) onSpot[stake.position] += stake.amount;
        return std::ranges::all_of(onSpot, [](const auto& spot) {
            const bool live = spot.first == std::to_string(deck::kSpot1) || spot.first == std::to_string(deck::kSpot2);
            return live && spot.second >= kLimits.spotMinimum && spot.second <= kLimits.spotMaximum;
        });
    }
    /// One hand's result, as its code.
    Outcome draw(Random& random) const override { return {std::to_string(random.below(5)), 0}; }
    // The outcome is a result code as text. Text that is no number pays 0, and a number that names
    // no result counts as a loss, which returns 0 as well.
    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto result = parseInt(outcome.result);
        return result ? stake.amount * returnOf(resultOf(*result).value_or(BJResult::LOOSE)) : 0;
    }
    /// Blackjack settles with "FINAL", never with "MR".
    void describe(const Settlement&, ParamObject&) const override {}
};

// One hand of a round. Points are reckoned from the cards at each call, so there is no stored
// total to keep in step.
struct Hand {
    int position = 0;
    std::vector<std::string> cards;
    Money stake;
    // Stays at zero unless the player takes insurance and the balance covers it.
    Money insurance;
    bool insurancePending = false;
    // Set on both halves of a split. It bars a second split and keeps a two-card 21 from counting
    // as a natural.
    bool fromSplit = false;
    // The hand takes no more moves: it stood, doubled, reached 21 or more, was dealt a natural, or
    // met a dealer's natural under a ten.
    bool done = false;
    BJResult result = BJResult::UNKNOWN;
    Money win;

    int points() const { return handPoints(cards); }
    bool natural() const { return cards.size() == 2 && !fromSplit && points() == 21; }
    bool busted() const { return points() > 21; }
};

// What the table keeps for one account. It outlives the round: deal clears the hands and the
// dealer's cards, while the shoe is filled once and used again.
struct Seat {
    std::vector<std::string> shoe;
    std::size_t dealt = 0;  ///< of the shoe, this round
    std::vector<std::string> dealer;
    std::vector<Hand> hands;
    std::int64_t handId = 0;
    // True from an accepted deal until finish. A second deal is refused while it is set, and other
    // moves are ignored while it is not.
    bool running = false;
};

class BlackjackTable final : public Table {
public:
    using Table::Table;

    // A round still open from before is settled first, without a "FINAL", so that the account
    // joins with no stakes held by an old round.
    void join(Account& account) override {
        finish(account, false);
        Table::join(account);
    }
    void leave(Account& account) override { finish(account, false); }
    // Looks the seat up without creating one, so an account that never sent a command owes
    // nothing.
    bool owes(const Account& account) const override {
        const auto seat = seats_.find(&account);
        return seat != seats_.end() && seat->second.running;
    }

    void command(Account& account, const std::string& cmd, const ParamObject& params) override {
        // The table offers no surrender, whatever the moment.
        if (cmd == command::kSurrender) return refuse(account, cmd);
        // The first command of an account creates its seat here, idle and with an empty shoe.
        Seat& seat = seats_[&account];
        if (cmd == command::kDeal) return deal(account, seat, params);
        if (!seat.running) return;
        const auto position = params.findInt("betposition");
        // Asking for actions with no position is how the client ends the round. Hands that are not
        // done are settled on the cards they hold.
        if (cmd == command::kGetActions && position == deck::kNone) return finish(account, true);
        Hand* hand = position ? find(seat, *position) : nullptr;
        if (!hand) return refuse(account, cmd);
        if (cmd == command::kGetActions) {
            return account.send(reply::kActions, {{"validactions", encodeActions(actions(account, *hand))}});
        }
        // Handled ahead of the check below, which refuses moves while insurance is pending. A
        // request without "insured" counts as a no.
        if (cmd == command::kInsurance) return insure(account, seat, *hand, params.findBool("insured").value_or(false));
        // No hand moves before every hand has answered insurance and the dealer has looked for a natural.
        if (hand->done || std::ranges::any_of(seat.hands, &Hand::insurancePending)) return refuse(account, cmd);
        if (cmd == command::kHit) return hit(account, seat, *hand);
        if (cmd == command::kStand) {
            hand->done = true;
            return account.send(reply::kStand, {{"status", kStatusOk}, {"comment", ""}});
        }
        if (cmd == command::kDouble) return doubleDown(account, seat, *hand);
        if (cmd == command::kSplit) return split(account, seat, *hand);
    }

private:
    // The pointer goes into the seat's vector, so it holds only until a hand is added. Positions
    // must stay unique, since the first match is taken.
    static Hand* find(Seat& seat, int position) {
        const auto hand = std::ranges::find(seat.hands, position, &Hand::position);
        return hand == seat.hands.end() ? nullptr : &*hand;
    }

    static void refuse(const Account& account, const std::string& cmd) {
        account.send(cmd + "_RES", {{"status", 101}, {"comment", "Invalid Request"}});
    }

    /// Every round is dealt from the whole shoe again, so that the cards of one round tell nothing of the next: no
    /// way of staking by the cards seen gains on the best play of each hand.
    static void gatherShoe(Seat& seat) {
        if (seat.shoe.empty()) {
            const std::vector<std::string> deck = fullDeck();
            for (int i = 0; i < kDecks; ++i) seat.shoe.insert(seat.shoe.end(), deck.begin(), deck.end());
        }
        // Only the count goes back; the cards stay in the order the last round left them. That
        // does no harm, since drawCard picks at random among all cards not yet dealt.
        seat.dealt = 0;
    }

    /// A card at random from those of the shoe not yet dealt this round, which six decks never run out of.
    std::string drawCard(Seat& seat) const {
        // One step of a shuffle: a random card of the undealt part is swapped to its front, then
        // the count moves past it. With 3 of 312 cards dealt, left is 309, the pick falls on index
        // 3 to 311, and the card ends at index 3, out of reach for the rest of the round.
        const std::size_t left = seat.shoe.size() - seat.dealt;
        std::swap(seat.shoe.at(seat.dealt),
                  seat.shoe.at(seat.dealt + static_cast<std::size_t>(floor.random.below(static_cast<int>(left)))));
        return seat.shoe.at(seat.dealt++);
    }

    /// The next actions of a hand that is still to be played: a first hand may also double and split a pair once;
    /// nothing after a 21. The table offers no surrender, and its return is reckoned without one.
    static std::vector<BJAction> actions(const Account& account, const Hand& hand) {
        if (hand.done || hand.points() >= 21) return {};
        std::vector<BJAction> next{BJAction::HIT, BJAction::STAND};
        if (hand.cards.size() != 2) return next;
        // Doubling and splitting both cost a second stake equal to the first, so neither is
        // offered when the balance falls short.
        const bool covers = account.balance >= hand.stake;
        if (covers) next.push_back(BJAction::DOUBLEDOWN);
        if (covers && sameRank(hand.cards[0], hand.cards[1]) && !hand.fromSplit) next.push_back(BJAction::SPLIT);
        if (hand.insurancePending) next.push_back(BJAction::INSURANCE);
        return next;
    }

    // Only a natural or a bust is a result while the round is open. Wins, losses and pushes wait
    // for the dealer and are told by finish.
    HandDeal dealt(const Account& account, const Hand& hand) const {
        return {hand.position, hand.cards, actions(account, hand), std::to_string(hand.points()),
                hand.natural()  ? BJResult::BLACKJACK
                : hand.busted() ? BJResult::BURST
                                : BJResult::UNKNOWN};
    }

    void deal(Account& account, Seat& seat, const ParamObject& params) {
        const auto bets = decodeDeal(params);
        std::vector<Stake> stakes;
        Money total;
        for (const DealBet& bet : bets.value_or(std::vector<DealBet>{})) {
            stakes.push_back({0, std::to_string(bet.position), bet.amount});
            total += bet.amount;
        }
        // All checks come before any money moves or the seat changes, so a refused deal leaves a
        // running round as it was.
        if (seat.running || !bets || bets->empty() || total > account.balance || !takes(stakes)) {
            return account.send(reply::kDeal, {{"status", 101}, {"comment", "Invalid Bet"}});
        }
        // The stakes are charged and noted as in play together. Later stakes do the same, so that
        // finish can take off exactly what the round put in.
        charge(account, total);
        account.inPlay += total;
        seat.running = true;
        seat.handId = ++floor.lastHandId;
        seat.hands.clear();
        seat.dealer.clear();
        std::vector<DealBet> order = *bets;
        // Hands are dealt in order of position, whatever order the request listed them in.
        std::ranges::sort(order, {}, &DealBet::position);
        for (const DealBet& bet : order) seat.hands.push_back({.position = bet.position, .stake = bet.amount});
        gatherShoe(seat);
        // The dealer takes a card ahead of the hands in both passes, and the first of them is the
        // card shown.
        for (int round = 0; round < 2; ++round) {
            seat.dealer.push_back(drawCard(seat));
            for (Hand& hand : seat.hands) hand.cards.push_back(drawCard(seat));
        }
        const bool aceUp = isAce(seat.dealer[0]);
        const bool dealerNatural = handPoints(seat.dealer) == 21;
        bool insurance = false;
        for (Hand& hand : seat.hands) {
            hand.done = hand.natural();
            // With a ten up and a natural below it, the round is over before anyone plays.
            if (dealerNatural && !aceUp) hand.done = true;
            // A natural is done already, so it is never asked about insurance, and a table of
            // naturals alone goes straight to finish.
            hand.insurancePending = aceUp && !hand.done;
            insurance = insurance || hand.insurancePending;
        }
        ParamArray decks;
        for (const Hand& hand : seat.hands) decks.push_back(encodeHand(dealt(account, hand)));
        // The reply tells the dealer's first card and the points of that card alone. The second
        // card stays untold, even when it makes a natural under an ace.
        account.send(reply::kDeal, {{"status", kStatusOk},
                                    {"comment", ""},
                                    {"handid", std::to_string(seat.handId)},
                                    {"dealerCard", seat.dealer[0]},
                                    {"dealercardsum", std::to_string(handPoints(std::span(seat.dealer).first(1)))},
                                    {"decksdata", std::move(decks)},
                                    {"insurance", insurance}});
        // With nobody left to act, no further request is needed: "FINAL" follows the deal reply at
        // once.
        if (std::ranges::all_of(seat.hands, &Hand::done)) finish(account, true);
    }

    void insure(Account& account, Seat& seat, Hand& hand, bool insured) {
        if (!hand.insurancePending) return refuse(account, std::string(command::kInsurance));
        hand.insurancePending = false;
        // Half the stake, rounded down to the cent: a stake of 5.25 gives 2.62. If the balance
        // does not cover it, the answer counts as a no and the reply tells an amount of 0.
        const double amount = centsDown(hand.stake / 2);
        if (insured && amount <= account.balance) {
            hand.insurance = amount;
            charge(account, amount);
            account.inPlay += amount;
        }
        account.send(reply::kInsurance,
                     {{"status", kStatusOk}, {"comment", ""}, {"insuranceAmount", hand.insurance.amount()}});
        // The dealer's natural is revealed only once the last hand has answered. Then either the
        // round is settled or the client is told to play on.
        if (std::ranges::any_of(seat.hands, &Hand::insurancePending)) return;
        if (handPoints(seat.dealer) == 21) return finish(account, true);
        account.send(reply::kNoBlackjack, {});
    }

    void sendCard(Account& account, Hand& hand, std::string_view name, ParamObject extra = {}) {
        const HandDeal now = dealt(account, hand);
        ParamObject reply{{"status", kStatusOk},
                          {"comment", ""},
                          {"currentpos", hand.position},
                          {"card", hand.cards.back()},
                          {"cardssum", now.total},
                          {"result", static_cast<int>(now.result)},
                          {"validactions", encodeActions(now.actions)}};
        for (const ParamEntry& entry : extra.entries()) reply.put(entry.key, entry.value);
        account.send(name, std::move(reply));
    }

    void hit(Account& account, Seat& seat, Hand& hand) {
        hand.cards.push_back(drawCard(seat));
        // Set before the reply is built, so that a hand at 21 or over is sent with no next
        // actions.
        hand.done = hand.points() >= 21;
        sendCard(account, hand, reply::kHit);
    }

    void doubleDown(Account& account, Seat& seat, Hand& hand) {
        // Checked again here because a client can send the request without having been offered it.
        // Hands from a split may double too.
        if (hand.cards.size() != 2 || hand.stake > account.balance) return refuse(account, "DOUBLE");
        // The charge and inPlay must use the stake before it is doubled. A stake of 10 charges 10
        // more, then becomes 20, which is what finish pays on and takes off inPlay.
        charge(account, hand.stake);
        account.inPlay += hand.stake;
        hand.stake += hand.stake;
        hand.cards.push_back(drawCard(seat));
        hand.done = true;
        sendCard(
            account, hand, reply::kDouble,
            {{"decksdata", ParamArray{}}, {"betamount", hand.stake.amount()}, {"realchips", account.balance.amount()}});
    }

    void split(Account& account, Seat& seat, Hand& hand) {
        const bool live = hand.position == deck::kSpot1 || hand.position == deck::kSpot2;
        const bool pair = hand.cards.size() == 2 && sameRank(hand.cards[0], hand.cards[1]);
        if (!live || !pair || hand.fromSplit || hand.stake > account.balance) return refuse(account, "SPLIT");
        charge(account, hand.stake);
        account.inPlay += hand.stake;
        // The second half takes the next position, so that number must not be another hand's.
        // Insurance, if taken, stays with the first half.
        Hand second{.position = hand.position + 1, .cards = {hand.cards[1]}, .stake = hand.stake, .fromSplit = true};
        hand.cards.pop_back();
        hand.fromSplit = true;
        hand.cards.push_back(drawCard(seat));
        second.cards.push_back(drawCard(seat));
        hand.done = hand.points() >= 21;
        second.done = second.points() >= 21;
        // Adding a hand can move the vector's storage and leave the reference to the first hand
        // dangling, so its position is copied before and the hand is looked up again after.
        const int position = hand.position;
        seat.hands.push_back(std::move(second));
        Hand& first = *find(seat, position);
        account.send(reply::kSplit, {{"status", kStatusOk},
                                     {"comment", ""},
                                     {"realchips", account.balance.amount()},
                                     {"betamount", first.stake.amount()},
                                     {"decksdata", ParamArray{encodeHand(dealt(account, first)),
                                                              encodeHand(dealt(account, seat.hands.back()))}}});
    }

    // The order of the checks matters. A bust loses even if the dealer busts too, and a natural is
    // judged before points are compared, so both come out right when the dealer has not drawn.
    // Against a dealer's 19, a hand of 18 loses, 19 pushes and 20 wins.
    static BJResult settle(Hand& hand, const std::vector<std::string>& dealer) {
        const int dealerPoints = handPoints(dealer);
        const bool dealerNatural = dealer.size() == 2 && dealerPoints == 21;
        if (hand.busted()) return BJResult::BURST;
        if (hand.natural()) return dealerNatural ? BJResult::PUSH : BJResult::BLACKJACK;
        if (dealerNatural || (dealerPoints <= 21 && dealerPoints > hand.points())) return BJResult::LOOSE;
        if (dealerPoints > 21 || hand.points() > dealerPoints) return BJResult::WIN;
        return BJResult::PUSH;
    }

    /// The dealer draws to 17 unless no hand is left to beat, every hand is paid, and "FINAL" goes out.
    void finish(Account& account, bool answers) {
        Seat& seat = seats_[&account];
        // Makes a second call harmless: join and leave can call this at any time, and a round is
        // paid once.
        if (!seat.running) return;
        seat.running = false;
        // Busts and naturals are settled whatever the dealer draws. If the only hand has gone bust
        // against a dealer's 12, the dealer stays on 12.
        const bool anyLive =
            std::ranges::any_of(seat.hands, [](const Hand& hand) { return !hand.busted() && !hand.natural(); });
        while (anyLive && handPoints(seat.dealer) < kDealerStands) seat.dealer.push_back(drawCard(seat));
        const bool dealerNatural = seat.dealer.size() == 2 && handPoints(seat.dealer) == 21;
        Settlement settlement{.handId = seat.handId};
        ParamArray results;
        for (Hand& hand : seat.hands) {
            hand.result = settle(hand, seat.dealer);
            double win = game->payout({0, "", hand.stake}, {std::to_string(static_cast<int>(hand.result))});
            // Insurance pays only against a natural. Otherwise it is lost, since it still counts
            // in the amount staked.
            if (dealerNatural) win += hand.insurance * kInsuranceReturns;
            // Rounded down hand by hand, so the total paid equals the sum of the amounts told for
            // each hand.
            hand.win = centsDown(win);
            settlement.stakes.push_back({0, std::to_string(hand.position), hand.stake + hand.insurance});
            settlement.staked += hand.stake + hand.insurance;
            settlement.win += hand.win;
            results.push_back(ParamObject{{"deckposition", hand.position},
                                          {"winamount", hand.win.amount()},
                                          {"result", static_cast<int>(hand.result)}});
        }
        account.balance += settlement.win;
        // Only what this hand put in play: the stakes that wait at another table stay in play.
        account.inPlay -= settlement.staked;
        // The settlement goes out even when the client gets no answer, as on leaving or joining
        // again.
        floor.settled.emit(room, settlement);
        if (!answers) return;
        const int dealerPoints = handPoints(seat.dealer);
        const BJResult dealerResult = dealerNatural       ? BJResult::BLACKJACK
                                      : dealerPoints > 21 ? BJResult::BURST
                                                          : BJResult::UNKNOWN;
        account.send(reply::kFinal, {{"realchips", account.balance.amount()},
                                     {"dealerCards", ParamArray(seat.dealer.begin(), seat.dealer.end())},
                                     {"dealercardsum", std::to_string(dealerPoints)},
                                     {"dealerresult", static_cast<int>(dealerResult)},
                                     {"finalbetposinfo", std::move(results)}});
    }

    // Keyed by the account's address, so a seat belongs to that very object and not to a name or
    // number.
    std::map<const Account*, Seat> seats_;
};

}  // namespace

// The table differs from the plain one in its requests, so the plan brings a factory that hands
// the game over to a BlackjackTable.
TablePlan blackjack() {
    return {.game = std::make_unique<BlackjackGame>(),
            .ownTable = [](std::string room, std::unique_ptr<Game> game, Floor& floor) -> std::unique_ptr<Table> {
                return std::make_unique<BlackjackTable>(std::move(room), std::move(game), floor);
            }};
}

}  // namespace casino::house
