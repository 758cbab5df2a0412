// A lost connection in every room: where the room watches it, its network road's alert shows and the login screen
// follows the road's seconds later (or never, where the room stays); where it does not, the room stays until the
// session's own watch.
#include <algorithm>
#include <functional>

#include "drive/seated_player.h"

namespace casino {
namespace {

inline constexpr std::string_view kSlotAlert = "Please Wait Network Is Not Responding";

struct RoadCase {
    std::string_view room;
    /// From the loss to the login screen; none: the room is still there 5 s on.
    std::optional<double> toLogin;
    std::string_view alert = kNetworkAlert;  ///< shown from the loss, where the room watches it
    bool watched = true;
};

void PrintTo(const RoadCase& test, std::ostream* out) {
    *out << test.room;
}

const RoadCase kCases[] = {
    {"ERoulette", 0},
    {"ERouletteTimer", 3},
    {"ERouletteMiniTimer", 3},
    {"CRRoulette", std::nullopt, {}, false},
    {"RouletteNeighbours", 0},
    {"RouletteNeighboursTimer", std::nullopt, {}, false},
    {"RouletteNeighboursMiniTimer", 3},
    {"SpecialAmRouletteTimer", 0},
    {"KelRouletteTimer", 0},
    {"CardRoulette", 3},
    {"CardRouletteTimer", 3},
    {"SingleChance", std::nullopt, {}, false},
    {"SingleChanceTimer", std::nullopt, {}, false},
    {"KelTargetTimer", 2},
    {"RezevOduza", std::nullopt, {}, false},
    {"RezevOduzaTimer", std::nullopt, {}, false},
    {"ZivraCricket", 3},
    {"ZivraCricketTimer", 3},
    {"WheelOfRiches", 0},
    {"DoubleChance", std::nullopt, {}, false},
    {"DoubleChanceTimer", 0},
    {"TripleWheel", std::nullopt, {}, false},
    {"TripleWheelTimer", std::nullopt, {}, false},
    {"DiceTwister", 2},
    {"DiceTwisterTimer", 3},
    {"SicBo", 0},
    // The alert shows again in every frame, and the room stays.
    {"SicBoTimer", std::nullopt},
    {"AndarBaharTimer", 1.5},
    {"CasinoWar", std::nullopt, {}, false},
    {"Blackjack", std::nullopt, {}, false},
    {"DiceColor", 3},
    {"ThreeReelSlots", 1.5, kSlotAlert},
    {"Bingo", 3},
};

/// Breaks the seat's line once the room has settled, and follows the room's road from there.
void expectTheRoad(const RoadCase& test, const std::function<void(SeatedPlayer&)>& breakLine) {
    SeatedPlayer seat{std::string(test.room)};
    seat.wait(0.5);
    ASSERT_EQ(seat.scene(), test.room);
    ASSERT_FALSE(seat.says(kNetworkAlert));
    breakLine(seat);
    if (test.toLogin == 0.0) {
        seat.wait(0.3);
        EXPECT_EQ(seat.scene(), "Login") << "the road goes to the login screen at once";
        return;
    }
    seat.wait(0.1);
    if (test.watched) {
        EXPECT_TRUE(seat.says(test.alert)) << "no network alert";
    } else {
        EXPECT_FALSE(seat.says(kNetworkAlert)) << "the room does not watch the connection";
    }
    if (!test.toLogin) {
        seat.wait(4.9);
        EXPECT_EQ(seat.scene(), test.room);
        if (test.watched) {
            EXPECT_TRUE(seat.says(test.alert)) << "the alert stays while the connection is lost";
        }
        return;
    }
    seat.wait(*test.toLogin - 0.4);
    EXPECT_EQ(seat.scene(), test.room) << "the login screen came early";
    seat.wait(0.6);
    EXPECT_EQ(seat.scene(), "Login");
}

class ALostConnection : public testing::TestWithParam<RoadCase> {};

TEST_P(ALostConnection, TakesTheRoomsNetworkRoadWhereTheRoomWatchesIt) {
    expectTheRoad(GetParam(), [](SeatedPlayer& seat) { seat.drop(); });
}

INSTANTIATE_TEST_SUITE_P(In, ALostConnection, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.room); });

/// A line that takes nothing more of what the client sends, found when the client answers a heartbeat, is a lost
/// connection: the same road, in rooms of each kind of road.
class ALineThatTakesNoSends : public testing::TestWithParam<RoadCase> {};

TEST_P(ALineThatTakesNoSends, TakesTheRoadOfALostConnection) {
    expectTheRoad(GetParam(), [](SeatedPlayer& seat) {
        seat.jam();
        seat.push("CHTBT");
    });
}

std::vector<RoadCase> casesOf(std::initializer_list<std::string_view> rooms) {
    std::vector<RoadCase> cases;
    for (const std::string_view room : rooms) {
        cases.push_back(*std::ranges::find(kCases, room, &RoadCase::room));
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(In, ALineThatTakesNoSends,
                         testing::ValuesIn(casesOf({"ERoulette", "KelTargetTimer", "SicBoTimer", "AndarBaharTimer",
                                                    "ThreeReelSlots", "Bingo", "Blackjack"})),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace casino
