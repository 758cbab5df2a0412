// What the house takes as a stake: money in whole cents, from the table's minimum, no more records than the board has
// spots, and a round held one stake a spot however many messages brought it. Wins are paid in whole cents, down.
#include <gmock/gmock.h>

#include "house/house_seat.h"
#include "house/tables/dice_colour.h"
#include "house/tables/dice_twister.h"
#include "house/tables/roulette.h"

namespace casino::house {
namespace {

/// Every stake wins, and returns 1.95 times itself.
struct AlwaysWins final : Game {
    std::size_t spots() const override { return 1; }
    bool accepts(std::span<const Stake> stakes) const override {
        return std::ranges::all_of(stakes, [](const Stake& stake) { return stake.position == "0"; });
    }
    Outcome draw(Random&) const override { return {"0"}; }
    double payout(const Stake& stake, const Outcome&) const override { return stake.amount * 1.95; }
    void describe(const Settlement&, ParamObject&) const override {}
};

ParamObject records(const Stake& stake, int count) {
    ParamArray list;
    for (int record = 0; record < count; ++record) {
        list.emplace_back(
            ParamObject{{"bettype", stake.type}, {"betpos", stake.position}, {"betamount", stake.amount}});
    }
    return {{"MDOS", std::move(list)}};
}

TEST(HouseStakes, AreWholeCentsFromTheTablesMinimum) {
    const struct {
        const char* table;
        TablePlan (*plan)();
        Stake stake;
        int records;
        bool taken;
    } cases[] = {
        // A part of a cent on each colour won a cent on the rounding nearly every round.
        {"dice colour", diceColour, {1, "1", 0.00125}, 6, false},
        {"dice colour", diceColour, {1, "1", 1e-9}, 1, false},
        {"dice colour", diceColour, {1, "1", 0.5}, 1, false},  // below its smallest chip
        {"dice colour", diceColour, {1, "1", 1.01}, 1, true},
        {"dice twister", diceTwister, {1, "4", 0.01}, 1, false},  // it tells a minimum of 5
        {"dice twister", diceTwister, {1, "4", 4.99}, 1, false},
        {"dice twister", diceTwister, {1, "4", 5}, 1, true},
        {"roulette", singleZeroRoulette, {1, "17", 2.005}, 1, false},
        {"roulette", singleZeroRoulette, {1, "17", 2.01}, 1, true},
    };
    for (const auto& [table, plan, stake, count, taken] : cases) {
        HouseSeat seat(plan());
        seat.table->command(seat.account, "MD", records(stake, count));
        const std::string comment = seat.last("MR").getString("comment");
        EXPECT_EQ(comment != "Invalid Bet", taken) << table << ": " << count << " x " << stake.amount;
        if (!taken) {
            EXPECT_EQ(seat.account.balance, 10000) << table << ": " << stake.amount;
        }
    }
}

TEST(HouseStakes, AWinIsPaidInWholeCentsDown) {
    for (const auto& [stake, paid] : {std::pair{0.01, 0.01}, {1.01, 1.96}, {3, 5.85}}) {
        HouseSeat seat({std::make_unique<AlwaysWins>()});
        seat.table->command(seat.account, "MD", records({0, "0", stake}, 1));
        EXPECT_EQ(seat.last("MR").getString("winamount"), formatPlain(paid)) << stake;
        EXPECT_DOUBLE_EQ(seat.account.balance, 10000 - stake + paid) << stake;
    }
}

TEST(HouseStakes, ATimedRoundHoldsOneStakeForEachSpotHoweverManyMessagesBroughtIt) {
    HouseSeat seat(europeanTimer());
    std::vector<Settlement> settled;
    const Handle watching = seat.floor.settled.connect(
        [&](const std::string&, const Settlement& settlement) { settled.push_back(settlement); });
    seat.at(10);
    const auto refusals = [&] {
        return std::ranges::count_if(seat.sent, [](const Sent& message) { return message.cmd == "INVALID_BET"; });
    };

    // More records than the board has spots: refused whole, though each would do.
    seat.table->command(seat.account, "MD", records({1, "17", 2}, 1000));
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(seat.account.balance, 10000);

    // "07" and "17" are other spots than "7" only as far as the board says: 7 and 17.
    seat.table->command(seat.account, "MD", stakes({{1, "7", 2}, {1, "07", 2}, {1, "17", 2}}));
    for (int message = 0; message < 300; ++message) seat.table->command(seat.account, "MD", records({1, "17", 0.1}, 3));
    EXPECT_EQ(refusals(), 1);
    EXPECT_DOUBLE_EQ(seat.account.balance, 10000 - 4 - 2 - 90);
    EXPECT_DOUBLE_EQ(seat.account.inPlay, 96);

    seat.at(62);
    ASSERT_EQ(settled.size(), 1U);
    ASSERT_EQ(settled[0].stakes.size(), 2U);
    EXPECT_EQ(settled[0].stakes[0].position, "7");
    EXPECT_EQ(settled[0].stakes[0].amount, 4);
    EXPECT_EQ(settled[0].stakes[1].position, "17");
    EXPECT_EQ(settled[0].stakes[1].amount, 92);  // whole cents, not 91.99999999999
    EXPECT_EQ(settled[0].staked, 96);
    EXPECT_DOUBLE_EQ(seat.account.inPlay, 0);
}

}  // namespace
}  // namespace casino::house
