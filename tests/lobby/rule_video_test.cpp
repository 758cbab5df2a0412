/*
 * Plays rule videos from a local web host that serves a configuration, which maps room names to
 * video addresses, and one real clip. The fixture serves both before it logs in, and the tests
 * then open a video from a tile, through the player or from a room's rules. Downloading and
 * decoding take real time, so the tests wait for a sound queue or a log line rather than for a
 * fixed delay. The Tiles tests cover tiles without a video host and a room that opens in the
 * browser.
 */
#include <gmock/gmock.h>

#include <climits>

#include "drive/driver.h"
#include "lobby/game_menu.h"
#include "lobby/rule_player.h"
#include "platform/core/files.h"
#include "session/web/web_settings.h"
#include "support/log_capture.h"
#include "support/web_host.h"

namespace casino {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr const char* kConfiguration = "/ruleVideoConfigUrl.json";

// Members are built in this order for a reason: the log is there before anything can write to it,
// and the driver's settings need the host's address.
struct RuleVideo : testing::Test {
    RuleVideo() {
        const auto record = [this](const char* room, const char* file) {
            return ParamObject{{"gameName", room}, {"videoUrl", host.url(file)}};
        };
        // "/gone.mp4" is never served, so CardRoulette has a record but no video. "eroulettetimer"
        // differs from the tile's name in case alone and must not match it.
        const ParamArray games{record("CardRoulette", "/gone.mp4"), record("ERoulette", "/clip.mp4"),
                               record("eroulettetimer", "/clip.mp4"), record("SpecialAmRouletteTimer", "/clip.mp4")};
        host.serve(kConfiguration, toJson(ParamObject{{"games", games}}));
        host.serve("/clip.mp4", readFile(TEST_CLIP).value());
        driver.login();
        driver.wait(0.75);
    }

    GlobalRulePlayer& player() { return *GlobalRulePlayer::instance(driver.engine()); }
    // A sound queue on the device shows that the clip has been fetched and decoded far enough to
    // play.
    bool playsWithSound() {
        return driver.await([&] { return driver.device().audio.queue != nullptr; });
    }
    bool awaitLog(std::string_view part) {
        return driver.await([&] { return log.contains(part); });
    }

    LogCapture log;
    WebHost host;
    Driver driver{{.server = "silent", .settings = {.web = {.ruleVideoUrl = host.url()}}}};
};

TEST_F(RuleVideo, TheIconPlaysItAndATapOrSpacePausesAndEscapeCloses) {
    // A reference, so the later checks see the sounds of that moment and not those from before the
    // click.
    const auto& sounding = driver.device().audio.looping;
    // Empties the list of sent messages, so that the last check sees just what the clicks and keys
    // below have caused.
    driver.sent();
    driver.click("ERoulette/ruleIcon");
    ASSERT_TRUE(playsWithSound());
    EXPECT_THAT(host.requests(), Contains("/clip.mp4"));

    driver.tap({400, 300});
    EXPECT_FALSE(player().isVideoPlaying());
    EXPECT_TRUE(sounding.empty()) << "neither the video nor the lobby's music";
    driver.key("Space");
    EXPECT_TRUE(player().isVideoPlaying());
    driver.key("Escape");
    EXPECT_FALSE(driver.shows("ruleVideo"));
    EXPECT_EQ(sounding.size(), 1) << "the music is back";
    EXPECT_TRUE(driver.sent().empty()) << "no click reached a tile";
}

TEST_F(RuleVideo, FollowsTheLobbysMuteAndClosesAtItsEnd) {
    driver.click("soundButton");
    driver.wait(0.3);
    driver.click("muteButton");
    // Set to 1 first, so that the 0 below must come from the player and cannot be a value that was
    // there already.
    driver.device().audio.queueVolume = 1;
    player().playMenuRule("ERoulette");
    ASSERT_TRUE(playsWithSound());
    EXPECT_EQ(driver.device().audio.queueVolume, 0);
    driver.engine().shared<SessionSettings>().htbt = INT_MAX;  // Virtual time runs on while the decoder works.
    // Steps frame by frame until the clip has run out, since no input closes the video here.
    EXPECT_TRUE(eventually([&] {
        driver.step();
        return !driver.shows("ruleVideo");
    }));
    // The end of the video must not start the lobby's music again while the sound is muted.
    EXPECT_TRUE(driver.device().audio.looping.empty());
}

TEST_F(RuleVideo, ARoomWithoutARecordDoesNotGetTheLastOnesVideo) {
    // Another room's video is loaded first, so that there is one which could be shown by mistake.
    driver.click("ERoulette/ruleIcon");
    ASSERT_TRUE(playsWithSound());
    driver.click("closeVideo");
    driver.click("ERouletteTimer/ruleIcon");
    ASSERT_TRUE(awaitLog("ERouletteTimer SpecialAmRouletteTimer"));
    EXPECT_FALSE(driver.shows("ruleVideo"));
}

TEST_F(RuleVideo, AMissingVideoOrBadConfigurationLeavesThePlayerInTheLobby) {
    driver.click("CardRoulette/ruleIcon");
    EXPECT_TRUE(awaitLog("The rule video cannot be played"));
    EXPECT_FALSE(driver.shows("ruleVideo"));

    // Each click has to read the configuration again, or the later rows would never be noticed.
    // The log is shared by the rows, so each one waits for a text of its own.
    for (const auto& [text, delivery, logged] : {std::tuple{R"({"games":[)", WebHost::Delivery::Whole, "not JSON"},
                                                 {R"({"games":7})", WebHost::Delivery::Whole, "\"games\""},
                                                 {R"({"games":[]})", WebHost::Delivery::AsErrorPage, "HTTP 500"},
                                                 {R"({"games":[]})", WebHost::Delivery::BreaksOff, "partial"}}) {
        host.serve(kConfiguration, text, delivery);
        driver.click("ERoulette/ruleIcon");
        EXPECT_TRUE(awaitLog(logged));
        EXPECT_FALSE(driver.shows("ruleVideo")) << text;
    }

    const SilentHost silent;
    driver.engine().shared<WebSettings>() = {.requestTimeout = 1, .ruleVideoUrl = silent.url()};
    driver.click("ERoulette/ruleIcon");
    // Virtual time, far past the timeout of 1 second set above.
    driver.wait(60);
    EXPECT_TRUE(awaitLog("Timeout"));
    EXPECT_FALSE(driver.shows("ruleVideo"));
}

TEST_F(RuleVideo, ARoomOffersItInTheRulesAndCountsItAsAnOpenWindow) {
    driver.join("SpecialAmRouletteTimer");
    driver.push("LR", {{"realchips", 1000.0}, {"resultToCome", "1"}, {"timer", 1}, {"pastresults", "7"}});
    // The room has to know its video before the rules are opened, or there would be no button to
    // click.
    ASSERT_TRUE(driver.await([&] { return player().hasVideo(); }));
    driver.click("chips/10");
    driver.click("spots/1/17");
    // The balance with the stake on the board. The key "C" changes it when no window is open, so
    // an unchanged label shows that the key was held back.
    const std::string staked = driver.text("balanceLabel");

    driver.click("ButtonRules");
    driver.click("videoButton");
    ASSERT_TRUE(playsWithSound());
    driver.find("RulesWindow")->hide();  // The video alone is open now.
    driver.key("C");
    EXPECT_EQ(driver.text("balanceLabel"), staked);

    driver.key("Escape");
    driver.key("C");
    EXPECT_NE(driver.text("balanceLabel"), staked);
}

TEST(Tiles, HaveNoRuleIconWithoutAHost) {
    Driver driver({.server = "silent"});
    driver.login();
    EXPECT_FALSE(driver.shows("ruleIcon"));
}

// The two names go different ways: the server is asked to join "TeenPatti", while the session
// keeps "MiniFlush" as the current room.
TEST(Tiles, AWebRoomJoinsWithItsSlotNameAndOpensItsGame) {
    WebHost host;
    host.serve("/game/gameLaunch", R"({"gameUrl":"https://g/?clientParams=1"})");
    Driver driver({.server = "silent", .settings = {.web = {.gameLaunchUrl = host.url()}}});
    driver.login();
    driver.find("MainMenu")->add("web", {0, 580, 50, 50}).attach<JoinRoom>("TeenPatti").testRoomName = "MiniFlush";
    driver.click("web");

    EXPECT_EQ(driver.sent().back(), (ParamObject{{"type", "join"}, {"room", "TeenPatti"}}));
    EXPECT_EQ(driver.session().currentRoomName, "MiniFlush");
    // The address to open comes from the web host's answer, so the browser opens some time after
    // the click.
    EXPECT_TRUE(driver.await([&] { return !driver.device().browser.opened.empty(); }));
    EXPECT_THAT(host.requests(), ElementsAre("/game/gameLaunch?sid="));
}

}  // namespace
}  // namespace casino
