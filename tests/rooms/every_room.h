// Runs a test once for each row of the table of scenes.
#pragma once

#include <gtest/gtest.h>

#include "drive/any_room.h"

namespace casino {

inline void PrintTo(const RoomScene& scene, std::ostream* out) {
    *out << scene.room;
}

using RoomTest = testing::TestWithParam<RoomScene>;

}  // namespace casino

#define IN_EVERY_ROOM(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(In, suite, testing::ValuesIn(roomScenes().begin(), roomScenes().end()), \
                             testing::PrintToStringParamName())

/// Only in the rooms whose players stake chips from a rack.
#define IN_EVERY_ROOM_WITH_CHIPS(suite) \
    INSTANTIATE_TEST_SUITE_P(In, suite, testing::ValuesIn(roomsWithChipRacks()), testing::PrintToStringParamName())
