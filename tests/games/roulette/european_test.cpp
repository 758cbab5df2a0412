// The player-spun European table.
#include "games/roulette/roulette_table.h"

namespace casino::roulette {
namespace {

TEST(ERoulette, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table("ERoulette");
    table.bet(10, {"1/17", "0/1", "2/5"});
    for (int round = 0; round < 5; ++round) {
        table.click("spinButton");
        EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/17:10", "0/1:10", "2/5:10"}}));
        table.awaitStop();
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
        table.click("rebetButton");
    }
}

TEST(ERoulette, RefusesChipsWhileTheWheelTurns) {
    auto table = RouletteTable::scripted("ERoulette");
    table.bet(10, {"1/17"});
    table.click("spinButton");
    table.push("MR", table.result(17, 360, 1350));
    table.click("spots/1/5");
    EXPECT_EQ(table.alert(), "Please wait");
    table.awaitStop();
    EXPECT_EQ(table.balance(), "1350.00");
}

}  // namespace
}  // namespace casino::roulette
