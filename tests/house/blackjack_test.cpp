// The practice house's blackjack, played by the table's own rules: every reply reads and comes in turn, and the
// balance that the table shows agrees with the house's after every round.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "games/cards/blackjack/rules/cards.h"
#include "games/cards/blackjack/rules/table.h"
#include "house/tables/blackjack.h"

namespace casino::house {
namespace {

using namespace cards::blackjack;

class BlackjackHouse : public testing::Test {
protected:
    BlackjackHouse() : table(makeTable("Blackjack", blackjack(), floor)) {
        account.balance = 10000;
        account.line = [this](const ParamObject& message) {
            replies.push_back({message.getString("cmd"), message.getObject("params")});
        };
        table->join(account);
        replies.clear();
    }

    void send(const Request& request) {
        sent.push_back(std::string(request.cmd));
        table->command(account, std::string(request.cmd), request.params);
    }

    /// Answers what the table asks, as a player who stands on 17, doubles on 11, splits pairs and always insures.
    void play(Step step) {
        for (int guard = 0; guard < 100; ++guard) {
            if (step.send) send(*step.send);
            switch (step.show) {
                case Step::Show::Deal: step = seat.dealShown(); continue;
                case Step::Show::Card:
                case Step::Show::Split: step = seat.cardShown(); continue;
                case Step::Show::Dealer: return;
                case Step::Show::Insurance: send(seat.insure(true)); break;
                case Step::Show::Buttons: send(decide()); break;
                default: break;
            }
            ASSERT_FALSE(replies.empty()) << "the house said nothing after " << sent.back();
            const auto [cmd, params] = replies.front();
            replies.erase(replies.begin());
            const auto reply = readReply(cmd, params);
            ASSERT_TRUE(reply) << cmd;
            step = seat.apply(*reply);
            ASSERT_EQ(seat.dropped(), "") << cmd;
        }
        FAIL() << "the round did not end";
    }

    Request decide() {
        const HandRecord& hand = seat.hand(seat.currentTurn());
        const int points = handPoints(hand.cards);
        const auto offered = [&](BJAction action) { return hand.has(action); };
        offeredSurrender += offered(BJAction::SURRENDER) ? 1 : 0;
        BJAction action = points >= 17 ? BJAction::STAND : BJAction::HIT;
        if (points == 11 && offered(BJAction::DOUBLEDOWN)) action = BJAction::DOUBLEDOWN;
        if (hand.cards.size() == 2 && hand.cards[0].substr(1) == hand.cards[1].substr(1) && offered(BJAction::SPLIT)) {
            action = BJAction::SPLIT;
        }
        Request request;
        if (seat.act(action, request)) seat.act(BJAction::STAND, request);
        ++played[action];
        return request;
    }

    Floor floor{Random(11)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<std::pair<std::string, ParamObject>> replies;
    std::vector<std::string> sent;
    BlackjackTable seat{10000};
    std::map<BJAction, int> played;
    int offeredSurrender = 0;
};

TEST_F(BlackjackHouse, PlaysRoundAfterRoundAndTheTableAgreesWithTheHousesBalance) {
    // Stakes that wait for a round at another table stay in play through every hand here.
    constexpr double kWaitingElsewhere = 500;
    account.inPlay = kWaitingElsewhere;
    double paidOut = 0;
    Handle books =
        floor.settled.connect([&](const std::string&, const Settlement& settled) { paidOut += settled.win; });
    for (int round = 0; round < 300; ++round) {
        seat.place(deck::kSpot1, 20);
        if (round % 2) seat.place(deck::kSpot2, 10);
        Request deal;
        ASSERT_EQ(seat.deal(deal), std::nullopt);
        send(deal);
        ASSERT_FALSE(replies.empty());
        const auto [cmd, params] = replies.front();
        replies.erase(replies.begin());
        play(seat.apply(*readReply(cmd, params)));
        if (HasFatalFailure()) return;
        EXPECT_TRUE(replies.empty()) << replies.front().first;
        seat.dealerShown();
        EXPECT_EQ(seat.balance(), account.balance) << "round " << round;
        EXPECT_NEAR(account.inPlay, kWaitingElsewhere, 1e-6) << "round " << round;
        seat.finishRound();
        seat.rebet();
        while (!seat.betsPlaced().empty()) seat.removeLatest();
    }
    EXPECT_GT(paidOut, 0);
    for (const BJAction action : {BJAction::HIT, BJAction::STAND, BJAction::DOUBLEDOWN, BJAction::SPLIT}) {
        EXPECT_GT(played[action], 0) << static_cast<int>(action);
    }
    EXPECT_EQ(offeredSurrender, 0) << "hands offered a surrender";
    EXPECT_GT(std::ranges::count(sent, "INSURANCE"), 0);
}

TEST(BlackjackPays, ANaturalSixToFiveAWinEvenMoneyAndAPushTheStake) {
    const TablePlan plan = blackjack();
    const auto returns = [&](BJResult result) {
        return plan.game->payout({0, "3", 10}, {std::to_string(static_cast<int>(result))});
    };
    EXPECT_EQ(returns(BJResult::BLACKJACK), 22);
    EXPECT_EQ(returns(BJResult::WIN), 20);
    EXPECT_EQ(returns(BJResult::PUSH), 10);
    EXPECT_EQ(returns(BJResult::LOOSE), 0);
    EXPECT_EQ(returns(BJResult::BURST), 0);
}

TEST_F(BlackjackHouse, RefusesStakesOffTheLiveSpotsOrBeyondTheLimitsAndActionsOutOfTurn) {
    for (const ParamObject& bets :
         {encodeDeal(std::vector<DealBet>{{6, 20}}), encodeDeal(std::vector<DealBet>{{3, 5}}),
          encodeDeal(std::vector<DealBet>{{3, 10001}}), encodeDeal(std::vector<DealBet>{{3, 20000}, {9, 10}})}) {
        table->command(account, "DEAL", bets);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies.back().second.getInt("status"), 101);
        replies.clear();
    }
    EXPECT_EQ(account.balance, 10000);
    table->command(account, "HIT", encodePosition(3));
    EXPECT_TRUE(replies.empty());
}

/// Whether every number in the message is a whole number of cents, as it is written on the wire.
bool inWholeCents(const ParamValue& value) {
    if (const auto* object = value.as<ParamObject>()) {
        return std::ranges::all_of(object->entries(),
                                   [](const ParamEntry& entry) { return inWholeCents(entry.value); });
    }
    if (const auto* array = value.as<ParamArray>()) return std::ranges::all_of(*array, inWholeCents);
    const auto* number = value.as<double>();
    return !number || std::round(*number * 100) / 100 == *number;
}

/// Stakes, insurance and pays of odd cents, in any order, leave nothing in play but what is: not a hair above or below
/// it, which would read a balance of exactly 10.00 as one below 10.
TEST_F(BlackjackHouse, KeepsEverySumInWholeCentsThroughInsuredHandsOfOddCents) {
    account.balance = 9876.54;
    int insuredRounds = 0;
    for (int round = 0; round < 2000 && insuredRounds < 30; ++round) {
        replies.clear();
        table->command(account, "DEAL", encodeDeal(std::vector<DealBet>{{3, 10.00}, {9, 11.12}}));
        const ParamObject deal = replies.front().second;
        ASSERT_EQ(deal.getInt("status"), kStatusOk);
        if (deal.getBool("insurance")) {
            ++insuredRounds;
            for (const int spot : {3, 9}) table->command(account, "INSURANCE", encodeInsurance(spot, true));
        }
        for (const int spot : {3, 9}) table->command(account, "STAND", encodePosition(spot));
        table->command(account, "GETACTIONS", encodePosition(deck::kNone));
        for (const auto& [cmd, params] : replies) EXPECT_TRUE(inWholeCents(params)) << cmd << " " << toJson(params);
        ASSERT_EQ(account.inPlay.amount(), 0.0) << "round " << round;
        ASSERT_EQ(std::round(account.balance * 100) / 100, account.balance);
    }
    EXPECT_EQ(insuredRounds, 30);
}

/// The table offers no surrender, and its return is reckoned without one: it refuses one at every moment of a round,
/// the moments a hostile player picks among them (an ace up, one hand's insurance declined and the other's not yet
/// asked), and a hand that asked goes on as if it had not.
TEST_F(BlackjackHouse, RefusesASurrenderAtEveryMomentAndTheRoundPlaysOnAsIfNoneWasAsked) {
    const auto reply = [&](std::string_view cmd) {
        const auto found = std::ranges::find(replies, std::string(cmd), &decltype(replies)::value_type::first);
        return found == replies.end() ? nullptr : &found->second;
    };
    const auto surrender = [&](int position) {
        table->command(account, "SURRENDER", encodePosition(position));
        ASSERT_FALSE(replies.empty());
        EXPECT_EQ(replies.back().first, "SURRENDER_RES") << "spot " << position;
        EXPECT_EQ(replies.back().second.getInt("status"), 101) << "spot " << position;
    };
    surrender(3);  // before any deal
    int aceRounds = 0;
    for (int round = 0; round < 400 && aceRounds < 20; ++round) {
        const double before = account.balance;
        replies.clear();
        table->command(account, "DEAL", encodeDeal(std::vector<DealBet>{{3, 10}, {9, 10}}));
        ASSERT_EQ(reply("DEAL_RES")->getInt("status"), kStatusOk);
        const ParamObject deal = *reply("DEAL_RES");
        if (isAce(deal.getString("dealerCard")) && deal.getBool("insurance")) {
            ++aceRounds;
            table->command(account, "INSURANCE", encodeInsurance(3, false));
            surrender(3);
            table->command(account, "INSURANCE", encodeInsurance(9, false));
        }
        surrender(3);
        surrender(9);
        if (!reply("FINAL")) table->command(account, "GETACTIONS", encodePosition(deck::kNone));
        ASSERT_TRUE(reply("FINAL"));
        // Each hand has won, lost or pushed: none came back at half its stake.
        double paid = 0;
        for (const ParamValue& hand : reply("FINAL")->getArray("finalbetposinfo")) {
            const double win = hand.object().getDouble("winamount");
            EXPECT_TRUE(win == 0 || win == 10 || win == 20 || win == 22) << win;
            paid += win;
        }
        EXPECT_EQ(account.balance, before - 20 + paid);
    }
    EXPECT_EQ(aceRounds, 20);
}

/// With an ace up no hand moves until every hand has answered insurance and the dealer has looked: a hand that has
/// answered may not hit, stand, double or split while the other's insurance is open, and nothing is charged for it.
TEST_F(BlackjackHouse, LetsNoHandMoveWhileAnotherHandsInsuranceIsOpen) {
    const std::vector<std::string_view> moves{command::kHit, command::kStand, command::kDouble, command::kSplit};
    std::map<std::string_view, int> tried;
    account.balance = 1000000;
    for (int round = 0; round < 5000 && tried.size() < moves.size(); ++round) {
        replies.clear();
        table->command(account, "DEAL", encodeDeal(std::vector<DealBet>{{3, 10}, {9, 10}}));
        const ParamObject deal = replies.front().second;
        ASSERT_EQ(deal.getInt("status"), kStatusOk);
        const auto dealt = readReply("DEAL_RES", deal);
        ASSERT_TRUE(dealt && std::holds_alternative<DealReply>(*dealt));
        const std::vector<HandDeal>& hands = std::get<DealReply>(*dealt).hands;
        const auto asked = [](const HandDeal& hand) { return std::ranges::count(hand.actions, BJAction::INSURANCE); };
        if (std::ranges::all_of(hands, asked)) {
            const std::vector<std::string>& cards = hands.front().cards;
            // A split of no pair is refused whatever the moment, so it is tried on a pair alone.
            const bool pair = cards.size() == 2 && sameRank(cards[0], cards[1]);
            const std::string_view move = pair ? command::kSplit : moves[static_cast<std::size_t>(round) % 3];
            table->command(account, "INSURANCE", encodeInsurance(3, false));
            const double before = account.balance;
            replies.clear();
            table->command(account, std::string(move), encodePosition(3));
            ASSERT_EQ(replies.size(), 1U) << move;
            EXPECT_EQ(replies.front().first, std::string(move) + "_RES");
            EXPECT_EQ(replies.front().second.getInt("status"), 101) << move;
            EXPECT_EQ(account.balance, before) << move;
            ++tried[move];
            table->command(account, "INSURANCE", encodeInsurance(9, false));
        }
        table->command(account, "GETACTIONS", encodePosition(deck::kNone));
        ASSERT_EQ(account.inPlay.amount(), 0.0) << "round " << round;
    }
    EXPECT_EQ(tried.size(), moves.size());
}

}  // namespace
}  // namespace casino::house
