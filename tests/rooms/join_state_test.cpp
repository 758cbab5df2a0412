// What every timed room does with the round second that its join state tells.
#include <limits>

#include "drive/seated_player.h"
#include "rooms/every_room.h"
#include "support/log_capture.h"

namespace casino {
namespace {

std::vector<RoomScene> timedRooms() {
    std::vector<RoomScene> rooms;
    std::ranges::copy_if(roomScenes(), std::back_inserter(rooms),
                         [](const RoomScene& scene) { return cycleOf(scene); });
    return rooms;
}

/// Where a join state's -1 is the second before 0, so that the round begins a second later.
bool joinsASecondEarly(const RoomScene& scene) {
    return std::string_view(scene.room) == "ZivraCricketTimer";
}

using JoinState = RoomTest;

TEST_P(JoinState, ASecondOutsideTheRoundIsUnreadableAndTheRoomIsLeft) {
    const int cycle = cycleOf(GetParam());
    for (const int second : {-1, cycle + 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        if (second == -1 && joinsASecondEarly(GetParam())) continue;
        LogCapture log;
        SeatedPlayer seat(GetParam().room, {{"resultToCome", "1"}, {"timer", second}, {"pastresults", ""}}, {});
        seat.wait(3.5);
        EXPECT_NE(seat.scene(), GetParam().room) << second;
        // The room gives up once it runs, not while it is built, when the scenes loaded beside it still need the
        // session.
        EXPECT_FALSE(log.contains(kUncaughtPrefix)) << second;
    }
}

TEST_P(JoinState, ANewPlayerWhoComesInAsTheHouseOpensIsSeated) {
    const RoomScene& scene = GetParam();
    Driver player;
    player.login();
    scene.tile ? player.enter(scene.room) : player.join(scene.room);
    player.wait(5);
    EXPECT_EQ(player.scene(), scene.room);
}

INSTANTIATE_TEST_SUITE_P(In, JoinState, testing::ValuesIn(timedRooms()), testing::PrintToStringParamName());

}  // namespace
}  // namespace casino
