// A result that cannot be read, in the rooms whose network road takes one at once: the alert shows with it, and the
// login screen follows the road's seconds later, without waiting out the reply's limit. A room whose road waits is
// still seated then.
#include <algorithm>

#include "rooms/every_room.h"

namespace casino {
namespace {

struct UnreadableCase {
    std::string_view room;
    /// From the reply to the login screen; none: the room waits on for a readable one.
    std::optional<double> toLogin;
};

void PrintTo(const UnreadableCase& test, std::ostream* out) {
    *out << test.room;
}

const UnreadableCase kCases[] = {
    {"CardRoulette", 3},     {"CardRouletteTimer", 3},
    {"ZivraCricket", 3},     {"ZivraCricketTimer", 3},
    {"WheelOfRiches", 0},    {"DoubleChance", 2},
    {"TripleWheel", 2},      {"DoubleChanceTimer", 0},
    {"TripleWheelTimer", 0}, {"SingleChance", std::nullopt},
};

/// An "MR" whose every result key of these rooms is a text of no number.
ParamObject garbledResult() {
    ParamObject params{{"comment", "0"}, {"winamount", "0"}, {"handid", "4101"}, {"realchips", "990"}};
    for (const char* key : {"result", "wheelresult", "innerwheelresult", "outerwheelresult", "wheel1result",
                            "wheel2result", "wheel3result"})
        params.put(key, "x");
    return params;
}

bool sentStakes(Driver& driver) {
    for (const ParamObject& message : driver.sent()) {
        const auto cmd = message.findString("cmd");
        if (cmd == "MD" || cmd == "R1") return true;
    }
    return false;
}

class AnUnreadableResult : public testing::TestWithParam<UnreadableCase> {};

TEST_P(AnUnreadableResult, TakesTheRoomsRoadAtOnceWhereItsRoadSaysSo) {
    const UnreadableCase& test = GetParam();
    const RoomScene& scene = sceneOf(test.room);
    Driver driver({.fps = 20});
    driver.login();
    waitForBetting(driver, scene);
    scene.tile ? driver.enter(scene.room) : driver.join(scene.room);
    driver.wait(1);
    ASSERT_EQ(driver.scene(), scene.room);
    // The house's replies to the room stop here: the test gives the only result.
    driver.wiretap().letThrough = [](const ParamObject& message) {
        const auto cmd = message.findString("cmd");
        return message.findString("type") != "response" || cmd == "chips" || cmd == "CHTBT";
    };
    driver.sent();
    if (driver.shows("chips/10")) driver.click("chips/10");
    if (Node* spot = driver.engine().root().findIf([&](const Node& node) { return isBetSpot(node) && node.isShown(); }))
        driver.click(spot->path());
    if (Node* play = usable(driver, kPlayButtons)) driver.click(play->path());
    ASSERT_TRUE(driver.waitUntil([&] { return sentStakes(driver); }, cycleOf(scene) + 15));
    const GameRoom* room = roomOf(driver);
    ASSERT_TRUE(room && room->awaiting());
    const double limit = *room->deadline() - driver.engine().clock().gameTime;

    driver.push("MR", garbledResult());
    if (!test.toLogin) {
        driver.wait(std::min(limit, 3.5) - 0.5);
        EXPECT_EQ(driver.scene(), scene.room) << "it waits for a readable result until its limit";
        return;
    }
    ASSERT_LT(*test.toLogin + 0.5, limit) << "the limit itself would take the road";
    if (*test.toLogin > 0) {
        driver.wait(0.1);
        const std::vector<std::string> texts = driver.texts();
        EXPECT_NE(std::ranges::find(texts, kNetworkAlert), texts.end()) << "no network alert";
        driver.wait(*test.toLogin - 0.4);
        EXPECT_EQ(driver.scene(), scene.room);
    }
    driver.wait(0.6);
    EXPECT_EQ(driver.scene(), "Login");
}

INSTANTIATE_TEST_SUITE_P(In, AnUnreadableResult, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace casino
