// The card tables on a screen wider than their stage: the pieces at the sides move out, casino war's middle grows,
// and all stay on the screen.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <tuple>

#include "drive/driver.h"
#include "platform/scene/engine.h"
#include "rooms/table_pieces.h"
#include "shared/cards/card_art.h"

namespace casino {
namespace {

struct Spread {
    Rect pieces;   ///< what the table's pieces cover, in stage units
    Rect visible;  ///< the stage units that the screen shows
};

Spread spreadOf(const std::string& room, int width, int height) {
    Driver driver({.width = width, .height = height, .fps = 20});
    driver.login();
    driver.wait(2);
    driver.join(room);
    driver.wait(1);
    // The mini flush table shows its seats once it has one.
    if (driver.shows("table0")) {
        driver.click("table0");
        driver.wait(4);
    }
    const Node* table = driver.find(room + "/table");
    EXPECT_TRUE(table) << room;
    return {table ? tablePieces(*table) : Rect{}, driver.engine().visibleArea()};
}

TEST(CardTables, AWideScreenSpreadsThePiecesOutToItsSidesAndKeepsThemOnIt) {
    for (const std::string room : {"AndarBaharTimer", "Blackjack", "CasinoWar", "MiniFlush"}) {
        SCOPED_TRACE(room);
        const Spread narrow = spreadOf(room, 800, 636);
        const Spread wide = spreadOf(room, 1920, 1080);
        const double extra = wide.visible.w - narrow.visible.w;
        ASSERT_GT(extra, 300);
        // A third of what the screen adds, at the least, and about as much on either side.
        EXPECT_GT(wide.pieces.w - narrow.pieces.w, extra / 3);
        EXPECT_NEAR(narrow.pieces.x - wide.pieces.x, wide.pieces.right() - narrow.pieces.right(), 40);
        EXPECT_GE(wide.pieces.x, wide.visible.x);
        EXPECT_LE(wide.pieces.right(), wide.visible.right());
    }
}

TEST(CardTables, CasinoWarsCardsSpotsAndChipsGrowWithAWideScreenAndKeepClearOfTheAlertAndTheBar) {
    for (const auto& [width, height, growth] : {std::tuple{800, 636, 1.0}, {1920, 1080, 1.25}, {2400, 1080, 1.25}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        driver.login();
        driver.join("CasinoWar");
        driver.wait(1);
        driver.click("chips/10");
        driver.click("spots/0");
        const auto onStage = [&driver](const std::string& name) {
            const Node* node = driver.find(name);
            EXPECT_TRUE(node) << name;
            return node ? node->toStage().bounds(node->bounds()) : Rect{};
        };
        EXPECT_NEAR(onStage("spots/0").w, 100 * growth, 0.5);
        EXPECT_NEAR(onStage("BetRegion").w, 40 * growth, 0.5) << "the play's chips";
        EXPECT_NEAR(onStage("playerDeck").h, 76 * kCardAspect * growth, 0.5) << "where the player's card lands";
        const Rect alert = onStage("alerts");
        const double barTop = onStage("bottomBar").y;
        for (const char* name : {"dealerDeckPrint", "playerDeckPrint", "cardOrigin", "versus"}) {
            const Rect common = onStage(name).intersection(alert);
            EXPECT_TRUE(common.w <= 0 || common.h <= 0) << name << " under the alert";
        }
        for (const char* name : {"spots/0", "spots/1", "warSpot"}) EXPECT_LE(onStage(name).bottom(), barTop) << name;
        const Rect screen = driver.engine().visibleArea();
        const Rect pieces = tablePieces(*driver.find("CasinoWar/table"));
        EXPECT_GE(pieces.x, screen.x);
        EXPECT_LE(pieces.right(), screen.right());
    }
}

}  // namespace
}  // namespace casino
