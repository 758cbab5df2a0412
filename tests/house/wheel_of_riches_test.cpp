// The practice house's wheel of riches: its greeting, and the free spins that a round wins.
#include <gmock/gmock.h>

#include "games/number_wheels/riches/riches_messages.h"
#include "house/tables/wheel_of_riches.h"

namespace casino::house {
namespace {

struct Sent {
    std::string cmd;
    ParamObject params;
};

class RichesHouse : public testing::Test {
protected:
    RichesHouse() : table(makeTable("WheelOfRiches", wheelOfRiches(), floor)) {
        // Set before join, because the greeting quotes the balance. It also outlasts the long
        // search below: 20000 rounds of 10 can cost 200000 at most.
        account.balance = 1000000;
        // Connected before join, or the "LR" sent on joining would be missed.
        account.line = [this](const ParamObject& message) {
            sent.push_back({message.getString("cmd"), message.getObject("params")});
        };
        table->join(account);
    }

    /// Plays rounds of 10 on 17 until one wins free spins, which come once in 742 rounds.
    void playUntilFreeSpins() {
        for (int round = 0; round < 20000; ++round) {
            // Emptied before the round, so on return sent holds the messages of the winning round
            // alone, and callers can read "freespincount" from the last one.
            sent.clear();
            table->command(account, "MD",
                           {{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "17"}, {"betamount", 10.0}}}}});
            if (sent.back().params.findBool("freespin") == true) return;
        }
        FAIL() << "no free spins in 20000 rounds";
    }

    // Stands before table, which is built on it and must be destroyed first.
    Floor floor{Random(7)};
    Account account;
    std::unique_ptr<Table> table;
    std::vector<Sent> sent;
};

TEST_F(RichesHouse, GreetsThePlayerWithItsLimitsAndPayoutsOnceTheRoomHasLoaded) {
    EXPECT_EQ(sent.at(0).cmd, "LR");
    EXPECT_EQ(sent.at(0).params.getObject("userinfo").getDouble("realchips"), 1000000);
    floor.now = 0.5;
    table->update();
    EXPECT_EQ(sent.size(), 1U);
    floor.now = 1;
    table->update();
    // A second update at the same moment must add nothing: "LR", the limits and the payouts make 3
    // messages.
    table->update();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(number_wheels::riches::decodeBetDetails(sent[1].params), 100000);
    EXPECT_EQ(number_wheels::riches::decodePayout(sent[2].params)->at(0), 3.6);
}

TEST_F(RichesHouse, PlaysTheRoundsStakesAgainOnEachFreeSpinAndNoNewRoundMeanwhile) {
    playUntilFreeSpins();
    // Read before sent is cleared, since the count arrives just once, with the round that won the
    // spins.
    const int count = sent.back().params.getInt("freespincount");
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 5);

    sent.clear();
    table->command(account, "MD",
                   {{"MDOS", ParamArray{ParamObject{{"bettype", 1}, {"betpos", "17"}, {"betamount", 10.0}}}}});
    EXPECT_EQ(sent.back().params.getString("comment"), "Invalid Bet");

    // With a count of 3 the answers must tell 2, 1 and 0 spins remaining.
    for (int left = count - 1; left >= 0; --left) {
        const double before = account.balance;
        sent.clear();
        table->command(account, "MD", number_wheels::riches::encodeFreeSpinRequest());
        ASSERT_EQ(sent.size(), 1U);
        const auto spin = number_wheels::riches::decodeFreeSpinResult(sent[0].params);
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->remaining, left);
        // The stake of 10 on 17 returns 36 times itself, 360. The balance grows by the whole win,
        // as a free spin takes no new stake.
        EXPECT_EQ(spin->win, spin->result == 17 ? 360 : 0);
        EXPECT_EQ(spin->balance, before + spin->win);
    }
    sent.clear();
    table->command(account, "MD", number_wheels::riches::encodeFreeSpinRequest());
    EXPECT_TRUE(sent.empty());
}

TEST_F(RichesHouse, PaysTheFreeSpinsThatThePlayerWalksAwayFrom) {
    playUntilFreeSpins();
    std::vector<std::string> drawn;
    // Connected after the winning round has settled, so drawn counts just the spins that leave
    // plays out.
    const Handle listener = floor.settled.connect(
        [&](const std::string&, const Settlement& settlement) { drawn.push_back(settlement.outcome.result); });
    table->leave(account);
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(sent.back().params.getInt("freespincount")));
}

}  // namespace
}  // namespace casino::house
