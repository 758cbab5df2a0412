// The flat wheel and its three drivers, each in a scene of its own.
#include <gtest/gtest.h>

#include "games/roulette/overlay/close_ups.h"
#include "games/roulette/overlay/ner_ball_manager.h"
#include "games/roulette/overlay/rotate_coroutine.h"
#include "support/log_capture.h"
#include "support/test_stage.h"

namespace casino::roulette {
namespace {

// A stage with one single-zero wheel that a test moves frame by frame, so that times and angles
// depend on the frame rate and not on the real clock.
struct FlatWheelScene : TestStage {
    explicit FlatWheelScene(int framesPerSecond = 60) { fps = framesPerSecond; }

    /// The seconds until `done`, or none if that takes longer than any spin may.
    std::optional<double> secondsUntil(const std::function<bool()>& done) {
        // Asks before it steps, so a condition that already holds gives 0. The limit is 30 seconds
        // of stage time at any frame rate.
        for (int frames = 0; frames < 30 * fps; ++frames, frame()) {
            if (done()) return static_cast<double>(frames) / fps;
        }
        return std::nullopt;
    }

    /// Degrees clockwise.
    double turnInAFrame(const Node& turning) {
        const double before = turning.rotation;
        // Steps the whole scene, so two calls in a row measure two successive frames.
        frame();
        return turning.rotation - before;
    }

    Node& node = scene->add("wheel", {100, 100, 300, 300});
    FlatWheel& wheel = node.attach<FlatWheel>(SingleZero());
};

// Adds a driver to the wheel and counts how often it reports its stop.
template <class Driver>
struct OverlayScene : FlatWheelScene {
    using FlatWheelScene::FlatWheelScene;

    /// Runs a spin that has been started, and checks where it ends and that it reports once.
    double expectStopOn(int number) {
        stops = 0;
        const auto seconds = secondsUntil([this] { return stops > 0; });
        // Leaves time for a second, unwanted report, which the count below would show.
        wait(2);
        EXPECT_EQ(stops, 1) << number << " at " << fps;
        EXPECT_NEAR(wheel.degreesBetween(number), 0, 0.01) << number << " at " << fps;
        EXPECT_TRUE(wheel.showsResult());
        EXPECT_EQ(node.find("HighLightText")->template component<Label>()->text(), std::to_string(number));
        // A spin that never ends gives 99, which breaks the upper bound that callers set on the
        // time.
        return seconds.value_or(99);
    }

    Driver& driver = node.template attach<Driver>(wheel);
    int stops = 0;
    // Declared after `stops`, because the callback raises it.
    Handle counting = driver.stopped.connect([this] { ++stops; });
};

TEST(RotateCoroutine, EndsOnEveryNumberAtAnyFrameRate) {
    for (const int fps : {4, 30, 60, 144}) {
        OverlayScene<RotateCoroutine> scene(fps);
        for (const int number : SingleZero().pockets) {
            // The ball drops before the number is known and circles for five seconds, which are
            // added to the measured time below.
            scene.driver.DropTheBall();
            scene.wait(5);
            scene.driver.numberToStop = number;
            const double seconds = 5 + scene.expectStopOn(number);
            EXPECT_GT(seconds, 6);
            // At 4 frames a second one frame lasts a quarter of a second, so the spin may take
            // longer.
            EXPECT_LT(seconds, fps < 10 ? 19 : 14) << number << " at " << fps;
            scene.driver.Reset();
            EXPECT_FALSE(scene.wheel.showsResult());
        }
    }
}

// The waits add up to points on the spin's course: the ball's circle is still at full size after
// 0.7 seconds, small at 1.6, and the wheel turns at about 220 degrees a second at 4.0 and 95 near
// 6.0. Per frame that is 3.67 and 1.58 degrees.
TEST(RotateCoroutine, SpiralsInAgainstTheWheelAndIsNotStoppedByAReset) {
    OverlayScene<RotateCoroutine> scene;
    scene.driver.numberToStop = 17;
    scene.driver.DropTheBall();
    scene.wait(0.7);
    EXPECT_EQ(scene.wheel.ballCircle().scale.x, 1.3);
    EXPECT_EQ(scene.wheel.innerWheel().rotation, -scene.wheel.ballCircle().rotation);
    scene.wait(0.9);
    EXPECT_DOUBLE_EQ(scene.wheel.ballCircle().scale.x, 0.78);
    scene.wait(2.4);
    EXPECT_NEAR(scene.turnInAFrame(scene.wheel.innerWheel()), 11.0 * 20 / 60, 0.15);
    scene.wait(1.95);
    EXPECT_NEAR(scene.turnInAFrame(scene.wheel.innerWheel()), 9.5 * 10 / 60, 0.1);
    // Comes in the middle of the spin, which still has to end on 17 and report.
    scene.driver.Reset();
    scene.expectStopOn(17);
}

TEST(TestScript, EndsOnEveryNumberAlsoWhenAFrameJumpsTheWindow) {
    for (const int fps : {10, 60, 240}) {
        OverlayScene<TestScript> scene(fps);
        for (const int number : SingleZero().pockets) {
            scene.driver.NumberToStop = number;
            scene.driver.DropTheBall();
            EXPECT_LT(scene.expectStopOn(number), 11);
            scene.driver.Reset();
        }
    }
}

TEST(TestScript, FollowsItsRampsAndStandsAfterAReset) {
    OverlayScene<TestScript> scene;
    scene.driver.DropTheBall();
    scene.wait(0.7);
    EXPECT_EQ(scene.driver.speed(), 0);
    // Three seconds after the drop, near the top of the ramp. The wheel and the ball's circle then
    // turn in opposite directions.
    scene.wait(0.05 + 2.25);
    EXPECT_NEAR(scene.driver.speed(), 425, 6);
    EXPECT_GT(scene.turnInAFrame(scene.wheel.innerWheel()), 0);
    EXPECT_LT(scene.turnInAFrame(scene.wheel.ballCircle()), 0);
    scene.wait(2);
    EXPECT_NEAR(scene.driver.speed(), 40, 5);

    // Unlike RotateCoroutine, this driver gives the spin up on a reset: no report comes in the
    // next 15 seconds.
    scene.driver.Reset();
    scene.wait(15);
    EXPECT_EQ(scene.stops, 0);
    EXPECT_EQ(scene.wheel.innerWheel().rotation, 0);
    EXPECT_EQ(scene.wheel.ballCircle().scale.x, 1.3);
}

TEST(CloseCamLineTwoD, TurnsUntilTheNumberMeetsTheBallAndThenWritesIt) {
    TestStage stage;
    // Coarse frames make each step of the wheel large, and it still has to meet the ball within
    // half a degree.
    stage.fps = 7;
    auto& wheel = stage.scene->add("wheel", {0, 0, 300, 300}).attach<FlatWheel>(DoubleZero());
    Label& resultText = addLabel(*stage.scene, "resultText", {0, 300, 100, 30}, "", {});
    stage.scene->attach<CloseCamLineTwoD>(wheel, resultText).SetNumberToStop(kDoubleZero);
    stage.wait(1);
    EXPECT_EQ(resultText.text(), "");
    stage.wait(1);
    EXPECT_EQ(resultText.text(), "00");
    EXPECT_NEAR(wheel.degreesBetween(kDoubleZero), 0, 0.5);
}

TEST(Rotate, ShrinksAfterASecond) {
    FlatWheelScene scene;
    scene.node.attach<Rotate>().RotateBaseCircle(scene.node);
    scene.wait(0.9);
    EXPECT_EQ(scene.node.scale.x, 1);
    scene.wait(1.7);
    EXPECT_DOUBLE_EQ(scene.node.scale.x, 0.6);
}

// The wheel under NERBallManager, with the base circle whose flag tells whether a spin is running.
// The circle is declared first because the manager takes a reference to it.
struct PrototypeScene : FlatWheelScene {
    bool comesToRest() {
        return secondsUntil([this] { return !baseCircle.rotateBaseCircle; }).has_value();
    }

    Rotate& baseCircle = scene->add("baseCircle").attach<Rotate>();
    NERBallManager& manager = wheel.innerWheel().attach<NERBallManager>(wheel, baseCircle, 1);
};

TEST(NERBallManager, AClickSpinsOneWayAndEasesBackOntoTheNumber) {
    PrototypeScene scene;
    // 26 comes twice, so a spin that starts on its own target is covered too.
    for (const int number : {0, 17, 26, 26, 5}) {
        scene.manager.NumberToStop = number;
        scene.click({5, 5});
        EXPECT_TRUE(scene.baseCircle.rotateBaseCircle);
        // The condition runs a frame of its own, so each pass takes two and 0.4 counted seconds
        // are 0.8 on the stage. A time-out gives no value, which compares as less than 0.4 and
        // fails.
        ASSERT_GT(scene.secondsUntil([&] { return scene.turnInAFrame(scene.wheel.innerWheel()) > 0; }), 0.4);
        EXPECT_NEAR(scene.wheel.degreesTo(number), 115, 12) << "where the ease begins";
        ASSERT_TRUE(scene.comesToRest());
        EXPECT_LE(scene.wheel.degreesBetween(number), 0.05);
    }
}

TEST(NERBallManager, TwoClicksRunTwoSpinsThatBothEnd) {
    PrototypeScene scene;
    LogCapture log;
    scene.manager.NumberToStop = 8;
    scene.click({5, 5});
    scene.wait(0.5);
    // Clicked half a second into the first spin. It neither replaces that spin nor is ignored, so
    // the log gets one line from each.
    scene.click({5, 5});
    scene.wait(20);
    EXPECT_EQ(log.text(), "Did It Stopped\nDid It Stopped\n");
    EXPECT_EQ(scene.wheel.numberUnderBall(), 8);
}

TEST(NERBallManager, DriftsAtSixtyDegreesToTheLineToTheCentre) {
    PrototypeScene scene;
    Node& numbers = scene.wheel.innerWheel();
    const Vec2 start = numbers.center() - Vec2{50, 0};
    numbers.setCenter(start);
    scene.manager.startRotating = true;
    scene.wait(1);
    // Two units a second at sixty degrees: 2 × cos 60° = 1 to the right and 2 × sin 60° = √3
    // upwards, where y falls.
    EXPECT_NEAR(numbers.center().x - start.x, 1, 1e-6);
    EXPECT_NEAR(numbers.center().y - start.y, -std::sqrt(3), 1e-6);
}

}  // namespace
}  // namespace casino::roulette
