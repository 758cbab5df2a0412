/*
 * Measures the items of the top and bottom bars in each room, first at 800x636 and then at three
 * wider sizes, and expects each item to keep its distance from its own side of the screen. `visit`
 * seats a fresh client for every size, and `barItems` lists what it finds in a fixed order. The
 * test pairs the lists by index, so both must hold the same paths.
 */
#include <fmt/core.h>

#include "platform/widgets/layout.h"
#include "rooms/every_room.h"
#include "shared/art/theme.h"

namespace casino {
namespace {

struct BarItem {
    std::string path;
    // In stage coordinates, so that clients with windows of different sizes can be compared.
    Rect onStage;
    ScreenSide side;
};

/// What stands in the two bars, and the buttons of the top bar's right group that rooms keep on their overlays.
std::vector<BarItem> barItems(Driver& driver, const std::vector<BarItem>& sidesFrom = {}) {
    std::vector<BarItem> items;
    const auto add = [&](Node& node, ScreenSide side) {
        // A side found at the first size wins over the one worked out here. Items pair by their
        // position in the list, and those past the end of `sidesFrom` keep their own.
        if (items.size() < sidesFrom.size()) side = sidesFrom[items.size()].side;
        items.push_back({node.path(), node.toStage().bounds(node.bounds()), side});
    };
    for (const auto& [name, split] :
         {std::pair{"topBar", theme::kTopBarRightGroup}, {"bottomBar", theme::kBottomBarRightGroup}}) {
        Node* bar = driver.find(name);
        if (!bar) continue;
        for (const auto& child : bar->children()) {
            if (child->isDestroyed() || child->name == "tooltip") continue;
            add(*child, child->rect.x < split ? ScreenSide::Left : ScreenSide::Right);
        }
    }
    for (const char* name : {"menuButton", "soundButton", "ButtonHistory", "ButtonRules", "ButtonLeave"}) {
        if (Node* node = driver.find(name)) add(*node, ScreenSide::Right);
    }
    return items;
}

std::vector<BarItem> visit(const RoomScene& scene, int width, int height, const std::vector<BarItem>& sidesFrom,
                           Rect& screen) {
    Driver driver({.width = width, .height = height, .fps = 20});
    driver.login();
    waitForBetting(driver, scene);
    driver.join(scene.room);
    driver.wait(1);
    screen = driver.engine().visibleArea();
    return barItems(driver, sidesFrom);
}

using Bars = RoomTest;

TEST_P(Bars, OnAWideScreenTheLeftGroupsKeepToTheLeftEdgeAndTheRightGroupsToTheRight) {
    Rect stage;
    const std::vector<BarItem> onStage = visit(GetParam(), 800, 636, {}, stage);
    ASSERT_FALSE(onStage.empty());
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Rect screen;
        const std::vector<BarItem> wide = visit(GetParam(), width, height, onStage, screen);
        // Ends the test on a mismatch, since the loop below indexes both lists with one counter.
        ASSERT_EQ(wide.size(), onStage.size());
        for (std::size_t i = 0; i < wide.size(); ++i) {
            SCOPED_TRACE(onStage[i].path);
            ASSERT_EQ(wide[i].path, onStage[i].path);
            const Rect& before = onStage[i].onStage;
            const Rect& now = wide[i].onStage;
            // As far from its edge of the screen as it stood from the stage's.
            if (onStage[i].side == ScreenSide::Left) {
                // If the visible area starts at x = -100, an item that stood at 12 on the stage
                // must now stand at -88.
                EXPECT_NEAR(now.x - screen.x, before.x, 0.01);
            } else {
                EXPECT_NEAR(screen.right() - now.right(), kStage.right() - before.right(), 0.01);
            }
            EXPECT_NEAR(now.y, before.y, 0.01);
            EXPECT_NEAR(now.w, before.w, 0.01);
        }
    }
}

IN_EVERY_ROOM(Bars);

}  // namespace
}  // namespace casino
