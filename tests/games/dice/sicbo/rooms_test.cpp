// Both sic bo rooms in the real app, by clicks against the house: what goes out, the balance against the house's, and
// where a lost connection leads.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/dice/sicbo/rules/messages.h"
#include "house/table.h"
#include "platform/core/numbers.h"

namespace casino {
namespace {

using testing::ElementsAre;

// Plays both rooms through a SeatedPlayer, which clicks buttons, lets time pass and reads labels.
// The tests compare the stake lists that went out, and then the balance label with the account the
// house keeps. In the plain room a click starts the round; in the timed room the clock does, so
// the waits there are counted in round seconds. sentBets() hands over the lists gathered since it
// was last called, so a test that skips a read finds older lists in its next one.
constexpr const char* kNetworkAlert = "Please Wait Network is not Responding";

double shownBalance(SeatedPlayer& seat) {
    // A label that does not parse reads -1, which matches no balance expected here.
    return parseDouble(seat.text("Lbl_Balance")).value_or(-1);
}

TEST(SicBoRooms, PlayRoundAfterRoundWithUndoRedoDoubleAndRebetAtTheHousesBalance) {
    SeatedPlayer seat("SicBo");
    seat.bet(10, {"0/3", "5/1", "2/7"});
    // Three stakes of 10 are down. The first undo lifts 2/7, the redo brings it back and the
    // second undo lifts it again, so doubling leaves two stakes of 20.
    seat.click("Btn_Undo");
    seat.click("Btn_Redo");
    seat.click("Btn_Undo");
    seat.click("Btn_DoubleBet");
    seat.click("Btn_PlayGame");
    EXPECT_THAT(seat.sentBets(), ElementsAre(ElementsAre("0/3:20", "5/1:20")));
    seat.wait(4);  // the dice, and the win screen where there is one
    EXPECT_EQ(shownBalance(seat), seat.account().balance);
    for (int round = 0; round < 3; ++round) {
        // A rebet repeats the stakes as last sent, 20 each, and not the 10 first placed.
        seat.click("Btn_Rebet");
        seat.click("Btn_PlayGame");
        EXPECT_THAT(seat.sentBets(), ElementsAre(ElementsAre("0/3:20", "5/1:20"))) << round;
        seat.wait(4);
        EXPECT_EQ(shownBalance(seat), seat.account().balance) << round;
    }
}

TEST(SicBoRooms, TheTimedRoomSendsAtFiftyAndSettlesOnTheResultAtSixty) {
    SeatedPlayer seat("SicBoTimer");
    seat.wait(75 - house::kFirstRoundUnderWay - seat.house().floor().now);  // the next round's start
    seat.sentBets();                                                        // the round joined went out empty
    seat.bet(5, {"6/6", "1/2"});
    // 49 s is still short of the send at 50; 1.5 s more makes 50.5, and another 13 makes 63.5,
    // past the result at 60.
    seat.wait(49);
    EXPECT_TRUE(seat.sentBets().empty());
    seat.wait(1.5);
    EXPECT_THAT(seat.sentBets(), ElementsAre(ElementsAre("6/6:5", "1/2:5")));
    seat.wait(13);
    EXPECT_EQ(shownBalance(seat), seat.account().balance);
    EXPECT_NE(seat.text("Lbl_HandId"), "");
}

TEST(SicBoRooms, TheTimedRoomsResultPhaseBeginsWithItsResultWhateverSecondTheClockHadReached) {
    SeatedPlayer seat(
        "SicBoTimer",
        {{"resultToCome", "1"}, {"timer", 40}, {"gametime", 60}, {"effectstime", 15}, {"pastresults", ""}}, {});
    seat.push("BETDETAILS", dice::sicbo::encodeBetLimits(dice::sicbo::practiceLimits()));
    seat.bet(10, {"0/3"});
    // Joined at second 40, the clock now stands at 50.3, just past the send.
    seat.wait(10.3);
    ASSERT_THAT(seat.sentBets(), ElementsAre(ElementsAre("0/3:10")));
    // At second 51: the clock goes to 60, and the next round opens 15 s later, not 24.
    seat.push("MR", {{"comment", "0"},
                     {"result1", 3},
                     {"result2", 3},
                     {"result3", 4},
                     {"smallbigpos", 0},
                     {"pairwinpositions", 3},
                     {"tripletpositions", -1},
                     {"totalwinpositions", 6},
                     {"paircombinationwinpositions", ParamArray{9, -1, -1}},
                     {"handid", "4101"},
                     {"realchips", 1010.0},
                     {"winamount", 20.0}});
    // 60 + 14 = 74, one short of the wrap at 75; the later 1.5 s carries the clock over it.
    seat.wait(14);
    EXPECT_NE(seat.text("Lbl_AlertMsg"), "Please click on Rebet button");
    EXPECT_EQ(seat.text("Lbl_Score"), "10");
    seat.wait(1.5);
    EXPECT_EQ(seat.text("Lbl_AlertMsg"), "Please click on Rebet button");
    EXPECT_EQ(shownBalance(seat), 1000 - 10 + 20);
}

TEST(SicBoRooms, ALostConnectionEndsThePlainRoomAtOnceAndKeepsTheTimedOneWithItsAlert) {
    SeatedPlayer plain("SicBo");
    plain.drop();
    plain.wait(0.2);
    EXPECT_EQ(plain.scene(), "Login");

    SeatedPlayer timed("SicBoTimer");
    timed.drop();
    for (int second = 0; second < 5; ++second) {
        timed.wait(1);
        EXPECT_EQ(timed.scene(), "SicBoTimer") << second;
        EXPECT_EQ(timed.text("Lbl_AlertMsg"), kNetworkAlert) << second;
    }
}

}  // namespace
}  // namespace casino
