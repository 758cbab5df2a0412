// The house's timed table as the timed bet boards play at it: a clock of their own from "LR", the dice ahead in a
// "PMR" of the game's keys, late stakes refused, and the idle notices left unanswered.
#include <gmock/gmock.h>

#include "house/house_seat.h"
#include "platform/core/text.h"

namespace casino::house {
namespace {

using testing::ElementsAre;

/// Three dice that fall 2, 5 and 6 in every round; a stake on "6" returns twice itself.
struct ThreeDice final : Game {
    std::size_t spots() const override { return 6; }
    bool accepts(std::span<const Stake> stakes) const override {
        return std::ranges::all_of(stakes, [](const Stake& stake) { return stake.type == 1; });
    }
    Outcome draw(Random&) const override { return {"2-5-6"}; }
    double payout(const Stake& stake, const Outcome&) const override {
        return stake.position == "6" ? 2 * stake.amount : 0;
    }
    void describe(const Settlement&, ParamObject&) const override {}
    void describeEarly(const Outcome& outcome, ParamObject& early) const override {
        const auto dice = split(outcome.result, '-');
        early.put("dice1result", dice[0]).put("dice2result", dice[1]).put("dice3result", dice[2]);
    }
};

const Schedule kBoardClock{.cycle = 60, .earlyResultAt = 45, .resultAt = 46, .tellsLengths = true};

ParamObject stakes(double amount) {
    ParamArray records;
    if (amount > 0) records.emplace_back(ParamObject{{"bettype", 1}, {"betpos", "6"}, {"betamount", amount}});
    return {{"MDOS", records}};
}

TEST(HouseTimedBoards, TellTheirBettingTimeAndThePastDiceOldestFirst) {
    HouseSeat seat({std::make_unique<ThreeDice>(), kBoardClock});
    seat.at(70.4);
    seat.table->join(seat.account);
    const ParamObject& state = seat.last("LR");
    EXPECT_EQ(state.findInt("gametime"), 45);
    EXPECT_EQ(state.findInt("effectstime"), 15);
    EXPECT_EQ(state.findInt("timer"), 10);
    const auto past = split(state.getString("pastresults"), '`');
    EXPECT_EQ(past.size(), 15U);
    EXPECT_EQ(past.back(), "2-5-6");

    // A table whose rooms count by another clock tells neither.
    HouseSeat other({std::make_unique<ThreeDice>(), Schedule{.cycle = 60, .resultAt = 45}});
    EXPECT_FALSE(other.last("LR").contains("gametime"));
    EXPECT_FALSE(other.last("LR").contains("effectstime"));
}

TEST(HouseTimedBoards, SendTheDiceAheadInTheGamesKeysAndRefuseOnlyLateStakes) {
    HouseSeat seat({std::make_unique<ThreeDice>(), kBoardClock});
    seat.table->command(seat.account, "sitidle", {{"clockvalue", 20}});
    seat.table->command(seat.account, "sitactive", {});
    seat.at(40.2);
    seat.table->command(seat.account, "MD", stakes(10));
    EXPECT_THAT(seat.names(), ElementsAre("LR"));
    EXPECT_EQ(seat.account.balance, 9990);

    seat.at(45);
    const ParamObject& early = seat.last("PMR");
    EXPECT_EQ(early.findString("dice1result"), "2");
    EXPECT_EQ(early.findString("dice3result"), "6");
    EXPECT_FALSE(early.contains("result"));
    seat.table->command(seat.account, "MD", stakes(5));
    EXPECT_EQ(seat.last("INVALID_BET").findString("comment"), "Request Arrived At Invalid Time");
    seat.table->command(seat.account, "MD", stakes(0));  // an empty list is no stake, late or not
    EXPECT_THAT(seat.names(), ElementsAre("LR", "PMR", "INVALID_BET"));

    seat.at(46);
    EXPECT_NE(seat.last("MR").getString("handid"), "0");
    EXPECT_EQ(seat.account.balance, 10010);
    seat.at(60 + 46);
    EXPECT_THAT(seat.names(), ElementsAre("LR", "PMR", "INVALID_BET", "MR", "PMR", "MR"));
    EXPECT_EQ(seat.last("MR").getString("handid"), "0");
}

}  // namespace
}  // namespace casino::house
