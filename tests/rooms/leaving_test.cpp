// What every room does when the player goes: the program may end at any moment of a round, a text field in use, and
// a round whose replies never come ends on the room's network road or with Leave working.
#include <fmt/core.h>

#include <memory>

#include "platform/widgets/text_input.h"
#include "rooms/every_room.h"
#include "shared/table/slide_menu.h"

namespace casino {
namespace {

/// The longest alert of a room's network road before it goes to its screen.
constexpr double kRoadSeconds = 4;
/// For the frame rate's rounding and the reply to the room's leave.
constexpr double kMarginSeconds = 1;
/// What a room that awaits no reply with a limit is given to end its round by itself.
constexpr double kUnawaitedSeconds = 30;

/// A room is joined at the start of a round, with time to bet.
void seat(Driver& driver, const RoomScene& scene) {
    driver.login();
    waitForBetting(driver, scene);
    scene.tile ? driver.enter(scene.room) : driver.join(scene.room);
    driver.wait(1);
}

/// A stake, where the room takes one, and the button that plays the round, where it has one.
void stakeAndPlay(Driver& driver) {
    if (Node* spot =
            driver.engine().root().findIf([&](const Node& node) { return isBetSpot(node) && node.isShown(); })) {
        if (driver.shows("chips/10")) driver.click("chips/10");
        if (driver.reach(*spot)) driver.click(spot->path());
    } else if (Node* step = usable(driver, kStakeButton)) {
        driver.click(step->path());
    }
    if (Node* play = usable(driver, kPlayButtons)) driver.click(play->path());
}

/// The first text field on the screen that the pointer reaches.
Node* fieldInReach(Driver& driver) {
    return driver.engine().root().findIf([&](Node& node) {
        const auto* field = node.component<TextInput>();
        return field && field->interactable() && node.isShown() && driver.reach(node);
    });
}

/// Puts the caret in a field and types, without ending the edit. Says whether there was one.
bool typeIntoAField(Driver& driver) {
    Node* field = fieldInReach(driver);
    if (!field) return false;
    driver.type(field->path(), "25");
    return true;
}

using LeavingTheProgram = RoomTest;

TEST_P(LeavingTheProgram, EndsCleanlyAtAnyMomentOfARoundWithAFieldInUse) {
    // Before the round, just after its send, and well into it; the sanitizer build tells what a release build cannot.
    for (const double moment : {-1.0, 0.3, 4.0}) {
        SCOPED_TRACE(fmt::format("{} s into the round", moment));
        auto driver = std::make_unique<Driver>(DriverOptions{.fps = 20});
        seat(*driver, GetParam());
        if (moment >= 0) {
            stakeAndPlay(*driver);
            driver->wait(moment);
        }
        typeIntoAField(*driver);
        EXPECT_EQ(driver->scene(), GetParam().room);
        driver.reset();
    }
}

IN_EVERY_ROOM(LeavingTheProgram);

TEST(LeavingTheProgram, EndsCleanlyFromTheLoginScreenAndTheLobbyWithAFieldInUse) {
    {
        Driver driver;
        driver.type("userName", "ann");
        ASSERT_TRUE(driver.find("userName")->component<TextInput>()->isSelected());
    }
    {
        Driver driver;
        driver.login();
        driver.click("changePassword");
        driver.wait(1);
        ASSERT_TRUE(typeIntoAField(driver));
    }
}

/// The replies that the session takes from the zone, which the silence of a room's server leaves alone.
bool fromTheZone(const ParamObject& message) {
    const auto cmd = message.findString("cmd");
    return message.findString("type") != "response" || cmd == "chips" || cmd == "availRooms" || cmd == "CHTBT";
}

/// The first command sent to the room since the last look.
std::optional<std::string> roomCommandSent(Driver& driver) {
    for (const ParamObject& message : driver.sent()) {
        if (message.findString("type") == "command" && message.findString("room")) return message.getString("cmd");
    }
    return std::nullopt;
}

/// A player who wants to go: closes what is open, opens the menu and presses Leave, as long as it takes.
bool leaveByHand(Driver& driver, const RoomScene& scene, double seconds) {
    const Ref<GameRoom> room = roomOf(driver);
    const auto out = [&] { return !room || room->hasExited() || driver.scene() != scene.room; };
    for (const double end = driver.engine().clock().gameTime + seconds; !out();) {
        if (driver.engine().clock().gameTime > end) return false;
        Node* next = usable(driver, kLeaveButtons);
        for (const std::string_view other : {"panelBg", "closeButton", "menuButton"}) {
            if (!next) next = usable(driver, other);
        }
        if (next) driver.click(next->path());
        driver.wait(1);
    }
    return true;
}

using TheLeaveButton = RoomTest;

TEST_P(TheLeaveButton, LooksUsableOnlyWhileLeaveWorks) {
    const RoomScene& scene = GetParam();
    Driver driver({.fps = 20});
    seat(driver, scene);
    const Ref<GameRoom> room = roomOf(driver);
    ASSERT_TRUE(room);
    stakeAndPlay(driver);
    // Through a whole round, at the house's pace, and on past it.
    for (double elapsed = 0; elapsed < cycleOf(scene) + 20 && !room->hasExited(); elapsed += 0.25) {
        // A closed menu tucks its leave button away: the player opens it wherever the menu button lets him.
        const auto* menu = driver.engine().root().findComponent<SlideMenu>();
        if (menu && menu->isMenuClosed() && usable(driver, "menuButton")) driver.click("menuButton");
        // Tucked under the menu button, a tab cannot be seen.
        const Node* button = menu && menu->isMenuClosed() ? nullptr : usable(driver, kLeaveButtons);
        if (button) {
            ASSERT_TRUE(room->mayLeave()) << button->name << " is lit but Leave is locked, " << elapsed << " s in";
        }
        driver.wait(0.25);
    }
}

IN_EVERY_ROOM(TheLeaveButton);

using ASilentRoom = RoomTest;

TEST_P(ASilentRoom, EndsItsRoundWithinItsLimitOnItsNetworkRoadOrWithLeaveWorking) {
    const RoomScene& scene = GetParam();
    Driver driver({.fps = 20});
    seat(driver, scene);
    ASSERT_EQ(driver.scene(), scene.room);
    const Ref<GameRoom> room = roomOf(driver);
    driver.wiretap().letThrough = fromTheZone;
    driver.sent();
    const auto now = [&] { return driver.engine().clock().gameTime; };
    const double joined = now();

    stakeAndPlay(driver);
    // A player-spun room sends at the press; a timed one at its second, or it asks for the time. A room whose second
    // counts on by itself awaits no answer to that ask, and plays on to its send.
    std::optional<std::string> sent;
    const bool sends = driver.waitUntil(
        [&] {
            if (!sent) sent = roomCommandSent(driver);
            if (sent == "GET_TIME" && room && !room->awaiting()) sent.reset();
            return !room || room->awaiting() || sent;
        },
        cycleOf(scene) + 15);
    const double sentAt = now();
    const auto deadline = room ? room->deadline() : std::nullopt;
    const double limit = deadline ? *deadline + kRoadSeconds + kMarginSeconds : sentAt + kUnawaitedSeconds;
    const auto out = [&] { return !room || room->hasExited() || driver.scene() != scene.room; };
    driver.waitUntil(out, limit - now());

    std::string told = fmt::format("{}: ", scene.room);
    if (!sends) {
        told += fmt::format("sent nothing in {:.0f} s; ", now() - joined);
    } else if (deadline) {
        told += fmt::format("sent {} at {:.1f} s and awaited a reply for {:.1f} s; ", sent.value_or("nothing"),
                            sentAt - joined, *deadline - sentAt);
    } else {
        told += fmt::format("sent {} at {:.1f} s and awaited no reply with a limit; ", sent.value_or("nothing"),
                            sentAt - joined);
    }
    bool ended = out();
    if (ended) {
        told += fmt::format("went to {} at {:.1f} s", driver.scene(), now() - joined);
    } else {
        const bool locked = room && !room->mayLeave();
        ended = leaveByHand(driver, scene, 10);
        told += fmt::format("still seated at {:.1f} s; Leave {} and {}", now() - joined,
                            locked ? "was locked" : "would go", ended ? "worked" : "did not get the player out");
    }
    std::cout << told << std::endl;
    EXPECT_TRUE(ended) << "the room holds the player";
    EXPECT_TRUE(!sends || deadline) << "the room awaits no reply with a limit";
}

IN_EVERY_ROOM(ASilentRoom);

}  // namespace
}  // namespace casino
