/*
 * Checks how the server's reply about the time is read: which replies are refused, and how a
 * reply's room name is matched against the names a room goes by.
 */
#include "shared/round/replies.h"

#include <gtest/gtest.h>

#include <limits>

namespace casino {
namespace {

constexpr int kCycle = 69;

TEST(TimeReply, NeedsAWholeSecondAndNamesARoomOnlyByAName) {
    EXPECT_FALSE(readTimeReply({{"game_name", "ERouletteTimer"}}, kCycle));
    // A number written as text is refused, just like a missing one.
    EXPECT_FALSE(readTimeReply({{"game_name", "ERouletteTimer"}, {"timer", "12"}}, kCycle));

    const auto reply = readTimeReply({{"game_name", "  ERouletteTimer "}, {"timer", 12}}, kCycle);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->timer, 12);
    // The name is compared without its outer spaces and without regard to case, and one match in
    // the list is enough.
    EXPECT_TRUE(reply->names({"erouletteTIMER"}));
    EXPECT_TRUE(reply->names({"Other", "ERouletteTimer"}));
    EXPECT_FALSE(reply->names({"ERouletteMiniTimer", ""}));

    const auto nameless = readTimeReply({{"timer", 3}}, kCycle);
    ASSERT_TRUE(nameless);
    // A missing name must not match an empty one.
    EXPECT_FALSE(nameless->names({""}));
}

TEST(TimeReply, TellsASecondOfTheRoomsCycleOrNothing) {
    // Both ends belong to the range: 0 and 69 are read, -1 and 70 are not.
    for (const int second : {0, 68, kCycle}) EXPECT_EQ(readTimeReply({{"timer", second}}, kCycle)->timer, second);
    for (const int second : {-1, kCycle + 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_FALSE(readTimeReply({{"timer", second}}, kCycle)) << second;
}

}  // namespace
}  // namespace casino
