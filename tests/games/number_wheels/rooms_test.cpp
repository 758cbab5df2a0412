// What all five rooms do alike, and the small ways in which they differ.
#include "games/number_wheels/wheel_seat.h"
#include "platform/widgets/label.h"
#include "shared/art/theme.h"

namespace casino::number_wheels {
namespace {

using testing::Contains;
using testing::IsEmpty;

// One row for each room, so that the same tests run in all of them and a difference shows up as a
// value here, not as a branch on the name.
struct Room {
    const char* name;
    // Results run from 0 to one less than this, which makes the count itself the first number off
    // the wheel.
    int results;
    // What a winning number returns for each unit staked, before the bonus multiplies it.
    int returns;
    // The bet type of the even and odd shortcuts. It differs by room because it is part of the
    // spot's name, as in "4/0".
    const char* otherType;
    bool timed;
    /// A result that cannot be read takes the network road at once, rather than at the reply's limit.
    bool unreadableAtOnce = false;
};

class EveryWheel : public testing::TestWithParam<Room> {
protected:
    // Rooms without a spin button send their bets by themselves when the time comes, so the button
    // is clicked only where it shows. The wait ends when the bets have gone out as an MD command.
    static void send(WheelSeat& seat) {
        if (seat.shows("spinButton")) seat.click("spinButton");
        ASSERT_TRUE(seat.awaitCommand("MD"));
    }

    // Must stay above even and odd: members are initialised in the order they are declared, and
    // both read it.
    const Room room = GetParam();
    const std::string even = std::string(room.otherType) + "/0";
    const std::string odd = std::string(room.otherType) + "/1";
};

// Played against the practice house, not a script, so each figure on screen can be compared with
// what the house itself settled.
TEST_P(EveryWheel, PlaysRoundAfterRoundAtTheHousesBalance) {
    WheelSeat seat(room.name);
    std::vector<house::Settlement> rounds;
    const Handle watch = seat.house().floor().settled.connect(
        [&](const std::string&, const house::Settlement& round) { rounds.push_back(round); });
    seat.wait(1);
    // The two shortcuts together put 10 on every number of the wheel, so each round wins, whatever
    // the result.
    seat.bet(10, {even, odd});
    for (std::size_t round = 0; round < 3; ++round) {
        send(seat);
        EXPECT_EQ(seat.sentBets().at(0).size(), room.results);
        seat.awaitStop();
        const house::Settlement& played = rounds.at(round);
        // Just one number wins. In a card room that gives 10 x 12 = 120, and a bonus of 1 doubles
        // it to 240.
        EXPECT_EQ(played.win, 10 * room.returns * (played.outcome.bonus + 1));
        EXPECT_EQ(seat.audit().restingOn, played.outcome.result);
        EXPECT_EQ(seat.text("lastWin"), formatPlain(played.win));
        EXPECT_EQ(seat.text("handIdLabel"), std::to_string(played.handId));

        // Some rooms hold the win back until it is taken; elsewhere the button does not show.
        if (seat.shows("takeWinButton")) seat.click("takeWinButton");
        seat.wait(5);
        EXPECT_EQ(seat.balance(), formatMoney(seat.account().balance));
        EXPECT_FALSE(seat.shows("1/3/BetPos"));
        // Brings back the same stakes, which is how the next pass of the loop has bets to send.
        seat.click("rebetButton");
        EXPECT_EQ(seat.text("1/3/BetPos"), "10");
    }
    EXPECT_EQ(seat.history().size(), 3u);
    seat.useMenu("closebtn");
    seat.wait(0.5);
    EXPECT_EQ(seat.scene(), kLobbyScene);
}

TEST_P(EveryWheel, SendsOneRecordASpotInTheOrderOfPlacing) {
    auto seat = WheelSeat::scripted(room.name, {{"realchips", 100.75}});
    // Leaves 10 on 7, 5 on 0 and 5 on 4. The right click removes the 4 and D doubles the rest to
    // 20 and 10, so 30 is staked and 70.75 remains.
    seat.bet(5, {"1/7", "1/0", "1/7", "1/4"});
    seat.rclick("spots/1/4");
    seat.key("D");
    EXPECT_EQ(seat.balance(), "70.75");
    EXPECT_EQ(seat.text("totalBetLabel"), "30");
    // Drops the messages collected so far, so that the first one read below is the bets.
    seat.sent();
    send(seat);
    // The 7 was clicked twice but has one record, in the place of its first click.
    EXPECT_EQ(toJson(seat.sent().at(0)),
              R"({"type":"command","cmd":"MD","room":")" + std::string(room.name) +
                  R"(","params":{"MDOS":[{"bettype":1,"betpos":"7","betamount":20.0,"maxbetlimit":5000},)"
                  R"({"bettype":1,"betpos":"0","betamount":10.0,"maxbetlimit":5000}]}})");
}

// The even shortcut stakes on 0 but lights only the other even numbers. A player therefore sees
// the chip on 0 without the highlight, and can still take that bet off alone.
TEST_P(EveryWheel, AHeldTouchTakesABetOffAndTheEvenShortcutStakesZeroWithoutLightingIt) {
    auto seat = WheelSeat::scripted(room.name);
    seat.bet(10, {even});
    EXPECT_TRUE(seat.shows("1/2/covered"));
    EXPECT_FALSE(seat.shows("1/0/covered"));
    EXPECT_EQ(seat.text("1/0/BetPos"), "10");
    seat.hold("spots/1/0", 0.7);
    EXPECT_FALSE(seat.shows("1/0/BetPos"));
    // Returns the remaining even stakes; together with the held one that makes up the full 1000.
    seat.click("clearButton");
    EXPECT_EQ(seat.balance(), "1000.00");
}

TEST_P(EveryWheel, ATopUpLocksTheTableUntilItIsAccepted) {
    auto seat = WheelSeat::scripted(room.name);
    seat.pushTopUp(50, 1050);
    // The second offer joins the first, and a single click accepts both: 1000 + 50 + 20 = 1070.
    seat.pushTopUp(20, 1070);
    seat.bet(10, {"1/1"});
    EXPECT_EQ(seat.alert(), "Please Accept Refresh Amount");
    // The lock covers the menu as well as the board.
    seat.useMenu("rulesbtn");
    EXPECT_FALSE(seat.shows("RulesWindow"));
    seat.click("RefreshButton");
    EXPECT_EQ(seat.balance(), "1070.00");
    EXPECT_FALSE(seat.shows("RefreshButton"));
}

TEST_P(EveryWheel, ATopUpDuringTheSpinIsCountedOnce) {
    auto seat = WheelSeat::scripted(room.name);
    seat.bet(10, {"1/1"});
    send(seat);
    seat.pushResult(2, 0, 990);
    // The server's 1490 already contains the 500. If it were offered for acceptance on top, the
    // player would see 1990.
    seat.pushTopUp(500, 1490);
    EXPECT_FALSE(seat.shows("RefreshButton"));
    seat.awaitStop();
    EXPECT_EQ(seat.audit().balance, 1490);
    // Nothing is left over to be accepted later.
    EXPECT_EQ(seat.audit().offeredCredit, 0);
    EXPECT_THAT(seat.device().audio.played, Contains("try"));
}

// The stake stays with the server: neither handed back nor played here. The table waits for a readable reply until
// its limit, and then takes the network road.
TEST_P(EveryWheel, AResultThatIsNotOnTheWheelHandsNothingBackAndEndsAtLoginAtOnceOrAfterItsLimit) {
    auto seat = WheelSeat::scripted(room.name);
    seat.bet(10, {"1/1"});
    send(seat);
    seat.pushResult(room.results, 0, 990);
    // The stake of 10 stays deducted from the 1000.
    EXPECT_EQ(seat.audit().balance, 990);
    if (!room.unreadableAtOnce) {
        // Stops just short of the limit to show that the room is still waiting; the 0.2 seconds
        // below then carry it past.
        seat.wait(seat.secondsToDeadline() - 0.1);
        EXPECT_EQ(seat.scene(), room.name);
        EXPECT_FALSE(seat.audit().restingOn.has_value());
    }
    seat.wait(0.2);
    EXPECT_EQ(seat.alert(), kNetworkAlert);
    EXPECT_FALSE(seat.audit().restingOn.has_value());
    EXPECT_EQ(seat.audit().balance, 990);
    // These two waits enclose the change to the login screen, which comes about three seconds
    // after the alert.
    seat.wait(2.7);
    EXPECT_EQ(seat.scene(), room.name);
    seat.wait(0.4);
    EXPECT_EQ(seat.scene(), "Login");
}

TEST_P(EveryWheel, OnlyTimedRoomsShowPastResults) {
    auto seat = WheelSeat::scripted(room.name);
    // What a scripted seat starts with. The strip shows results of the wheel, which is why the
    // player's own history stays empty even where the strip is filled.
    const std::deque<Outcome> past{{7, 2}, {3, 0}};
    EXPECT_EQ(seat.view().strip.outcomes(), room.timed ? past : std::deque<Outcome>{});
    EXPECT_THAT(seat.history(), IsEmpty());
}

// The room's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. The test below is included too, as gtest expands the suite when it
// starts.
INSTANTIATE_TEST_SUITE_P(In, EveryWheel,
                         testing::Values(Room{"CardRoulette", 13, 12, "4", false, true},
                                         Room{"CardRouletteTimer", 13, 12, "4", true, true},
                                         Room{"SingleChance", 10, 9, "2", false},
                                         Room{"SingleChanceTimer", 10, 9, "2", true},
                                         Room{"KelTargetTimer", 10, 9, "2", true}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EveryWheel, WritesAWinInGoldOnItsLitPanelAndALossMuted) {
    const struct {
        double win;
        Color color;
    } cases[] = {{120, theme::kGoldLight}, {0, theme::kMuted}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.win);
        auto seat = WheelSeat::scripted(room.name);
        seat.bet(10, {"1/1"});
        send(seat);
        // The same number comes up both times. Colour and glow follow the win in the reply, not a
        // comparison with the stakes.
        seat.pushResult(1, c.win, 990 + c.win);
        seat.awaitStop();
        EXPECT_EQ(seat.text("lastWin"), formatPlain(c.win));
        EXPECT_EQ(seat.find("lastWin")->component<Label>()->style().color, c.color);
        EXPECT_EQ(seat.shows("winGlow"), c.win > 0);
    }
}

TEST(WheelRooms, EachHasItsOwnRuleForCompetingAlerts) {
    const std::string first = "Please select a Chip before placing bets!";
    const struct {
        const char* room;
        std::string shown;
        // How long the alert stands. It is read half a second before that and again 0.1 seconds
        // after.
        double seconds;
    } cases[] = {{"CardRoulette", first, 2},
                 {"CardRouletteTimer", first, 2},
                 {"SingleChance", first, 10},
                 {"SingleChanceTimer", "Please Accept Refresh Amount", 2},
                 {"KelTargetTimer", first, 2}};
    for (const auto& [room, shown, seconds] : cases) {
        SCOPED_TRACE(room);
        auto seat = WheelSeat::scripted(room);
        seat.click("spots/1/1");
        seat.pushTopUp(5, 1005);
        // The first click fails for want of a chip, this one because of the top-up. The room
        // either keeps the alert that is showing or replaces it.
        seat.click("spots/1/1");
        seat.wait(seconds - 0.5);
        EXPECT_EQ(seat.alert(), shown);
        seat.wait(0.6);
        EXPECT_EQ(seat.alert(), "");
    }
}

TEST(WheelRooms, ALostConnectionLeadsToLoginAtOnceWhereTheRoomWatchesItAndElseAtLeave) {
    // The seconds from the lost connection to the login screen, checked from 0.3 before to 0.5
    // after.
    for (const auto& [room, seconds] :
         {std::pair{"CardRoulette", 3}, {"CardRouletteTimer", 3}, {"KelTargetTimer", 2}}) {
        auto seat = WheelSeat::scripted(room);
        seat.drop();
        seat.wait(seconds - 0.3);
        EXPECT_EQ(seat.alert(), kNetworkAlert) << room;
        seat.wait(0.8);
        EXPECT_EQ(seat.scene(), "Login") << room;
    }
    // The others notice it only at Leave, which says so and then lets the player go, to the login screen.
    for (const char* room : {"SingleChance", "SingleChanceTimer", "RezevOduza", "RezevOduzaTimer"}) {
        auto seat = WheelSeat::scripted(room);
        seat.drop();
        // Longer than any of the rooms above takes, to show that nothing happens without a click.
        seat.wait(5);
        EXPECT_EQ(seat.scene(), room);
        seat.useMenu("closebtn");
        EXPECT_EQ(seat.alert(), "Server Disconnected, please close the game !") << room;
        seat.wait(2.5);
        EXPECT_EQ(seat.alert(), "Server Disconnected, please close the game !") << room;
        EXPECT_EQ(seat.scene(), room);
        seat.wait(0.8);
        EXPECT_EQ(seat.scene(), "Login") << room;
    }
}

TEST(WheelRooms, TheStripKeepsTheLastTwelveResults) {
    // Twelve results, each with its bonus after the dash, fill the strip, so the one pushed next
    // must drive out the oldest.
    auto seat = WheelSeat::scripted("CardRouletteTimer",
                                    {{"pastresults", "0-0`1-1`2-0`3-0`4-0`5-0`6-0`7-0`8-0`9-0`10-0`11-0"}});
    seat.pushResult(12, 0, 1000, {{"bonus", "2"}});
    seat.awaitStop();
    EXPECT_FALSE(seat.shows("Bet0"));
    // The entry 1-1 has moved into first place. A bonus is shown as its multiplier, one more than
    // the value sent: 1 reads 2X, and the new 2 reads 3X.
    EXPECT_EQ(seat.text("Bet1"), "2X");
    EXPECT_EQ(seat.text("Bet12"), "3X");
    // The oldest stands on the left, and the newest is marked at the far end.
    EXPECT_LT(seat.find("Bet1")->rect.x, seat.find("Bet2")->rect.x);
    EXPECT_EQ(seat.find("newest")->rect, seat.find("Bet12")->rect);
}

}  // namespace
}  // namespace casino::number_wheels
