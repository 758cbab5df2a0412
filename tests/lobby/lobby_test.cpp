/*
 * Checks the lobby's menu by direct calls and the rest through a Driver, which clicks, types and
 * waits as a player would. With the "silent" server a test pushes the server's messages itself, so
 * it decides when the lobby or a room opens. The password test uses the default server instead,
 * because it needs real answers and a new login with the changed password.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "lobby/catalogue.h"
#include "platform/widgets/text_input.h"

namespace casino {
namespace {

// Writes a menu as one line, each category with its number of rooms, so that order and sizes are
// compared together.
std::string outline(const std::vector<CategoryInfo>& menu) {
    std::string text;
    for (const CategoryInfo& category : menu) text += category.stringID + std::to_string(category.rooms.size()) + " ";
    return text;
}

TEST(Menu, FollowsTheServersListAndFallsBackOnlyWhenThereIsNone) {
    EXPECT_EQ(outline(CreateMenu({})), "ROULETTE6 DRAW3 OTHERS8 ");
    // Categories follow the first room that names them: "Bingo" comes first and puts OTHERS ahead
    // of ROULETTE. "eroulette" adds no second roulette room.
    EXPECT_EQ(outline(CreateMenu({"Bingo", "ERoulette", "Bingo", "Chess", "eroulette"})), "OTHERS2 ROULETTE1 ");
    EXPECT_EQ(outline(CreateMenu({""})), "");
}

TEST(Lobby, EveryTileJoinsItsRoom) {
    Driver driver({.server = "silent", .fps = 20});
    driver.login();
    for (const CategoryInfo& category : lobbyCatalogue()) {
        for (const RoomInfo& room : category.rooms) {
            driver.enter(room.stringID);
            EXPECT_EQ(driver.sent().back(), (ParamObject{{"type", "join"}, {"room", room.stringID}}));
        }
    }
}

TEST(Lobby, ComesBackOnTheLastCategoryUntilTheNextLogin) {
    Driver driver({.server = "silent"});
    driver.login();
    driver.click("OTHERS");
    driver.push("chips", {{"realchips", 2.5}});
    // The pushed "chips" must bring the player back to OTHERS, not to the category with
    // "ERoulette".
    EXPECT_TRUE(driver.shows("Bingo"));
    EXPECT_FALSE(driver.shows("ERoulette"));

    driver.push("refreshChips", {{"realchips", 102.5}, {"refreshAmount", 100.0}});
    // "realchips" is already the new total. Adding "refreshAmount" to it would show 202.5.
    EXPECT_EQ(driver.text("realChips"), "102.5");

    driver.drop();
    EXPECT_EQ(driver.text("errorLabel"), "");
    driver.login();
    EXPECT_TRUE(driver.shows("ERoulette"));
}

// The rows follow the order of the checks, each one passing those before it. Spaces at the ends do
// not count: " fünf5 " is 5 characters and too short, though it takes 6 bytes in UTF-8 without
// them, and " longer" equals "longer ".
TEST(Lobby, ThePasswordPanelChecksSendsAndShowsTheAnswer) {
    const struct {
        const char *current, *wanted, *again, *message;
    } attempts[] = {
        {"", "", "", "Enter Current Password"},
        {"secret", " fünf5 ", "", "Enter New Password Minimum 6 Characters"},
        {"secret", "longer", " ", "Enter Confirm Password"},
        {"secret", "longer", "Longer", "New Password and Confirm Password Need to be Same"},
        {"wrong", "longer", "longer", "Invalid Old Password"},
        {"secret", " longer", "longer ", "<color=#11F02EFF>Successfully New Password Updated</color>"},
    };
    Driver driver;
    driver.login();
    driver.click("changePassword");
    for (const auto& attempt : attempts) {
        driver.type("currentpassword", attempt.current);
        driver.type("newpassword", attempt.wanted);
        driver.type("confirmnewpassword", attempt.again);
        driver.click("updatePassword");
        EXPECT_EQ(driver.text("passupdatetext"), attempt.message);
    }
    // The first four attempts are refused in the panel, so the server sees just the wrong old
    // password and the good change.
    EXPECT_EQ(driver.sent("CHANGE_PWD").size(), 2u);
    EXPECT_EQ(driver.find("newpassword")->component<TextInput>()->text(), "");
    // While the panel is open, the button behind it cannot be clicked.
    EXPECT_THROW(driver.click("Exit"), DriveError);

    driver.click("closeButton");
    driver.click("Exit");
    driver.login("ann", "secret");
    EXPECT_EQ(driver.text("errorLabel"), "Invalid password");
    driver.login("ann", "longer");
    EXPECT_EQ(driver.scene(), "MainMenu");
}

TEST(Lobby, MutingIsStoredReachesTheRoomsAndCanBeLiftedThere) {
    Driver driver({.server = "silent"});
    // An empty scene is enough here, as the test needs the room's sound buttons and not a game.
    driver.engine().addScene({"Room", [](Node&) {}});
    const RecordingAudio& audio = driver.device().audio;
    // The waits let the sound menu finish moving before and after the click.
    const auto press = [&](const char* button) {
        driver.click("soundButton");
        driver.wait(0.6);
        driver.click(button);
        driver.wait(0.6);
    };
    driver.login();
    EXPECT_EQ(audio.looping.size(), 1u);
    press("muteButton");
    EXPECT_TRUE(audio.looping.empty());
    EXPECT_EQ(driver.device().preferences.getInt("isMuted"), 1);

    driver.join("Room");
    driver.push("LR", {{"realchips", 1.0}});
    EXPECT_EQ(audio.listenerVolume, 0);
    press("audioOn");
    EXPECT_EQ(audio.listenerVolume, 1);
    // Muted again inside the room, so that the lobby has to come back silent. There the same
    // "muteButton" lifts it.
    press("audioOff");

    driver.push("chips", {{"realchips", 1.0}});
    EXPECT_TRUE(audio.looping.empty());
    press("muteButton");
    EXPECT_EQ(audio.looping.size(), 1u);
    EXPECT_EQ(audio.listenerVolume, 1);
}

}  // namespace
}  // namespace casino
