/*
 * Checks how the stakes on one place are kept and shown. StakeStack holds the amounts in order and
 * gives back the last one first. StakePile shows chips and a total on a node of a bare stage, from
 * amounts handed to it, so neither needs the other here.
 */
#include <gtest/gtest.h>

#include "games/cards/common/stake_pile.h"
#include "games/cards/common/stake_stack.h"
#include "support/test_stage.h"

namespace casino::cards {
namespace {

TEST(StakeStack, TakesTheStakesOffLastFirstUntilNoneIsLeft) {
    StakeStack place;
    for (const double chip : {50.0, 100.0, 0.5}) place.push(chip);
    EXPECT_EQ(place.total(), 150.5);
    EXPECT_EQ(place.pop(), 0.5);
    EXPECT_EQ(place.pop(), 100);
    EXPECT_EQ(place.stakes(), std::vector<double>{50});
    EXPECT_EQ(place.pop(), 50);
    EXPECT_EQ(place.total(), 0);
    EXPECT_EQ(place.pop(), std::nullopt);
    EXPECT_EQ(place.total(), 0);
}

TEST(StakePile, ShowsThePileAndTheTotalOnlyWhileThePlaceHoldsAStake) {
    TestStage stage;
    Node& place = stage.scene->add("place", {0, 0, 60, 80});
    auto& pile = place.attach<StakePile>();
    stage.frame();
    EXPECT_FALSE(place.find("total")->isShown());
    pile.show(160, {100, 50, 10});
    EXPECT_TRUE(place.find("total")->isShown());
    EXPECT_EQ(place.find("amount")->component<Label>()->text(), "160");
    EXPECT_EQ(place.find("chips")->component<ChipStack>()->chips().size(), 3u);
    // A total of 0 empties the place even though a chip is passed with it.
    pile.show(0, {10});
    EXPECT_FALSE(place.find("total")->isShown());
    EXPECT_TRUE(place.find("chips")->component<ChipStack>()->chips().empty());
}

}  // namespace
}  // namespace casino::cards
