/*
 * Follows the computed spin in steps of 5 ms into every pocket of the double-zero wheel, under two
 * sets of settings, starting each further spin from the pose the last one ended in.
 */
#include "games/roulette/wheel/spin_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "games/roulette/rules/layout.h"

namespace casino::roulette {
namespace {

TEST(SpinPath, TheBallRunsAgainstTheWheelWithoutAJumpAndEndsInEveryPocket) {
    constexpr double kStep = 0.005;
    for (const WheelSettings& settings : {WheelSettings{}, {.speed = 20, .firstReleaseDelay = 4, .settleRate = 1.2}}) {
        WheelPose pose;
        for (int number : DoubleZero().pockets) {
            const SpinPath path(settings, settings.releaseDelay, pose, DoubleZero().angleOf(number), number);
            for (double time = kStep; time < path.stopTime() + kStep; time += kStep) {
                const WheelPose next = path.at(time);
                // The remainder folds the difference into -180 to 180, so passing 360 is no jump;
                // 1200 degrees a second allow 6 a step.
                const double moved = std::remainder(next.ball - pose.ball, 360);
                ASSERT_LT(std::abs(moved) / kStep, 1200) << number << " at " << time;
                ASSERT_LT(std::abs(next.depth - pose.depth), 0.05) << number << " at " << time;
                ASSERT_TRUE(time > path.dropTime() || (moved < 0 && next.wheel > pose.wheel));
                pose = next;
            }
            const WheelPose seated = path.at(path.stopTime() - 0.3);
            // Measured against the turning wheel, 0.3 seconds before the stop.
            EXPECT_NEAR(std::remainder(seated.ball - seated.wheel - DoubleZero().angleOf(number), 360), 0, 1e-6);
            EXPECT_EQ(seated.depth, 1);
        }
    }
}

}  // namespace
}  // namespace casino::roulette
