#include "shared/round/replies.h"

#include <gtest/gtest.h>

namespace casino {
namespace {

TEST(TimeReply, NeedsAWholeSecondAndNamesARoomOnlyByAName) {
    EXPECT_FALSE(readTimeReply({{"game_name", "ERouletteTimer"}}));
    EXPECT_FALSE(readTimeReply({{"game_name", "ERouletteTimer"}, {"timer", "12"}}));

    const auto reply = readTimeReply({{"game_name", "  ERouletteTimer "}, {"timer", 12}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->timer, 12);
    EXPECT_TRUE(reply->names({"erouletteTIMER"}));
    EXPECT_TRUE(reply->names({"Other", "ERouletteTimer"}));
    EXPECT_FALSE(reply->names({"ERouletteMiniTimer", ""}));

    const auto nameless = readTimeReply({{"timer", 3}});
    ASSERT_TRUE(nameless);
    EXPECT_FALSE(nameless->names({""}));
}

}  // namespace
}  // namespace casino
