// The double-zero table at which OK sends the bets and a win must be taken.
#include <gmock/gmock.h>

#include "games/roulette/american_table.h"
#include "shared/table/round_history.h"

namespace casino::roulette {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tells of a fixed round, 12 staked and pocket 37, which is the 00 of this wheel; balance, win and
// hand id are what the tests vary.
void pushTake(RouletteTable& table, double balance, double win, int handid = 77, const char* betsSent = "0") {
    table.push("TAKE", {{"game_name ", kTakeWin},
                        {"realchips", balance},
                        {"winamt", win},
                        {"betssent", betsSent},
                        {"betamt", 12.0},
                        {"lastresult", "37"},
                        {"handid", handid}});
}

/// Stakes 10 on the 1, and runs until the wheel has stopped on it.
void winARound(RouletteTable& table) {
    table.bet(10, {"1/1"});
    // The 99999 must not reach the label: after a win it goes on showing 990, the balance less the
    // stake, until the TAKE brings the new one.
    playOut(table, table.result(1, 360, 99999));
    table.sent();
}

TEST(TakeWin, PlaysRoundAfterRoundAtTheHousesBalance) {
    RouletteTable table(kTakeWin);
    // Joined in mid-second, the table's clock runs ahead of the house's from the first result on.
    table.wait(1.7);
    table.join(kTakeWin);
    table.bet(10, {"0/1", "1/37"});
    int wins = 0;
    for (int round = 0; round < 8; ++round) {
        table.click("betOkButton");
        // OK sends at once instead of waiting for the clock, so the house already holds both
        // stakes of 10.
        EXPECT_EQ(table.account().inPlay, 20);
        table.awaitStop();
        EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"0/1:10", "1/37:10"}}));
        if (table.shows("takeWinButton")) {
            ++wins;
            table.click("takeWinButton");
        }
        EXPECT_EQ(table.balance(), formatPaddedMoney(table.account().balance));
        runTo(table, 0);
        EXPECT_EQ(table.alert(), "Please click on Prev button");
        table.click("rebetButton");
    }
    // Eight rounds without a win would pass without once pressing Take Win, so at least one is
    // demanded.
    EXPECT_GT(wins, 0);
}

TEST(TakeWin, AWindowHidesPrevOrClearButNeverOk) {
    auto table = RouletteTable::scripted(kTakeWin);
    const auto openHistory = [&table] {
        table.click("menuButton");
        table.wait(1);
        table.click("historybtn");
    };
    // While stakes lie on the layout, the button that a window hides is Clear; after a finished
    // round it is `rebetButton`, which the alerts call Prev. Each comes back when the window is
    // closed.
    table.bet(10, {"1/1"});
    openHistory();
    EXPECT_TRUE(table.shows("betOkButton"));
    EXPECT_FALSE(table.shows("clearButton"));
    table.click("closeButton");
    EXPECT_TRUE(table.shows("clearButton"));

    table.click("betOkButton");
    playOut(table, table.result(2, 0, 990));
    runTo(table, 0);
    ASSERT_TRUE(table.shows("rebetButton"));
    openHistory();
    EXPECT_FALSE(table.shows("rebetButton"));
    table.click("closeButton");
    EXPECT_TRUE(table.shows("rebetButton"));
}

TEST(TakeWin, ConfirmedBetsCannotBeChangedOrSentAgain) {
    auto table = RouletteTable::scripted(kTakeWin);
    table.bet(10, {"1/1"});
    table.click("betOkButton");
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}}));

    table.click("spots/1/2");
    EXPECT_EQ(table.alert(), "Bet are confirmed, cant change now !");
    table.hold("spots/1/1", 0.7);
    EXPECT_EQ(table.alert(), "Bet are confirmed, cant cancel now !");
    // Coming back from a pause must not unlock the bets.
    table.pause();
    table.resume();
    table.rclick("spots/1/1");
    EXPECT_EQ(table.alert(), "Bet are confirmed, cant cancel now !");
    EXPECT_FALSE(table.shows("clearButton"));
    table.key("C");
    table.key("D");

    // An unconfirmed layout is sent by the clock before this second. A confirmed one must not go
    // out a second time, and the balance stays down by the one 10.
    runTo(table, 49);
    EXPECT_THAT(table.sentBets(), IsEmpty());
    EXPECT_EQ(table.balance(), "990.00");
}

TEST(TakeWin, AWinWaitsOverLaterRoundsUntilItIsTaken) {
    auto table = RouletteTable::scripted(kTakeWin);
    winARound(table);
    EXPECT_EQ(table.text("winLabel"), "360");
    EXPECT_EQ(table.balance(), "990.00");
    runTo(table, 0);
    EXPECT_EQ(table.alert(), "Please click on Take Win button");
    EXPECT_THROW(table.click("spots/1/2"), DriveError);

    runTo(table, 50);
    table.push("MR", table.result(2, 5, 5));
    table.click("takeWinButton");
    EXPECT_EQ(table.alert(), "Please Wait!");
    table.awaitStop();
    EXPECT_EQ(table.text("winLabel"), "");
    EXPECT_TRUE(table.says("-----"));
    // One list, and an empty one: the round played with the win still waiting carried no stakes.
    EXPECT_EQ(table.sentBets(), std::vector<Bets>(1));

    table.click("takeWinButton");
    EXPECT_EQ(toJson(table.sent().at(0)),
              R"({"type":"command","cmd":"REQ_TAKE","room":"KelRouletteTimer","params":{}})");
    // 990 + 360 would be 1350; the extra half shows that the balance is taken from the TAKE and
    // not reckoned by the table.
    pushTake(table, 1350.5, 360);
    EXPECT_EQ(table.balance(), "1350.50");
    runTo(table, 0);
    EXPECT_EQ(table.alert(), "Please Place The Bet");
}

TEST(TakeWin, StakesMadeBeforeTheTakeIsAnsweredStayPaid) {
    for (const bool confirmed : {false, true}) {
        auto table = RouletteTable::scripted(kTakeWin);
        winARound(table);
        runTo(table, 5);
        table.click("takeWinButton");
        // The stake is laid between the ask and its answer, so the 1350 of the TAKE does not
        // include it and the table must take the 10 off again. Sent by OK or by the clock, the
        // list goes out once.
        table.click("rebetButton");
        if (confirmed) table.click("betOkButton");
        pushTake(table, 1350, 360);
        EXPECT_EQ(table.balance(), "1340.00");
        runTo(table, 45);
        EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}}));
    }
}

TEST(TakeWin, AWinFromAnEarlierVisitIsRecordedWhenItIsTaken) {
    auto table = RouletteTable::scripted(kTakeWin, {{"takebtnflag", "1"}});
    table.click("takeWinButton");
    pushTake(table, 1432, 432);
    EXPECT_EQ(table.text("winLabel"), "432");
    // A TAKE with no win adds no row, so the history keeps only hand 77.
    pushTake(table, 1432, 0, 78);
    EXPECT_THAT(table.engine().root().findComponent<RoundHistory>()->rows(),
                ElementsAre(ElementsAre("00", "12", "432", "1", "77")));
}

TEST(TakeWin, AWinOnNoPocketOfTheWheelIsRecordedWithoutAPocket) {
    auto table = RouletteTable::scripted(kTakeWin, {{"takebtnflag", "1"}});
    table.click("takeWinButton");
    // The wheel's pockets run from 0 to 37, with 37 for the 00, so 38 leaves the first column
    // blank while the amounts are still recorded.
    table.push("TAKE",
               {{"realchips", 1432.0}, {"winamt", 432.0}, {"betamt", 12.0}, {"lastresult", "38"}, {"handid", 77}});
    EXPECT_THAT(table.engine().root().findComponent<RoundHistory>()->rows(),
                ElementsAre(ElementsAre("", "12", "432", "1", "77")));
}

TEST(TakeWin, AnUnreadableTakeReturnsToLogin) {
    // Money below 0 is as unreadable as a balance in a text.
    const ParamEntry faults[] = {{"realchips", "1432"}, {"realchips", -5.0}, {"winamt", -1.0}, {"betamt", -12.0}};
    for (const auto& [key, value] : faults) {
        // A new table for each fault, since the one before has left the room.
        auto table = RouletteTable::scripted(kTakeWin, {{"takebtnflag", "1"}});
        table.click("takeWinButton");
        ParamObject take{{"realchips", 1432.0}, {"winamt", 432.0}, {"betamt", 12.0}};
        table.push("TAKE", take.put(key, value));
        EXPECT_NE(table.scene(), kTakeWin) << key;
    }
}

TEST(TakeWin, JoinedWithBetsSentItSendsNoEmptyLists) {
    auto table = RouletteTable::scripted(kTakeWin, {{"betssent", "1"}});
    table.bet(10, {"1/1"});
    EXPECT_EQ(table.alert(), "Bet are confirmed, cant change now !");
    // The stakes were made before this visit and were not laid at this table; the 25 in the
    // history row comes from `totalbet`.
    playOut(table, table.result(2, 0, 1000).put("totalbet", "25"));
    runTo(table, 45);
    EXPECT_THAT(table.sentBets(), IsEmpty());

    runTo(table, 1);
    table.bet(10, {"1/1"});
    table.click("betOkButton");
    EXPECT_EQ(table.sentBets(), (std::vector<Bets>{{"1/1:10"}}));
    EXPECT_THAT(table.engine().root().findComponent<RoundHistory>()->rows(),
                ElementsAre(ElementsAre("2", "25", "0", "1", "101")));
}

TEST(TakeWin, ATopUpReachesTheStakesOnceAtAnySecond) {
    // Offered and left to apply itself, accepted at once, held through the spin, offered after the stop.
    for (const int second : {30, 45, 53, 58}) {
        SCOPED_TRACE(second);
        auto table = RouletteTable::scripted(kTakeWin, {{"timer", 29}, {"realchips", 0.0}});
        const auto topUp = [&] {
            runTo(table, second);
            table.pushTopUp(100, 100);
        };
        if (second < 50) topUp();
        if (second == 45) {
            EXPECT_EQ(table.alert(), "Refresh chips accepted");
            EXPECT_EQ(table.balance(), "100");
        }
        runTo(table, 50);
        table.push("MR", table.result(2, 0, 99999).put("handid", "0"));
        if (second > 50) topUp();
        runTo(table, 3);
        if (table.shows("RefreshButton")) table.click("RefreshButton");
        // Staking the whole 100 proves both sides: a lost top-up could not pay for it, and one
        // added twice would leave 100.
        table.bet(100, {"1/1"});
        EXPECT_EQ(table.text("totalBetLabel"), "100");
        EXPECT_EQ(table.balance(), "00.00");
    }
}

TEST(TakeWin, ATopUpThatWaitsAtTheTakeIsNotAddedAgain) {
    auto table = RouletteTable::scripted(kTakeWin, {{"takebtnflag", "1"}});
    table.pushTopUp(100, 1100);
    table.click("takeWinButton");
    // 1000 + 100 + 50 = 1150, so the TAKE already counts the waiting top-up; the offer must go, or
    // accepting it would add the 100 twice.
    pushTake(table, 1150, 50);
    EXPECT_FALSE(table.shows("RefreshButton"));
    runTo(table, 55);
    EXPECT_EQ(table.balance(), "1150.00");
}

TEST(TakeWin, KeepsTheNewestResultFirstAndMovesItThereOnPrev) {
    auto table = RouletteTable::scripted(kTakeWin, {{"pastresults", "1`2`3`4`5`x`37"}});
    const auto strip = [&] {
        std::string line;
        for (const auto& disc : table.find("previousResults")->children()) line += disc->findComponent<Label>()->text();
        return line;
    };
    // Of the seven past results the x is skipped and the newest four are shown, newest first.
    // `older` is what both lines share: the 3 follows it before Prev, and afterwards the 2 stands
    // ahead of it and has pushed the 3 out.
    const std::string older = "<color=#7CFC00>00</color> <color=#ff0000ff>5</color> <color=#B2BEB5>4</color> ";
    table.bet(10, {"1/1"});
    playOut(table, table.result(2, 0, 990));
    EXPECT_EQ(strip(), older + "<color=#ff0000ff>3</color> ");

    runTo(table, 3);
    table.click("spots/1/2");
    EXPECT_EQ(table.alert(), "Please Click on Prev button");
    table.click("rebetButton");
    EXPECT_EQ(strip(), "<color=#B2BEB5>2</color> " + older);
}

}  // namespace
}  // namespace casino::roulette
