// The soak's auditor against a real table: it finds money that went astray, and only that.
#include <gtest/gtest.h>

#include "house/house.h"
#include "rooms/auditor.h"

namespace casino {
namespace {

constexpr std::string_view kRoom = "CardRouletteTimer";

const RoomScene& scene(std::string_view room = kRoom) {
    return sceneOf(room);
}

/// Until the round's send, with 10 on a spot.
void stakeTen(Driver& driver, std::string_view room = kRoom) {
    driver.login();
    driver.wait(2);
    driver.enter(std::string(room));
    waitForBetting(driver, scene(room));
    driver.click("chips/10");
    driver.click("spots/1/3");
    driver.sent();
}

/// The frames from `stakeTen` to the one that sends the stakes: the same in every run.
int framesToTheSend(std::string_view room = kRoom) {
    Driver driver;
    stakeTen(driver, room);
    for (int frames = 1;; ++frames) {
        driver.step();
        if (!driver.sent("MD").empty()) return frames;
    }
}

/// A timed table offers a top-up as it comes; one that comes in the frame that sends the stakes shows as one change of
/// the table's money with the send, smaller than the stake or even a rise. The house still received only what was sent.
TEST(Auditor, TakesAStakeSentInTheFrameOfATopUpAsTakenOffTheTable) {
    struct Case {
        double topUp;
        double alsoReceived;  ///< by the house, and never on the table
        bool found;
    } cases[] = {{5000, 0, false}, {4, 0, false}, {5000, 150, true}, {4, 150, true}, {0, 150, true}};
    const int frames = framesToTheSend();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "top-up " << c.topUp << ", also received " << c.alsoReceived);
        Driver driver;
        const Auditor auditor(driver, scene());
        stakeTen(driver);
        for (int frame = 1; frame < frames; ++frame) driver.step();
        // Pushed now, it reaches the table in the next frame.
        if (c.topUp > 0) house::House::topUp(driver.account(), c.topUp);
        if (c.alsoReceived > 0) driver.house().floor().received.emit(std::string(kRoom), c.alsoReceived);
        driver.step();
        ASSERT_EQ(driver.sent("MD").size(), 1u);
        bool found = false;
        try {
            driver.wait(30);
        } catch (const Finding& finding) {
            found = true;
            EXPECT_NE(std::string(finding.what()).find("the house received 150 more"), std::string::npos)
                << finding.what();
        }
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(auditor.roundsPlayed(), 1);
    }
}

/// A "chips" that the server sends unasked takes the player to the lobby at the end of the frame, and the table may
/// send its stakes in that very frame. They were that table's, paid for there: the table of the next visit, which
/// joins with those stakes already with the house, sent none of them.
TEST(Auditor, ChargesAStakeSentAsTheSceneGivesWayToTheTableThatSentIt) {
    const int frames = framesToTheSend();
    Driver driver;
    const Auditor auditor(driver, scene(), Auditor::Line::Faulty);
    stakeTen(driver);
    for (int frame = 1; frame < frames; ++frame) driver.step();
    driver.push("chips", ParamObject{}.put("realchips", driver.account().balance.amount()));
    driver.step();
    ASSERT_EQ(driver.sent("MD").size(), 1u);
    ASSERT_EQ(driver.scene(), kLobbyScene);
    driver.enter(std::string(kRoom));
    EXPECT_NO_THROW(driver.wait(5));
}

/// A table that takes its balance a moment after it opens shows nothing until then, and a top-up that comes meanwhile
/// waits apart for Refresh: that is loading, not money astray.
TEST(Auditor, LetsATableTakeItsBalanceAMomentAfterItOpensWithATopUpOfferedMeanwhile) {
    const RoomScene& bingo = scene("Bingo");
    Driver driver;
    const Auditor auditor(driver, bingo);
    driver.login();
    driver.wait(2);
    // The top-up goes out in the room's first frame, and so reaches the table before it has taken its balance.
    const auto audit = driver.afterStep;
    bool toppedUp = false;
    driver.afterStep = [&] {
        audit();
        if (toppedUp || driver.scene() != "Bingo") return;
        toppedUp = true;
        house::House::topUp(driver.account(), 3374);
    };
    driver.enter("Bingo");
    EXPECT_NO_THROW(driver.wait(6));
    driver.click("RefreshButton");
    EXPECT_NO_THROW(driver.wait(6));
    EXPECT_EQ(driver.text("balanceLabel"), "13374.00");
}

/// A win's "TAKE" tells the table its balance, which it takes less the stakes that it has yet to send; here it comes in
/// the frame that sends them. On a faulty line that balance may be any, so that the change of the table's money says
/// nothing of what the send took off; on an honest one the books must still add up.
TEST(Auditor, ReadsNoStakeOffATableThatTakesAFaultyLinesBalanceInTheFrameOfItsSend) {
    constexpr std::string_view room = "KelTargetTimer";
    const int frames = framesToTheSend(room);
    for (const auto line : {Auditor::Line::Faulty, Auditor::Line::Honest}) {
        SCOPED_TRACE(line == Auditor::Line::Faulty ? "faulty" : "honest");
        Driver driver;
        const Auditor auditor(driver, scene(room), line);
        stakeTen(driver, room);
        for (int frame = 1; frame < frames; ++frame) driver.step();
        const double told = driver.account().balance - 4730;
        bool found = false;
        try {
            // It reaches the table in the push's first frame.
            driver.push("TAKE", ParamObject{}
                                    .put("realchips", told)
                                    .put("winamt", 0.0)
                                    .put("betssent", "0")
                                    .put("betamt", 0.0)
                                    .put("bonus", 0)
                                    .put("handid", 0));
        } catch (const Finding& finding) {
            found = true;
            EXPECT_NE(std::string(finding.what()).find("10 were sent, but 4740 debited"), std::string::npos)
                << finding.what();
        }
        ASSERT_EQ(driver.sent("MD").size(), 1u);
        EXPECT_EQ(roomOf(driver)->audit().balance, told - 10);
        EXPECT_EQ(found, line == Auditor::Line::Honest);
    }
}

}  // namespace
}  // namespace casino
