/*
 * Checks a round timer that counts a round down, reports its zones, waits, and then holds until it
 * is released to count the next round. The fixture is itself the game manager the timer calls, and
 * it writes those calls into one list in order. A test joins at some second or starts the timer
 * directly, lets the driver run for a while and compares the calls made in that time. The ring and
 * its text show the colour and the seconds left.
 */
#include "shared/timer/round_timer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "session/room_session.h"
#include "shared/timer/countdown_ring.h"

namespace casino {
namespace {

using testing::ElementsAre;

struct RoundTimer : testing::Test, IGameManager {
    void DoTheWaitingGamePlay(const ParamObject&) override { calls.emplace_back("waiting"); }
    void DoTheNormalGamePlay(const ParamObject&) override { calls.emplace_back("normal"); }
    void GetTime() override { calls.emplace_back("GetTime"); }
    double SetTime() override { return 0; }
    void CloseApp() override { calls.emplace_back("CloseApp"); }
    void ShowAlert() override { calls.emplace_back("ShowAlert"); }
    void Reset() override { calls.emplace_back("Reset"); }
    void SetUpZoneRelatedProcess(std::string_view name, double remaining) override {
        // The time left is part of the entry, so a wrong count shows as well as a wrong zone.
        calls.push_back(fmt::format("{} {}", name, remaining));
    }

    void join(int second, const char* resultToCome, const char* nextHandStart = "4500") {
        // The session must hold the join state before the timer is initialised from it on the last
        // line.
        driver.session().timeValue = second;
        driver.session().shouldWait = resultToCome;
        driver.session().nextHandStart = nextHandStart;
        TimerGameModule::Intialize(driver.session(), 40, 49, *this, timer);
    }
    std::vector<std::string> callsDuring(double seconds) {
        driver.wait(seconds);
        // Empties the list, so each check sees just the calls since the one before.
        return std::exchange(calls, {});
    }

    std::vector<std::string> calls;
    Driver driver;
    Node& node = driver.engine().root().add("clock");
    // Declared ahead of the timer, whose look holds pointers to this ring and text.
    CountdownRing view = addCountdownRing(node, {50, 50}, 50, 20);
    TimerControllerModule& timer = node.attach<TimerControllerModule>(
        TimerControllerModule::Look{&view.text, &view.ring, "", {{"RedZone", 5, rgb(0xFF0000)}}});
};

TEST_F(RoundTimer, CountsARoundWaitsAndCountsTheNextFromZero) {
    join(33, "1");
    // Joining at second 33 of 40 leaves 7; zone calls come at 7, 6 and 5, and the red zone takes
    // over at 5.
    EXPECT_THAT(callsDuring(2.5), ElementsAre("NormalZone 7", "normal", "NormalZone 6", "RedZone 5"));
    EXPECT_EQ(view.text.text(), "05");
    EXPECT_EQ(view.ring.color, rgb(0xFF0000));
    callsDuring(5);
    EXPECT_THAT(callsDuring(2), ElementsAre("NormalZone 40", "NormalZone 40"));
    EXPECT_EQ(view.text.text(), "00");

    // Now the timer waits 9 seconds, asks for the time once and leaves its text blank, however
    // long it then runs.
    timer.StartTimer(9, true, 40, *this);
    EXPECT_THAT(callsDuring(12), ElementsAre("GetTime"));
    EXPECT_EQ(view.text.text(), "");
    // A flag outside the timer releases the next round; without it the count from 40 would not
    // begin.
    bUpdateTheTimer = true;
    EXPECT_THAT(callsDuring(2.5), ElementsAre("NormalZone 40", "Reset", "NormalZone 39", "NormalZone 38"));
    EXPECT_EQ(view.ring.color, rgb(0x00FF00));
}

TEST_F(RoundTimer, StartsFromWhatTheJoinStateSays) {
    join(44, "0");
    // The wait of "4500" is in milliseconds: nothing is due after 4.4 seconds, and the next 0.2
    // cross the end.
    EXPECT_THAT(callsDuring(4.4), ElementsAre("waiting"));
    EXPECT_THAT(callsDuring(0.2), ElementsAre("GetTime"));
    // An unreadable wait raises the alert, yet the game is still told to wait.
    join(44, "0", "soon");
    EXPECT_THAT(callsDuring(0.1), ElementsAre("ShowAlert", "waiting"));
    // A second or a wait beyond the round's 49 seconds is as unreadable.
    join(44, "0", "49001");
    EXPECT_THAT(callsDuring(0.1), ElementsAre("ShowAlert", "waiting"));
    // The first value lies so near the smallest int that taking it from 40 would overflow.
    for (const int second : {-2147483646, -1, 50}) {
        join(second, "1");
        EXPECT_THAT(callsDuring(1.1), ElementsAre("ShowAlert")) << second;
    }
    join(1, "1");
    EXPECT_THAT(callsDuring(0.1), ElementsAre("CloseApp", "NormalZone 39", "normal"));
}

TEST_F(RoundTimer, ReportsEveryZoneOnceASecondAndTakesTheLastMatchingColour) {
    const Color yellow = rgb(0xFFFF00);
    const Color red = rgb(0xFF0000);
    auto& zoned = driver.engine().root().add("zoned").attach<TimerControllerModule>(
        TimerControllerModule::Look{&view.text, &view.ring, "", {{"Yellow", 15, yellow}, {"RedZone", 5, red}}});
    // Starting at second 30 of 40 leaves 10, which is within yellow's 15 but not red's 5.
    zoned.StartTimer(30, false, 40, *this);
    EXPECT_THAT(callsDuring(0.5), ElementsAre("Yellow 10", "NormalZone 10"));
    EXPECT_EQ(view.ring.color, yellow);
    // Brings the run to 4.5 seconds, so that the next second holds the report at 5 left. There
    // both zones match and the later entry, red, sets the colour.
    callsDuring(4);
    EXPECT_THAT(callsDuring(1), ElementsAre("Yellow 5", "RedZone 5"));
    EXPECT_EQ(view.ring.color, red);
}

TEST(TimerInterfaceStruct, WaitsWhatTheJoinStateSaysOrNineSecondsWithoutIt) {
    // One object serves all the cases, so each must overwrite the value left by the one before.
    // Unreadable text gives 0, while a missing entry gives 9.
    TimerInterfaceStruct values;
    for (const auto& [state, wait] : {std::pair{ParamObject{{"nextHandStart", "4500"}}, 4500},
                                      {ParamObject{{"nextHandStart", "soon"}}, 0},
                                      {ParamObject{}, 9}}) {
        EXPECT_EQ(values.GetTimerValueWhenEnterOnTimesUp(state), wait);
        EXPECT_EQ(values.waitingTimerValueInSeconds, wait);
    }
}

}  // namespace
}  // namespace casino
