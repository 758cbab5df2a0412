// The racetrack, and the two player-spun tables that have no tile.
#include "games/roulette/racetrack/racetrack_view.h"
#include "games/roulette/roulette_table.h"
#include "games/roulette/round/spun_roulette.h"
#include "support/test_stage.h"

namespace casino::roulette {
namespace {

constexpr const char* kNeighbours = "RouletteNeighbours";
constexpr const char* kSecondTable = "CRRoulette";

// Needs a scripted table, because the MR is pushed by hand once the spin has been asked for. The
// caller must have staked off the 0.
void playAndLose(RouletteTable& table, double balance) {
    table.click("spinButton");
    table.push("MR", table.result(0, 0, balance));
    table.awaitStop();
}

TEST(Racetrack, SendsOnlyStraightRecordsInTheStoredOrder) {
    auto table = RouletteTable::scripted(kNeighbours);
    table.bet(10, {"1/30", "10/37", "10/10"});
    // The straight 30, the twelve numbers of spot 37 and the five of spot 10 make eighteen chips
    // of 10, so 1000 - 180 = 820 is left. A racetrack spot costs one chip for each number it
    // covers.
    EXPECT_EQ(table.balance(), "820.00");
    table.click("spinButton");
    const auto messages = table.sent("MD");
    ASSERT_EQ(messages.size(), 1u);
    ParamArray records;
    // A number keeps the place of its first chip: 30 leads because its straight chip was laid
    // first, and the group on top raises that record to 20 instead of adding another. The numbers
    // 5, 8, 10, 23 and 24 reach 20 because both groups cover them.
    for (const auto& [number, amount] : {std::pair{30, 20.0},
                                         {5, 20.0},
                                         {10, 20.0},
                                         {8, 20.0},
                                         {11, 10.0},
                                         {13, 10.0},
                                         {16, 10.0},
                                         {23, 20.0},
                                         {24, 20.0},
                                         {27, 10.0},
                                         {33, 10.0},
                                         {36, 10.0}}) {
        records.emplace_back(ParamObject{
            {"bettype", 1}, {"betpos", std::to_string(number)}, {"betamount", amount}, {"maxbetlimit", 10000}});
    }
    EXPECT_EQ(messages[0], (ParamObject{{"MDOS", records}}));
}

TEST(Racetrack, EachNumberIsPlacedOrRefusedOnItsOwn) {
    auto table = RouletteTable::scripted(kNeighbours, {{"realchips", 10170.0}});
    table.bet(3000, {"1/14", "1/14", "1/14"});
    table.bet(1000, {"1/14"});
    // After four chips the 14 stands at its limit of 10000 and 170 is left. This group covers 9,
    // 14, 18, 22 and 31: the 14 is refused, and the other four still cost 40, leaving 130.
    table.bet(10, {"10/9"});
    EXPECT_EQ(table.alert(), "Straight play should be less than 10000");
    // Of the 130, the first two numbers of the group take 50 each. The remaining 30 cannot pay for
    // a third, so the sent list ends with 0 and 3.
    table.bet(50, {"10/0"});
    EXPECT_EQ(table.alert(), "Insufficient Balance To Place Bet");
    table.click("spinButton");
    EXPECT_EQ(table.sentBets(),
              (std::vector<Bets>{{"1/14:10000", "1/9:10", "1/18:10", "1/22:10", "1/31:10", "1/0:50", "1/3:50"}}));
}

TEST(Racetrack, ShowsItsGroupsStakeAndIsNotEmptiedByTheRemoveGestures) {
    auto table = RouletteTable::scripted(kNeighbours);
    table.bet(10, {"10/9", "1/14", "1/1"});
    // Spot 31 was not itself played, but its tooltip adds up what lies on the numbers around it:
    // 20 on the 14 and 10 each on 9, 22 and 31 make 50.
    table.hover("spots/10/31");
    EXPECT_EQ(table.text("stakeTooltip/tooltip"), "50");
    table.rclick("spots/10/9");
    table.hold("spots/10/9", 0.6);
    EXPECT_EQ(table.text("totalBetLabel"), "70");

    // Called directly, the manager does empty the group: its five numbers lose everything on them,
    // 60 with the straight chip on the 14. Only the 10 on the 1 stays, hence 990.
    table.engine().root().findComponent<RouletteGameManager>()->RemoveBet({BetType::NEIGHBOUR, 9});
    table.wait(0.1);
    EXPECT_EQ(table.balance(), "990.00");
}

TEST(NeighboursTableBetRegion, CompactsTheZeroPositionsAndIgnoresSpotsWithoutAChip) {
    TestStage stage;
    std::vector<AmountChip*> chips;
    for (int i = 0; i < 6; ++i)
        chips.push_back(&stage.scene->add("chip", {0, 0, 20, 20}).attach<AmountChip>(kChipValues));
    const auto shown = [&] {
        std::string marks;
        for (const AmountChip* chip : chips) marks += chip->node().isActive() ? 'x' : '.';
        return marks;
    };
    NeighboursTableBetRegion region{{{BetType::ZERO, chips}}};
    region.ClearChips();
    // The region holds six chips for the zero bets, so a position is no index: 2 lights the first
    // chip and 8 the fifth. The dozen has no chips in the map and must be passed over.
    for (const Spot spot : {Spot{BetType::ZERO, 8}, {BetType::ZERO, 2}, {BetType::DOZEN, 1}}) region.SetChips(spot, 5);
    EXPECT_EQ(shown(), "x...x.");
    region.ClearChipsOnRightClick({BetType::ZERO, 8});
    EXPECT_EQ(shown(), "x.....");
}

TEST(PlayerSpunVariants, PlayRoundAfterRoundAtTheHousesBalance) {
    for (const auto& [room, spot] : {std::pair{kNeighbours, "10/39"}, {kSecondTable, "7/2"}}) {
        RouletteTable table(room);
        table.bet(10, {spot, "5/9", "0/2"});
        for (int round = 0; round < 4; ++round) {
            table.click("spinButton");
            table.awaitStop();
            EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance)) << room;
            table.click("rebetButton");
        }
        EXPECT_EQ(table.sentBets().size(), 4u) << room;
    }
}

TEST(RouletteNeighbours, HidesTheLastRoundsChipsAndAGroupStartsANewLayout) {
    auto table = RouletteTable::scripted(kNeighbours);
    table.bet(10, {"1/17"});
    playAndLose(table, 990);
    EXPECT_FALSE(table.shows("BetRegion"));
    table.rclick("spots/1/17");
    EXPECT_EQ(table.alert(), "Please Click on Replay button");
    // The group of 2 covers 2, 4, 17, 21 and 25, so 990 - 50 = 940. The 17 is sent at 10, not 20,
    // which shows that the lost chip was not carried over.
    table.click("spots/10/2");
    EXPECT_EQ(table.balance(), "940.00");
    table.sent();
    table.key("Return");
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/2:10", "1/4:10", "1/17:10", "1/21:10", "1/25:10"}}));
}

TEST(PlayerSpunVariants, OnlyTheNeighboursTableHidesALimitAlertAtTheNextChip) {
    for (const auto& [room, after] :
         {std::pair{kNeighbours, ""}, {kSecondTable, "Insufficient Balance To Place Bet"}}) {
        auto table = RouletteTable::scripted(room);
        // A scripted player has 1000, so this chip is refused with the balance alert. The 10 after
        // it is affordable, and the tables differ in whether it wipes that alert.
        table.bet(3000, {"1/17"});
        table.bet(10, {"1/17"});
        EXPECT_EQ(table.alert(), after);
    }
}

TEST(RouletteNeighbours, StopEndsAutoplayOnlyBetweenRounds) {
    RouletteTable table(kNeighbours);
    table.bet(2, {"10/38"});
    table.click("Toggle");
    table.click("spinButton");
    EXPECT_FALSE(table.shows("Toggle"));
    table.click("StopButton");
    EXPECT_EQ(table.alert(), "Please wait for wheel to stop!");
    table.awaitStop();
    EXPECT_FALSE(table.shows("rebetButton"));
    // Long enough for autoplay to send the second list by itself. Stop is then pressed with the
    // wheel at rest, and the ten seconds that follow would show a third round.
    table.wait(3.2);
    table.awaitStop();
    table.click("StopButton");
    table.wait(10);
    EXPECT_EQ(table.sentBets().size(), 2u);
    EXPECT_EQ(table.text("autospinvalue"), "8");
    EXPECT_TRUE(table.shows("rebetButton"));

    table.topUp(100);
    EXPECT_TRUE(table.shows("RefreshButton")) << "top-ups count again once the run is over";
}

TEST(PlayerSpunVariants, ARefusedRoundAfterATopUpLeavesThePlayableTable) {
    for (const char* room : {kNeighbours, kSecondTable}) {
        auto table = RouletteTable::scripted(room);
        table.bet(10, {"1/17"});
        table.click("spinButton");
        table.pushTopUp(500, 1500);
        table.push("MR", {{"comment", "1"}});
        EXPECT_EQ(table.alert(), "Internal server problem occured please try again");
        table.click("spots/1/5");
        // The topped-up 1500 less the one new chip: the stake of the refused round takes nothing
        // from it.
        EXPECT_EQ(table.balance(), "1490.00") << room;
    }
}

TEST(PlayerSpunVariants, AnUnreadableBalanceIsNotSettled) {
    for (const char* room : {kNeighbours, kSecondTable}) {
        auto table = RouletteTable::scripted(room);
        table.bet(10, {"1/17"});
        table.click("spinButton");
        table.push("MR", table.result(17, 360, 0).put("realchips", "lots"));
        EXPECT_TRUE(table.shows("loginbutton")) << room;
    }
}

TEST(CRRoulette, LeavesTheChipsLyingAndShowsAStakeOnlyWhenItIsRaised) {
    // Beyond the range of 32 bits and with a half, so a balance held too narrowly would show in
    // the label: 5000000000.50 - 30 = 4999999970.50.
    auto table = RouletteTable::scripted(kSecondTable, {{"realchips", 5e9 + 0.5}});
    table.bet(10, {"1/17", "1/5"});
    table.hover("spots/1/17");
    EXPECT_FALSE(table.shows("stakeTooltip/tooltip"));
    table.click("spots/1/17");
    EXPECT_EQ(table.text("stakeTooltip/tooltip"), "20");
    EXPECT_EQ(table.balance(), "4999999970.50");
    playAndLose(table, 970);
    EXPECT_TRUE(table.shows("BetRegion"));
    EXPECT_EQ(table.text("winLabel"), " You Won  : 0");
}

TEST(PlayerSpunVariants, OnlyTheNeighboursTableWatchesTheConnection) {
    for (const auto& [room, atLogin] : {std::pair{kNeighbours, true}, {kSecondTable, false}}) {
        RouletteTable table(room);
        table.drop();
        table.wait(5);
        EXPECT_EQ(table.shows("loginbutton"), atLogin) << room;
    }
}

}  // namespace
}  // namespace casino::roulette
