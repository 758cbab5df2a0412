/*
 * Spins the wheel rig to every number from 0 to 36 at a slow, a usual and a fast frame rate, and
 * checks that each spin signals its stop once, with the ball on the number asked for.
 */
#include <gtest/gtest.h>

#include "games/roulette/wheel/roulette_wheel_rig.h"
#include "support/test_stage.h"

namespace casino::roulette {
namespace {

TEST(RouletteWheelRig, ReportsOnceWithTheBallInTheServersPocketAtAnyFrameRate) {
    for (const int fps : {7, 30, 144}) {
        TestStage stage;
        stage.fps = fps;
        auto& rig = stage.scene->add("wheel", {0, 0, 286, 286}).attach<RouletteWheelRig>(SingleZero(), WheelSettings{});
        std::vector<std::optional<int>> stops;
        const Handle listener = rig.stopped.connect([&] { stops.push_back(rig.numberUnderBall()); });
        for (int number = 0; number <= 36; ++number) {
            rig.StartWheelRotation(number);
            stage.wait(4);
            // The stop must fall between 4 and 4.6 seconds.
            EXPECT_TRUE(stops.empty());
            stage.wait(0.6);
            EXPECT_EQ(stops, std::vector<std::optional<int>>(1, number)) << fps;
            stops.clear();
            // A second, late signal would land in the emptied list and fail the next pass.
            stage.wait(1);
        }
    }
}

}  // namespace
}  // namespace casino::roulette
