/*
 * Covers what the session does over the web: the version check before the login, the launch of an
 * outside game, a test upload and the checks for a working network. A local WebHost plays the
 * servers and records requests, and the device's browser records the links it is given. Launches
 * finish in the background, so a test waits for a log line or an opened link before it changes the
 * host or the settings for the next attempt. Refusals to send a ticket are logged at once.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "platform/backend/net/icmp_pinger.h"
#include "platform/net/url.h"
#include "session/web/network_checker.h"
#include "session/web/web_games.h"
#include "support/log_capture.h"
#include "support/web_host.h"

namespace casino {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The settings hold the host's address alone; the session adds this path to it.
constexpr const char* kLaunch = "/game/gameLaunch";

TEST(VersionCheck, AnotherVersionBlocksTheLoginAndOffersThePackage) {
    WebHost host;
    host.serve("/v.xml", R"(<v><build name="ios" version="79"/><build name="Android" version="80"/></v>)");
    // The file is served before the driver exists, because the check has already run when the
    // constructor returns.
    Driver driver(
        {.settings = {.session = {.xmlFileNamePath = host.url("/v.xml"), .appPackageUrl = "https://u/a.apk"}}});
    EXPECT_EQ(driver.text("updateslabel"), "New game version is available please download and install to continue.");
    EXPECT_FALSE(driver.shows("quitapp"));

    driver.click("buttonok");
    EXPECT_THAT(driver.device().browser.opened, ElementsAre("https://u/a.apk"));
    EXPECT_FALSE(driver.shows("showupdates") || driver.shows("loginbutton"));
    driver.type("userName", "ann");
    driver.type("password", "secret");
    // The Return key is a second way to log in, so hiding the button is not enough: filled fields
    // and the key must send nothing either.
    driver.key("Return");
    EXPECT_THAT(driver.sent(), IsEmpty());
}

TEST(VersionCheck, TheSameVersionOrAnUnreadableFileLetsThePlayerIn) {
    WebHost host;
    host.serve("/same", R"(<v><build name="android" version="79"/><build name="android" version="80"/></v>)");
    host.serve("/word", R"(<build name="android" version="new"/>)");
    host.serve("/broken", R"(<build name="android" version="80)");
    host.serve("/error", R"(<build name="android" version="80"/>)", WebHost::Delivery::AsErrorPage);
    // An android build of 80 blocked the login above. Here "/same" passes on its first android
    // entry, 79, and "/broken" and "/error" pass because their 80 is not taken from damaged XML or
    // an error page.
    for (const char* file : {"/same", "/word", "/broken", "/error", "/missing"}) {
        Driver driver({.settings = {.session = {.xmlFileNamePath = host.url(file)}}});
        driver.login();
        EXPECT_EQ(driver.scene(), "MainMenu") << file;
        // One entry per pass, although the host is shared: reading the requests also empties the
        // list.
        EXPECT_THAT(host.requests(), ElementsAre(file));
    }
}

struct Web : testing::Test {
    Web() { driver.login(); }

    // The log grows over the whole test, so successive waits need different texts; an earlier line
    // would satisfy a repeated one at once.
    bool awaitLog(std::string_view part) {
        return driver.await([&] { return log.contains(part); });
    }

    // The capture and the host are declared before the driver and so outlive it. The two
    // references below reach into the driver and must follow it. The constructor's body logs in
    // after all of them are set.
    LogCapture log;
    WebHost host;
    Driver driver{{.server = "silent"}};
    WebSettings& settings = driver.engine().shared<WebSettings>();
    std::vector<std::string>& opened = driver.device().browser.opened;
};

TEST_F(Web, AGameOpensOnceWithItsParametersEncoded) {
    settings.gameLaunchUrl = host.url();
    host.serve(kLaunch, R"({"apiId":"7","gameUrl":"https://g/p?a=1&clientParams=x y&z=é"})");
    driver.push("ssid", {{"id", "t&1"}, {"username", "ann lee#"}});
    driver.session().openTeenPatiGame();
    ASSERT_TRUE(driver.await([&] { return !opened.empty(); }));
    // Both values are encoded on their own, so the & in "t&1" becomes %26 and does not start a new
    // parameter.
    EXPECT_THAT(host.requests(), ElementsAre("/game/gameLaunch?sid=t%261&pid=ann+lee%23"));

    driver.session().webGames.finalGameLunch("https://g/again");
    // Everything after clientParams= counts as one value: its & and = are encoded, the space
    // becomes + and é its two UTF-8 bytes, while a=1 before it stays as it was. The second link is
    // not opened, since a game is already open.
    EXPECT_THAT(opened, ElementsAre("https://g/p?a=1&clientParams=x+y%26z%3D%C3%A9"));
}

TEST_F(Web, AFailedLaunchOpensNothingAndLogsNoTicket) {
    driver.push("ssid", {{"id", "ticket99"}, {"username", "a/b"}});
    settings.gameLaunchUrl = WebHost::kUnreachable;
    driver.session().openTeenPatiGame();
    // The leading newline asks for the message at the start of a line of its own.
    EXPECT_TRUE(awaitLog("\ngameLaunch: Error: "));
    const SilentHost silent;
    settings.gameLaunchUrl = silent.url();
    settings.requestTimeout = 1;
    driver.session().openTeenPatiGame();
    driver.wait(60);  // The app goes on meanwhile.
    EXPECT_TRUE(awaitLog("gameLaunch: Error: Timeout"));

    settings.gameLaunchUrl = host.url();
    host.serve(kLaunch, "<html>", WebHost::Delivery::AsErrorPage);
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(awaitLog("(HTTP 500) names no game"));
    // The body holds a usable link, but a transfer that breaks off is refused as a whole. The next
    // two replies arrive complete and fail on the link itself: one lacks clientParams=, the other
    // is neither http nor https.
    host.serve(kLaunch, R"({"gameUrl":"https://g/p?clientParams="})", WebHost::Delivery::BreaksOff);
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(awaitLog("gameLaunch: Error: Transferred a partial file"));
    host.serve(kLaunch, R"({"gameUrl":"https://g/p"})");
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(awaitLog("(HTTP 200) names no game"));
    host.serve(kLaunch, R"({"gameUrl":"file:///bin/sh?clientParams="})");
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(awaitLog("Only http and https"));

    EXPECT_THAT(opened, IsEmpty());
    EXPECT_FALSE(log.contains("ticket99"));

    host.serve(kLaunch, R"({"gameUrl":"https://g/p?clientParams="})");
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(driver.await([&] { return !opened.empty(); })) << "a refused link is not the session's game";
}

TEST(LaunchHost, TakesTheTicketOverHttpOnlyOnLoopback) {
    const std::pair<const char*, bool> addresses[] = {
        {"http://games.example:8083/game", true},
        {"HTTP://192.0.2.1/", true},
        {"http://127.0.0.1@games.example/", true},
        {"http://localhost.games.example/", true},
        {"http://127.0.0.1.games.example/", true},
        {"http://[::ffff:192.0.2.1]:8083/", true},
        {"https://games.example/", false},
        {"http://localhost:8083/game", false},
        {"http://LocalHost/", false},
        {"http://127.0.0.2", false},
        {"http://games.example@127.0.0.1:8083/", false},
        {"http://[::1]:8083/?to=http://games.example", false},
    };
    for (const auto& [address, exposes] : addresses) EXPECT_EQ(exposesTicket(address), exposes) << address;
}

TEST_F(Web, NoTicketGoesOverHttpToAnotherMachine) {
    const std::string refusal = "gameLaunch: Not sent: the session ticket goes over https only, or to this machine\n";
    driver.push("ssid", {{"id", "ticket99"}, {"username", "ann"}});
    settings.gameLaunchUrl = "http://192.0.2.1";
    driver.session().openTeenPatiGame();
    EXPECT_TRUE(log.text().ends_with(refusal)) << log.text();
    settings.testUploadUrl = "http://192.0.2.1:8080/";
    settings.testSessionId = "ticket99";
    driver.session().webGames.Upload();
    // The upload passes the same check as the launch. Two refusals in a row at the end show that
    // each call logged one line and nothing else in between.
    EXPECT_TRUE(log.text().ends_with(refusal + refusal)) << log.text();
    EXPECT_FALSE(log.contains("ticket99"));
}

TEST(LaunchHost, GetsTheDefaultPortOnlyWhenItNamesNone) {
    // The colon in the path is not a port, nor are those inside the brackets of an IPv6 address;
    // the port goes in right before the path.
    EXPECT_EQ(withDefaultPort("http://host/a:b", 8083), "http://host:8083/a:b");
    EXPECT_EQ(withDefaultPort("http://[::1]", 8083), "http://[::1]:8083");
    EXPECT_EQ(withDefaultPort("https://host:443/", 8083), "https://host:443/");
}

TEST_F(Web, TheTestUploadPostsItsForm) {
    settings.testUploadUrl = host.url();
    settings.testSessionId = "0f";
    driver.session().webGames.Upload();
    // Nothing is served yet, so the form arrives and is answered with 404, which must not be
    // reported as complete.
    EXPECT_TRUE(awaitLog("HTTP 404"));
    EXPECT_FALSE(log.contains("complete"));
    EXPECT_THAT(host.requests(), ElementsAre("/game/gameLaunch?sid=0f&pid=PLAYER1 myField=myData"));

    host.serve(kLaunch, "thanks");
    driver.session().webGames.Upload();
    EXPECT_TRUE(awaitLog("Form upload complete!"));
}

TEST_F(Web, TheProbesStopAtTheFirstHostThatAnswersAnything) {
    settings.probeUrls = {WebHost::kUnreachable, host.url("/second"), host.url("/third")};
    // Nothing is served at "/second" either; its error reply still proves a connection, and
    // "/third" is never asked.
    EXPECT_TRUE(driver.session().networkChecker.networkTest());
    EXPECT_THAT(host.requests(), ElementsAre("/second"));
    settings.probeUrls.resize(1);
    EXPECT_FALSE(driver.session().networkChecker.networkTest());
}

TEST_F(Web, TheCheckerPingsEveryFiveSecondsUntilTheSessionEnds) {
    settings.pingHost = "probe";
    NetworkChecker& checker = driver.session().networkChecker;
    driver.device().pinger.answers = false;
    checker.startNetworkChecker();
    EXPECT_FALSE(checker.isConnectedToNet());
    driver.device().pinger.answers = true;
    driver.wait(5.1);
    EXPECT_TRUE(checker.isConnectedToNet());

    driver.click("Exit");
    driver.wait(10);
    // One ping came with the start and one after five seconds. The ten seconds after Exit would
    // have brought two more.
    EXPECT_THAT(driver.device().pinger.pinged, ElementsAre("probe", "probe"));
}

TEST(IcmpPinger, HearsLoopback) {
    // Pinging needs a permission that depends on the machine, so its absence skips the test
    // instead of failing it.
    if (!IcmpPinger::isPermitted()) GTEST_SKIP() << "this process may not ping";
    EXPECT_TRUE(IcmpPinger().ping("127.0.0.1", 3).get());
    EXPECT_FALSE(IcmpPinger().ping("", 3).get());
}

}  // namespace
}  // namespace casino
