/*
 * Drives TableAlerts over a real AlertBox and checks who holds the turn, what the box reads and
 * when the way to the lobby is taken. Time passes only through the stage's frames, so the waits
 * are measured against the fixture's 1.5 seconds for an alert and 3 for leaving.
 */
#include "shared/table/table_alerts.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/test_stage.h"

namespace casino {
namespace {

struct Alerts : testing::Test {
    std::optional<std::string> shown() const { return box.isShown() ? std::optional(box.message()) : std::nullopt; }

    TestStage stage;
    AlertBox& box = addAlertBox(*stage.scene, {100, 100, 300, 80});
    int toLobby = 0;
    // Held by pointer so that a test can destroy it while the box and the stage live on.
    std::unique_ptr<TableAlerts> alerts = std::make_unique<TableAlerts>(
        box, AlertRules{.seconds = 1.5}, AlertExits{.toLobby = [this] { ++toLobby; }, .seconds = 3});
};

TEST_F(Alerts, ADisplayOfTheRoomsOwnHoldsTheTurnUntilReleased) {
    alerts->hold();
    EXPECT_TRUE(alerts->isDirty());
    alerts->ShowAlert("waits");
    EXPECT_EQ(shown(), std::nullopt);
    alerts->release();
    alerts->ShowAlert("first");
    alerts->ShowAlert("second");
    // Neither the alert refused during the hold nor the one refused behind "first" is kept for
    // later: after 1.5 seconds the box is empty.
    EXPECT_EQ(shown(), "first");
    EXPECT_TRUE(alerts->isDirty());
    stage.wait(1.5);
    EXPECT_EQ(shown(), std::nullopt);
    EXPECT_FALSE(alerts->isDirty());
}

TEST_F(Alerts, ALeavingMessageShowsOverTheTurnAndLeadsToTheLobbyOnce) {
    alerts->ShowAlert("prompt");
    alerts->showLeaving("leaving");
    EXPECT_EQ(shown(), "leaving");
    EXPECT_TRUE(alerts->isDirty()) << "the prompt still holds the turn";
    stage.wait(1);
    alerts->showLeaving("leaving again");
    alerts->HideAlertBox();
    // 1 + 2.1 seconds pass the 3 of the first message. Had the second one started the time anew,
    // the lobby would be due only at 4.
    stage.wait(2.1);
    EXPECT_EQ(toLobby, 1);
    stage.wait(3);
    EXPECT_EQ(toLobby, 1);
}

TEST_F(Alerts, AMessageAsideTakesNoTurnAndGoesWithTheTimeAlreadyRunning) {
    alerts->showAside("aside");
    EXPECT_EQ(shown(), "aside");
    EXPECT_FALSE(alerts->isDirty());
    stage.wait(5);
    EXPECT_EQ(shown(), "aside") << "it has no time of its own";
    alerts->ShowAlert("prompt");
    EXPECT_EQ(shown(), "prompt");
    stage.wait(1);
    alerts->showAside("aside again");
    EXPECT_EQ(shown(), "aside again");
    EXPECT_TRUE(alerts->isDirty()) << "the prompt still holds the turn";
    // 1 + 0.6 seconds pass the prompt's 1.5, which takes the message aside with it.
    stage.wait(0.6);
    EXPECT_EQ(shown(), std::nullopt);
    alerts->showLast("last");
    alerts->showAside("aside");
    EXPECT_EQ(shown(), "last");
}

TEST_F(Alerts, TheTimesItSetRunningEndWithIt) {
    alerts->ShowAlert("prompt");
    alerts->showLeaving("leaving");
    alerts.reset();
    // Long enough for both the prompt's 1.5 seconds and the leaving's 3 to have run out.
    stage.wait(4);
    EXPECT_EQ(toLobby, 0);
    EXPECT_EQ(shown(), "leaving") << "nothing hides the box any more";
}

}  // namespace
}  // namespace casino
