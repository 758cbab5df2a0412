// The practice house's mini flush table: who beats the dealer, and how a hand goes from the seat to the settlement.
#include <gmock/gmock.h>

#include "house/tables/mini_flush.h"

namespace casino::house {
namespace {

using testing::ElementsAre;

/// One player at the table, on a clock of its own.
class FlushHouse {
public:
    FlushHouse() : table(makeTable("MiniFlush", miniFlush(), floor)) {
        account.balance = 1000;
        account.name = "ann";
        account.line = [this](const ParamObject& message) {
            sent.emplace_back(message.getString("cmd"), message.getObject("params"));
        };
        settled = floor.settled.connect([this](const std::string&, const Settlement& hand) { hands.push_back(hand); });
        table->join(account);
    }

    void at(double second) {
        floor.now = second;
        table->update();
    }
    void command(const std::string& cmd, const ParamObject& params = {}) { table->command(account, cmd, params); }
    std::vector<std::string> names() {
        std::vector<std::string> names;
        for (const auto& [cmd, params] : std::exchange(sent, {})) names.push_back(cmd);
        return names;
    }
    void sit() {
        command("JOIN", {{"tid", "MF-PUBLIC-1"}, {"pos", 4}});
        at(2);
    }

    Floor floor{Random(7)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<std::pair<std::string, ParamObject>> sent;
    std::vector<Settlement> hands;
    Handle settled;
};

ParamObject bets(std::initializer_list<std::pair<double, int>> entries) {
    ParamArray list;
    for (const auto& [amount, type] : entries)
        list.emplace_back(ParamObject{{"bpos", 4}, {"ba", amount}, {"bt", type}});
    return {{"bets", std::move(list)}};
}

TEST(MiniFlushHouse, ABetterHandReturnsTheStakesOnePointNineFiveTimes) {
    const auto game = miniFlush().game;
    const Stake stake{1, "4", 10};
    // The dealer's hand, then seat 4's, the others dealt anything.
    const struct {
        const char* dealer;
        const char* player;
        double returns;
    } cases[] = {
        {"HA,SA,DK", "C2,C3,C4", 19.5},  // a straight flush beats a pair
        {"C2,C3,C4", "HA,SA,DA", 0},     // and three of a kind
        {"HA,SA,DA", "C9,DT,HJ", 0},     // which beats a straight
        {"C9,DT,HJ", "C2,C7,CK", 0},     // which beats a flush
        {"C2,C7,CK", "HQ,SQ,D3", 0},     // which beats a pair
        {"HQ,SQ,D3", "HQ,SQ,D2", 0},     // a pair by its odd card after the pair
        {"HQ,SQ,D2", "H3,S3,DA", 0},     // but the pair first
        {"HA,S2,D3", "H4,S4,D5", 19.5},  // A-2-3 is no straight, and loses to a pair
        {"HK,S9,D4", "CK,C9,H4", 10},    // an equal hand gives the stakes back
    };
    for (const auto& c : cases) {
        const std::string seats = std::string(c.dealer) + ";S4,S5,S6;S7,S8,S9;H4,H5,H6;" + c.player + ";D6,D7,D8";
        EXPECT_EQ(game->payout(stake, {seats}), c.returns) << c.dealer << " against " << c.player;
    }
}

TEST(MiniFlushHouse, AHandFromTheSeatToTheSettlement) {
    FlushHouse house;
    house.command("TL");
    house.command("CON", {{"tid", "elsewhere"}});
    house.command("CON", {{"tid", "MF-PUBLIC-1"}});
    EXPECT_THAT(house.names(), ElementsAre("LR", "TL", "CON"));

    house.command("JOIN", {{"tid", "MF-PUBLIC-1"}, {"pos", 1}});  // a house player's
    EXPECT_EQ(house.sent.back().second.getInt("status"), 401);
    house.sit();
    EXPECT_THAT(house.names(), ElementsAre("JOIN_RES", "JOIN_RES", "BI", "TIR", "CT", "SG", "VAC"));
    EXPECT_EQ(house.account.balance, 990) << "the boot";

    house.command("BL", bets({{5, 1}}));  // not the turn's stake
    EXPECT_EQ(house.account.balance, 990);
    // The earlier entries come again; the last is the new one.
    house.command("BL", bets({{5, 1}, {10, 1}}));
    EXPECT_EQ(house.account.balance, 980);
    EXPECT_EQ(house.account.inPlay, 20);
    house.command("CL", bets({{5, 1}, {10, 1}, {20, 2}}));
    EXPECT_EQ(house.account.balance, 980) << "one action a turn";

    house.at(3);
    house.at(4);
    house.at(5);
    ASSERT_EQ(house.hands.size(), 1U);
    EXPECT_EQ(house.hands[0].staked, 20);
    EXPECT_EQ(house.account.balance, 980 + house.hands[0].win);
    EXPECT_EQ(house.account.inPlay, 0);
    EXPECT_FALSE(house.sent.back().second.getBool("gamestarted")) << "the hand is over";
    EXPECT_THAT(house.names(), ElementsAre("TIR", "CT", "CT", "TIR"));
}

TEST(MiniFlushHouse, APlayerWhoLetsTheTurnPassIsPackedAndLosesTheBoot) {
    FlushHouse house;
    house.sit();
    house.names();
    house.at(12);
    EXPECT_THAT(house.names(), ElementsAre("TOP"));
    house.at(13);
    house.at(14);
    house.at(15);
    ASSERT_EQ(house.hands.size(), 1U);
    EXPECT_EQ(house.hands[0].staked, 10);
    EXPECT_EQ(house.hands[0].win, 0);
    EXPECT_EQ(house.account.balance, 990);
}

TEST(MiniFlushHouse, AHandLeftWithStakesInItIsPlayedOut) {
    FlushHouse house;
    house.sit();
    house.table->leave(house.account);
    ASSERT_EQ(house.hands.size(), 1U);
    EXPECT_EQ(house.account.balance, 990 + house.hands[0].win);
    EXPECT_EQ(house.account.inPlay, 0);
}

}  // namespace
}  // namespace casino::house
