// The tables that widen as the dice boards do: on a wide screen they reach as far to either side as sic bo's board.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "drive/driver.h"
#include "rooms/table_pieces.h"

namespace casino {
namespace {

/// The left and right of the table's pieces, in shares of the screen's width from its left edge.
std::pair<double, double> across(const std::string& room, int width, int height) {
    Driver driver({.width = width, .height = height, .fps = 20});
    driver.login();
    driver.join(room);
    driver.wait(1);
    const Node* table = driver.find(room + "/table");
    EXPECT_TRUE(table);
    if (!table) return {};
    const Rect pieces = tablePieces(*table);
    const Rect screen = driver.engine().visibleArea();
    return {(pieces.x - screen.x) / screen.w, (pieces.right() - screen.x) / screen.w};
}

TEST(WideBoards, BingoAndDiceColourReachAsFarAsSicBosBoardOnAWideScreenAndStandAsLaidOutOnTheStage) {
    // Where each stands on the stage's own shape, from the stage's left edge.
    const std::map<std::string, double> laidOut{{"Bingo", 10}, {"DiceColor", 24}};
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        const auto board = across("SicBo", width, height);
        for (const auto& [room, stageLeft] : laidOut) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, width, height));
            const auto [left, right] = across(room, width, height);
            if (width == 800) {
                EXPECT_NEAR(left, stageLeft / 800, 0.001);
                EXPECT_NEAR(right, 1 - stageLeft / 800, 0.011);
            } else {
                EXPECT_NEAR(left, board.first, 0.008);
                EXPECT_NEAR(right, board.second, 0.008);
            }
        }
    }
}

}  // namespace
}  // namespace casino
