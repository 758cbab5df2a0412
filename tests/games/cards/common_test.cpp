#include <gtest/gtest.h>

#include "games/cards/common/hold_to_remove.h"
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

struct Place : testing::Test {
    Place() {
        auto& input = node.attach<HoldToRemove>();
        keep.push_back(input.selected.connect([this] { said.push_back("select"); }));
        keep.push_back(input.removeLast.connect([this] { said.push_back("remove"); }));
    }
    void press(int pointer, double seconds, PointerButton button = PointerButton::Left) {
        stage.post(PointerAction{PointerAction::Kind::Down, {100, 100}, pointer, button});
        stage.wait(seconds);
        stage.post(PointerAction{PointerAction::Kind::Up, {100, 100}, pointer, button});
    }

    TestStage stage;
    Node& node = stage.scene->add("spot", {50, 50, 100, 100});
    std::vector<Handle> keep;
    std::vector<std::string> said;
};

TEST_F(Place, AHeldTouchRemovesOnItsLiftAndEverythingElseSelects) {
    const int finger = 1;
    struct Case {
        int pointer;
        double seconds;
        PointerButton button;
        const char* says;
    };
    for (const Case& pressed :
         {Case{finger, 0.1, PointerButton::Left, "select"}, Case{finger, 0.6, PointerButton::Left, "remove"},
          Case{kMouse, 0.6, PointerButton::Left, "select"}, Case{kMouse, 0.1, PointerButton::Right, "remove"}}) {
        said.clear();
        press(pressed.pointer, pressed.seconds, pressed.button);
        EXPECT_EQ(said, std::vector<std::string>{pressed.says}) << pressed.pointer << " " << pressed.seconds;
    }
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
    pile.show(0, {10});
    EXPECT_FALSE(place.find("total")->isShown());
    EXPECT_TRUE(place.find("chips")->component<ChipStack>()->chips().empty());
}

}  // namespace
}  // namespace casino::cards
