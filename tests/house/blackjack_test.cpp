// The practice house's blackjack, played by the table's own rules: every reply reads and comes in turn, and the
// balance that the table shows agrees with the house's after every round.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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
        BJAction action = points >= 17 ? BJAction::STAND : BJAction::HIT;
        if (points == 11 && offered(BJAction::DOUBLEDOWN)) action = BJAction::DOUBLEDOWN;
        if (hand.cards.size() == 2 && hand.cards[0].substr(1) == hand.cards[1].substr(1) && offered(BJAction::SPLIT)) {
            action = BJAction::SPLIT;
        }
        if (points == 16 && hand.cards.size() == 2 && offered(BJAction::SURRENDER)) action = BJAction::SURRENDER;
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
    for (const BJAction action :
         {BJAction::HIT, BJAction::STAND, BJAction::DOUBLEDOWN, BJAction::SPLIT, BJAction::SURRENDER}) {
        EXPECT_GT(played[action], 0) << static_cast<int>(action);
    }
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

}  // namespace
}  // namespace casino::house
