#include <fmt/core.h>

#include "rooms/every_room.h"
#include "rooms/in_reach.h"

namespace casino {
namespace {

/// Opens the menu first, where the room has one and it is closed.
Node* menuItem(Driver& driver, std::span<const std::string_view> names) {
    if (!usable(driver, names) && driver.shows("menuButton")) {
        driver.click("menuButton");
        driver.wait(1);
    }
    return usable(driver, names);
}

using Layout = RoomTest;

TEST_P(Layout, EverythingClickableIsOnTheScreenAndCanBeHit) {
    for (const auto& [width, height] : {std::pair{800, 636}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        driver.login();
        waitForBetting(driver, GetParam());
        driver.join(GetParam().room);
        driver.wait(1);
        Node& screen = driver.engine().root();
        expectAllInReach(driver, screen);
        // A program without chips has no windows of its own either.
        if (!GetParam().hasChipRack) continue;

        for (const auto& button : {kHistoryButtons, kRulesButtons}) {
            const Node* item = menuItem(driver, button);
            ASSERT_TRUE(item) << button.front();
            driver.click(item->path());
            driver.wait(1);
            const Node* close = usable(driver, "closeButton");
            ASSERT_TRUE(close) << button.front();
            expectAllInReach(driver, *close->parent());
            driver.click(close->path());
            driver.wait(1);
        }

        // A stake brings the table's buttons up, and closes the menu in some rooms.
        if (Node* spot = screen.findIf(isBetSpot)) {
            // A table without a rack stakes by its spots alone.
            if (driver.shows("chips/10")) driver.click("chips/10");
            driver.click(spot->path());
        } else {
            driver.click(kStakeButton);
        }
        EXPECT_GT(roomOf(driver)->audit().unsentStakes, 0);
        if (driver.shows("closebtn")) driver.click("menuButton");
        driver.wait(1);
        expectAllInReach(driver, screen);
        EXPECT_TRUE(menuItem(driver, kLeaveButtons));
    }
}

IN_EVERY_ROOM(Layout);

}  // namespace
}  // namespace casino
