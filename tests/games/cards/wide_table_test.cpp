// The card tables on a screen wider than their stage: the pieces at the sides move out, and all stay on the screen.
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "platform/scene/engine.h"

namespace casino {
namespace {

struct Spread {
    Rect pieces;   ///< what the table's pieces cover, in stage units
    Rect visible;  ///< the stage units that the screen shows
};

/// The pieces are the table's shown nodes with an area, apart from those as wide as the stage: the felt's print,
/// the layers and the rows that grow with the screen.
void addPieces(const Node& node, Rect& covered) {
    for (const auto& child : node.children()) {
        if (!child->isShown()) continue;
        const Rect rect = child->toStage().bounds(child->bounds());
        if (rect.w > 0 && rect.h > 0 && rect.w < kStage.w) covered = covered.united(rect);
        addPieces(*child, covered);
    }
}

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
    Spread spread{{}, driver.engine().visibleArea()};
    if (table) addPieces(*table, spread.pieces);
    return spread;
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

}  // namespace
}  // namespace casino
