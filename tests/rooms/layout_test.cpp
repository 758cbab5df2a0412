#include <fmt/core.h>

#include "rooms/every_room.h"
#include "rooms/in_reach.h"
#include "rooms/stakes_clear.h"
#include "rooms/texts_clear.h"
#include "shared/table/slide_menu.h"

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

void closeMenu(Driver& driver) {
    // Items tucked under the menu button are still shown, so ask the menu whether it is open.
    const auto* menu = driver.engine().root().findComponent<SlideMenu>();
    if (menu ? !menu->isMenuClosed() : driver.shows("closebtn")) driver.click("menuButton");
    driver.wait(1);
}

/// The buttons of the windows that only some rooms have, beside history and rules.
constexpr std::array<std::string_view, 1> kOtherWindowButtons{"payoutBtn"};

/// Opens the window, checks it, and closes it again.
void expectWindowReadable(Driver& driver, std::span<const std::string_view> button) {
    SCOPED_TRACE(button.front());
    const Node* item = menuItem(driver, button);
    ASSERT_TRUE(item);
    driver.click(item->path());
    driver.wait(1);
    const Node* close = usable(driver, "closeButton");
    ASSERT_TRUE(close);
    expectAllInReach(driver, *close->parent());
    expectTextsClear(driver, *close->parent());
    driver.click(close->path());
    driver.wait(1);
}

using Layout = RoomTest;

/// Takes a fresh client into the room at the start of a round.
void sitDown(Driver& driver, const RoomScene& room) {
    driver.login();
    waitForBetting(driver, room);
    driver.join(room.room);
    driver.wait(1);
}

/// The sizes of a small laptop's window, a wide one, a full screen and a phone held sideways.
constexpr std::pair<int, int> kSizes[] = {{800, 636}, {1280, 720}, {1920, 1080}, {2400, 1080}};

TEST_P(Layout, EverythingClickableIsOnTheScreenAndCanBeHitAndEveryTextCanBeRead) {
    for (const auto& [width, height] : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        sitDown(driver, GetParam());
        Node& screen = driver.engine().root();
        expectAllInReach(driver, screen);
        expectTextsClear(driver, screen);
        // A program without chips has no windows of its own either.
        if (!GetParam().hasChipRack) continue;

        for (const auto& button : {kHistoryButtons, kRulesButtons}) expectWindowReadable(driver, button);
        if (usable(driver, kOtherWindowButtons)) expectWindowReadable(driver, kOtherWindowButtons);

        // A stake brings the table's buttons up, and closes the menu in some rooms.
        if (Node* spot = screen.findIf(isBetSpot)) {
            // A table without a rack stakes by its spots alone.
            if (driver.shows("chips/10")) driver.click("chips/10");
            driver.click(spot->path());
        } else {
            driver.click(kStakeButton);
        }
        EXPECT_GT(roomOf(driver)->audit().unsentStakes, 0);
        closeMenu(driver);
        SCOPED_TRACE("after a stake");
        expectAllInReach(driver, screen);
        expectTextsClear(driver, screen);
        EXPECT_TRUE(menuItem(driver, kLeaveButtons));
        closeMenu(driver);

        // Then a round, with what it shows as it goes and at its result.
        if (Node* play = usable(driver, kPlayButtons)) driver.click(play->path());
        double elapsed = 0;
        for (const double step : {1, 2, 3, 4, 6, 9, 15, 20}) {
            driver.wait(step);
            elapsed += step;
            SCOPED_TRACE(fmt::format("{} s into the round", elapsed));
            expectTextsClear(driver, screen);
        }
    }
}

IN_EVERY_ROOM(Layout);

using StakesLayout = RoomTest;

/// Rooms that keep no stake tooltip, and some whose tag shows when the pointer comes over a staked spot.
constexpr std::array<std::string_view, 3> kWithoutTags{"SicBo", "SicBoTimer", "SpecialRoulette12"};
constexpr std::array<std::string_view, 6> kTagOnHover{"ERoulette",     "RouletteNeighbours", "KelTargetTimer",
                                                      "WheelOfRiches", "DoubleChance",       "DiceTwister"};

/// Two chips on every spot of the board as it first shows, so that each has a pile and its stake's tag says "20". After
/// each spot the pointer goes back over the one before, whose tag then shows, and the board is checked as it fills, for
/// a timed table may close before the last spot; and again at the round's result. The tag, wherever it shows, is at
/// the pointer, clear of it and on the screen, and it goes when the pointer leaves the spots.
TEST_P(StakesLayout, NoChipPileOfAStakeLiesOnAnotherSpotsPrintAndItsTagKeepsToThePointer) {
    const std::string_view room = GetParam().room;
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        sitDown(driver, GetParam());
        std::vector<std::string> spots;
        for (Node* node : clickableNodes(driver.engine().root())) {
            if (isBetSpot(*node) && node->parent()->name != "tickets") spots.push_back(node->path());
        }
        if (spots.empty()) GTEST_SKIP() << "no spots";
        if (driver.shows("chips/10")) driver.click("chips/10");
        const auto reachable = [&](const std::string& spot) {
            Node* node = driver.find(spot);
            return node && driver.reach(*node) ? node : nullptr;
        };
        std::size_t mostSeen = 0;
        int tagsOnHover = 0;
        int tags = 0;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            for (int chip = 0; chip < 2; ++chip) {
                if (reachable(spots[i])) driver.click(spots[i]);
            }
            tags += expectTagAtThePointer(driver);
            if (i == 0) continue;
            SCOPED_TRACE(spots[i - 1]);
            if (Node* before = reachable(spots[i - 1])) {
                driver.hover(spots[i - 1]);
                mostSeen = std::max(mostSeen, expectStakesClearOfOtherSpots(driver));
                const bool shown = expectTagAtThePointer(driver);
                tags += shown;
                tagsOnHover += shown && before->isShown();
            }
        }
        // The shortest betting window takes a fifth of the largest board.
        EXPECT_GT(mostSeen, spots.size() / 5) << "the board took too few stakes";
        if (std::ranges::find(kWithoutTags, room) != kWithoutTags.end()) {
            EXPECT_EQ(tags, 0) << "a stake tooltip in a room that keeps none";
        } else if (std::ranges::find(kTagOnHover, room) != kTagOnHover.end()) {
            EXPECT_GT(tagsOnHover, 0) << "no tag over a staked spot";
            driver.engine().input().post(PointerAction{PointerAction::Kind::Move, {2, 2}});  // over the top bar
            driver.wait(0.1);
            EXPECT_FALSE(expectTagAtThePointer(driver)) << "the tag stays once the pointer has left the spots";
        }
        if (Node* play = usable(driver, kPlayButtons)) driver.click(play->path());
        driver.wait(20);
        SCOPED_TRACE("at the result");
        expectStakesClearOfOtherSpots(driver);
    }
}

IN_EVERY_ROOM_WITH_CHIPS(StakesLayout);

TEST(Layout, TheLoginScreenAndTheLobbyCanBeReachedAndRead) {
    for (const auto& [width, height] : kSizes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Driver driver({.width = width, .height = height, .fps = 20});
        Node& screen = driver.engine().root();
        {
            SCOPED_TRACE(driver.scene());
            expectAllInReach(driver, screen);
            expectTextsClear(driver, screen);
        }
        driver.login();
        for (const auto& category : driver.find("categories")->children()) {
            SCOPED_TRACE(category->path());
            driver.click(category->path());
            driver.wait(1);  // The tiles slide in.
            expectAllInReach(driver, screen);
            expectTextsClear(driver, screen);
        }
        driver.click("changePassword");
        driver.wait(1);
        SCOPED_TRACE("the password window");
        const Node* close = usable(driver, "closeButton");
        ASSERT_TRUE(close);
        expectAllInReach(driver, *close->parent());
        expectTextsClear(driver, *close->parent());
    }
}

}  // namespace
}  // namespace casino
