/*
 * Checks that a number wheel comes to rest on the number it was told, whatever the frame rate, and
 * reports each stage of the spin once and in order. A helper plays the engine: it starts the
 * wheel, gives it the number, and mixes fixed steps with frame updates until the wheel stops.
 * Other tests step the wheel by hand to measure its speed and to see what happens when the result
 * comes late.
 */
#include "shared/number_wheel/number_wheel_spin.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>

namespace casino {
namespace {

// The index in this list is the slot on the wheel, and the number there is what the slot shows.
constexpr std::array kOrder{4, 0, 6, 2, 5, 1, 3};

/// Steps a wheel as the engine does, and notes its reports.
class SpinRun {
public:
    explicit SpinRun(NumberWheelSpinSettings settings) : wheel(kOrder, settings) {
        note(wheel.freeSpinEnded, "free");
        note(wheel.settling, "settling");
        note(wheel.near, "near");
        note(wheel.stopped, "stopped");
    }

    /// The seconds that the spin took.
    double spinTo(int number, double frameTime) {
        // The same wheel is spun many times, so old reports are dropped to leave those of this
        // spin.
        reports.clear();
        wheel.StartRotating();
        wheel.setNumberToStop(number);
        double time = 0;
        // The limit of 60 seconds ends the loop even if the wheel never stops.
        for (double stepped = 0; wheel.isTurning() && time < 60; time += frameTime) {
            // Fixed steps of 0.02 seconds catch up with the frame time: a frame of 0.1 seconds
            // runs about five of them, while at 144 frames a second some frames run none.
            for (; stepped <= time; stepped += 0.02) wheel.fixedUpdate(0.02);
            wheel.update(frameTime);
        }
        return time;
    }

    NumberWheelSpin wheel;
    std::vector<std::string> reports;

private:
    void note(Signal<>& signal, const char* name) {
        // The handler captures this object, so a SpinRun must stay where it was built.
        handles_.push_back(signal.connect([this, name] { reports.emplace_back(name); }));
    }

    std::vector<Handle> handles_;
};

TEST(NumberWheelSpin, RestsOnEveryNumberAtAnyFrameRateAndReportsOnce) {
    for (const TurningSense sense : {TurningSense::Clockwise, TurningSense::Anticlockwise}) {
        for (const double fps : {1.0, 4.0, 20.0, 60.0, 144.0}) {
            SpinRun run({.sense = sense});
            for (int slot = 0; slot < std::ssize(kOrder); ++slot) {
                SCOPED_TRACE(testing::Message() << fps << " frames a second, slot " << slot);
                run.spinTo(kOrder.at(slot), 1 / fps);
                EXPECT_EQ(run.wheel.numberAtPointer(), kOrder.at(slot));
                // Seven slots lie 360 / 7, about 51.43 degrees, apart, so slot 2 rests near
                // -102.86 degrees. The remainder removes whole turns, which lets the angle be
                // compared after any number of them.
                EXPECT_NEAR(std::remainder(run.wheel.angle() + slot * 360.0 / kOrder.size(), 360), 0, 0.051);
                EXPECT_THAT(run.reports, testing::ElementsAre("free", "settling", "near", "stopped"));
            }
        }
    }
}

TEST(NumberWheelSpin, ASlowFrameDoesNotCostAnotherTurn) {
    // Steps of 20 degrees keep missing a window that is one degree wide.
    SpinRun run({.windowFrom = 110, .windowTo = 110});
    for (const int number : kOrder) EXPECT_LT(run.spinTo(number, 0.1), 9.5);
}

TEST(NumberWheelSpin, TheFreeSpinSlowsDownToItsFloor) {
    NumberWheelSpin wheel(kOrder, {.freeSpinTime = 20, .speedFloor = 5});
    const auto nextStep = [&] {
        const double before = wheel.angle();
        wheel.fixedUpdate(0.02);
        return std::remainder(wheel.angle() - before, 360);
    };
    wheel.StartRotating();
    // The speed starts at 15 and one step turns 20 * 15 * 0.02 = 6 degrees.
    EXPECT_NEAR(nextStep(), 20 * 15 * 0.02, 1e-9);
    // 600 steps are 12 seconds, still inside the free spin of 20, and by then a step has shrunk to
    // 20 * 5 * 0.02 = 2 degrees.
    for (int step = 0; step < 600; ++step) nextStep();
    EXPECT_NEAR(nextStep(), 20 * 5 * 0.02, 1e-9);
}

TEST(NumberWheelSpin, AWheelStartedBeforeItsResultTurnsOnUntilTheResultComes) {
    NumberWheelSpin wheel(kOrder, {.freeSpinTime = 2});
    // A number given before the start does not count as the result: the wheel still turns after 20
    // seconds, ten times its free spin.
    wheel.setNumberToStop(kOrder[3]);
    wheel.StartRotatingUntilTarget();
    for (int step = 0; step < 20 * 50; ++step) {
        wheel.fixedUpdate(0.02);
        wheel.update(0.02);
    }
    EXPECT_TRUE(wheel.isTurning());

    wheel.setNumberToStop(kOrder[5]);
    for (int step = 0; step < 60 * 50 && wheel.isTurning(); ++step) {
        wheel.fixedUpdate(0.02);
        wheel.update(0.02);
    }
    EXPECT_FALSE(wheel.isTurning());
    EXPECT_EQ(wheel.numberAtPointer(), kOrder[5]);
}

}  // namespace
}  // namespace casino
