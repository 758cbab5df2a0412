/*
 * Tests shared helpers of the rooms: cutting numbers, splitting balances and stakes into chips,
 * the stake tooltip, button and click effects, and zooming by pinch. The parts that live on a
 * scene run on a TestStage: a test attaches the component to a node, posts pointer actions or lets
 * time pass, and then reads the node's scale, text or position. The zoom tests share one fixture
 * that plays the finger gestures for them.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/scenes.h"
#include "session/room_traits.h"
#include "shared/art/atlas.h"
#include "shared/art/chips.h"
#include "shared/camera/zoom.h"
#include "shared/effects/button_effects.h"
#include "shared/effects/pointer_effects.h"
#include "shared/round/auto_play_cycle.h"
#include "shared/seat/split_balance.h"
#include "shared/table/chip_stack.h"
#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"
#include "shared/utils.h"
#include "support/test_stage.h"

namespace casino {
namespace {

using testing::ElementsAre;
using Kind = PointerAction::Kind;

TEST(Utils, CutsTheNumberAsItIsWritten) {
    EXPECT_EQ(Utils::getCustomRoundedNumber(2.3456, 2), 2.34);
    // In binary floating point 0.29 * 100 comes out just below 29, so cutting that product would
    // give 0.28; the digits as written must decide.
    EXPECT_EQ(Utils::getCustomRoundedNumber(0.29, 2), 0.29);
    EXPECT_EQ(Utils::getCustomRoundedNumber(2.77e-16, 2), 0);
    EXPECT_EQ(Utils::getCustomRoundedNumber(5.5, 3), 5.5);
    EXPECT_EQ(Utils::getCustomRoundedNumber(10, 2), 10);
}

TEST(GlobalToolTip, ShowsOnlyAStakeAboveOne) {
    struct Spot final : IBetRegion {
        double total = 0;
        double getTotalBetAmount() const override { return total; }
    } spot;
    TestStage stage;
    auto& tooltip = stage.scene->attach<GlobalToolTip>();
    const Label& label = *stage.scene->find("label")->component<Label>();
    for (const double total : {0.5, 1.0}) {
        spot.total = total;
        tooltip.showToolTip(spot);
        EXPECT_FALSE(tooltip.isShown()) << total;
    }
    spot.total = 1.5;
    tooltip.showToolTip(spot);
    EXPECT_TRUE(tooltip.isShown());
    EXPECT_EQ(label.text(), "1.5");
    tooltip.hideToolTip();
    EXPECT_FALSE(tooltip.isShown());
    EXPECT_EQ(label.text(), "");
}

TEST(GlobalToolTip, KeepsToTheStakeItShowsAndGoesWithIt) {
    TestStage stage;
    auto& tooltip = stage.scene->attach<GlobalToolTip>();
    const Label& label = *stage.scene->find("label")->component<Label>();
    double stake = 20;
    tooltip.showStake([&stake] { return stake; });
    stage.frame();
    EXPECT_EQ(label.text(), "20");
    stake = 40;
    stage.frame();
    EXPECT_EQ(label.text(), "40");
    stake = 0;
    stage.frame();
    EXPECT_FALSE(tooltip.isShown());
    // Once gone, a stake that comes back is not shown until the pointer asks again.
    stake = 10;
    stage.frame();
    EXPECT_FALSE(tooltip.isShown());
}

TEST(GlobalToolTip, StaysWhollyOnTheScreenInAScaledRoom) {
    for (const Vec2 pointer : {Vec2{799, 300}, Vec2{1, 300}, Vec2{400, 1}, Vec2{799, 635}}) {
        TestStage stage;
        Node& room = stage.scene->add("room");
        // A bubble in this room is drawn twice as large as its own bounds say, so the limits have
        // to be checked after mapping through toStage.
        room.setScale(2);
        auto& tooltip = room.attach<GlobalToolTip>();
        stage.post(PointerAction{Kind::Move, pointer});
        tooltip.showToolTip(25);
        stage.frame();
        const Node& bubble = *room.find("tooltip");
        const Rect onStage = bubble.toStage().bounds(bubble.bounds());
        const Rect screen = stage.engine.visibleArea();
        EXPECT_GE(onStage.x, screen.x - 1e-6) << pointer.x << "," << pointer.y;
        EXPECT_LE(onStage.right(), screen.right() + 1e-6) << pointer.x << "," << pointer.y;
        EXPECT_GE(onStage.y, screen.y - 1e-6) << pointer.x << "," << pointer.y;
        EXPECT_LE(onStage.bottom(), screen.bottom() + 1e-6) << pointer.x << "," << pointer.y;
    }
}

TEST(Money, BalancesSplitBeyond32BitsAndStakesIntoChips) {
    // 5e9 is above 4294967295, the largest unsigned 32-bit value, and the half is left out of
    // dBalance.
    EXPECT_EQ(SplitBalance::of(5e9 + 0.5).dBalance, 5e9);
    constexpr double kChips[] = {2, 5, 10, 50, 100, 500, 1000, 3000};
    EXPECT_THAT(FindChips(4260, kChips), ElementsAre(3000, 1000, 100, 100, 50, 10));
    // Without ChipRemainder::Dropped a rest below the smallest chip is covered by one more of that
    // chip: 3 gives a 2, the rest of 1 gives another 2, so the chips come to 4.
    EXPECT_THAT(FindChips(3, kChips), ElementsAre(2, 2));
    constexpr double kWarChips[] = {10, 20, 50, 100, 500, 1000, 3000};
    EXPECT_THAT(FindChips(25, kWarChips, ChipRemainder::Dropped), ElementsAre(20));
    EXPECT_THAT(FindChips(5, kWarChips, ChipRemainder::Dropped), ElementsAre());
    EXPECT_THAT(FindChips(3500, kWarChips, ChipRemainder::Dropped), ElementsAre(3000, 500));
}

TEST(AutoPlay, StepsBetweenTheChoicesFromAnyCount) {
    AutoPlayCycle cycle({10, 25, 50});
    cycle.raise();
    cycle.takeRound();
    cycle.raise();
    EXPECT_EQ(cycle.count(), 25);
    // From 25 one step up is 50 and the step down returns to 25; the two raises after that go to
    // 50 and then wrap round to 10.
    cycle.raise();
    cycle.lower();
    EXPECT_EQ(cycle.count(), 25);
    cycle.raise();
    cycle.raise();
    EXPECT_EQ(cycle.count(), 10);
}

TEST(Atlas, ARepeatedNameEndsTheTable) {
    const Sprite chip = chipSprite(5);
    // The constructor stops at the second "a" without throwing, so "b" is not stored and its
    // lookup gives nullptr; AssignData throws on a repeated name instead.
    BingoAtlas atlas({{"a", chip}, {"a", chip}, {"b", chip}});
    EXPECT_EQ(atlas.GetSpriteOfName("a"), chip);
    EXPECT_EQ(atlas.GetSpriteOfName("b"), nullptr);
    EXPECT_THROW(atlas.AssignData({{"c", chip}, {"c", chip}}), std::invalid_argument);
}

TEST(ButtonPulse, GrowsToItsLargestInHalfASecondAndBackAsLong) {
    TestStage stage;
    Node& button = addButton(*stage.scene, "double", {0, 0, 100, 44}, "Double").node();
    button.attach<ButtonPulse>().start();
    stage.wait(0.25);
    EXPECT_NEAR(button.scale.x, 1.12, 0.01);
    stage.wait(0.25);
    EXPECT_NEAR(button.scale.x, 1.24, 0.01);
    stage.wait(0.5);
    EXPECT_NEAR(button.scale.x, 1, 0.01);
    double smallest = 2;
    for (int frame = 0; frame < 120; ++frame) {
        stage.frame();
        smallest = std::min(smallest, button.scale.x);
    }
    EXPECT_GE(smallest, 1 - 1e-9);
}

TEST(ButtonPulse, StopsAtRestHoweverOftenItWasStarted) {
    TestStage stage;
    Node& button = addButton(*stage.scene, "double", {0, 0, 100, 44}, "Double").node();
    const Sprite normal = button.component<Image>()->sprite;
    auto& pulse = button.attach<ButtonPulse>();
    pulse.start();
    stage.wait(0.25);
    // A second start while running must not begin the pulse anew: after 0.5 seconds in all the
    // scale is 1.24, where a restart would be at 1.12.
    pulse.start();
    stage.wait(0.25);
    EXPECT_NEAR(button.scale.x, 1.24, 1e-3);
    EXPECT_NE(button.component<Image>()->sprite, normal);
    pulse.stop();
    stage.wait(0.6);
    EXPECT_EQ(button.scale.x, 1);
    EXPECT_EQ(button.component<Image>()->sprite, normal);
}

TEST(ClickEventHandler, ARightDoubleClickRaisesBothEvents) {
    TestStage stage;
    std::string seen;
    auto& handler = stage.scene->add("spot").attach<ClickEventHandler>();
    handler.listen(handler.rightClick, [&] { seen += "R"; });
    handler.listen(handler.doubleClick, [&] { seen += "D"; });
    // The first left click writes nothing and the second writes D. The first right click writes R
    // and does not pair with the left click before it; the last writes R before D.
    for (const auto button : {PointerButton::Left, PointerButton::Left, PointerButton::Right, PointerButton::Right}) {
        stage.click({5, 5}, kMouse, button);
    }
    EXPECT_EQ(seen, "DRRD");
}

// Plays one- and two-finger gestures on a table with a camera, so the zoom tests differ in the
// control they attach and the distances they use.
struct ZoomedTable {
    /// On the scene of `scene`, with the marks of that room's row, as the app hands them over.
    explicit ZoomedTable(const std::string& scene) : stage(scene) {
        const auto row = std::ranges::find(roomScenes(), scene, &RoomScene::room);
        if (row != roomScenes().end()) stage.engine.shared<RoomTraitsByName>().add(scene, row->traits);
    }

    // The fingers start 100 pixels apart and only the second moves, so a positive value widens the
    // gap and a negative one narrows it. Both are lifted at the end, so the next gesture starts
    // afresh.
    void spread(double pixels) {
        stage.post(PointerAction{Kind::Down, {300, 300}, 0});
        stage.post(PointerAction{Kind::Down, {400, 300}, 1});
        stage.post(PointerAction{Kind::Move, {400 + pixels, 300}, 1});
        stage.post(PointerAction{Kind::Up, {400 + pixels, 300}, 1});
        stage.post(PointerAction{Kind::Up, {300, 300}, 0});
    }
    void dragFar() {
        stage.post(PointerAction{Kind::Down, {0, 0}, 0});
        stage.post(PointerAction{Kind::Move, {5000, 5000}, 0});
        stage.wait(3);
        stage.post(PointerAction{Kind::Up, {5000, 5000}, 0});
    }

    // Has to stay above camera, whose initialiser already uses this stage's scene.
    TestStage stage;
    Camera& camera = stage.scene->add("table").attach<Camera>();
};

TEST(Zoom, PansOnlyWhileZoomedAndWithinTheTablesLimits) {
    for (const auto& [scene, limitY] : {std::pair{"Bingo", 0.5},
                                        {"DoubleChanceTimer", 0.5},
                                        {"TripleWheel", 0.65},
                                        {"TripleWheelTimer", 0.65},
                                        {"ERoulette", 0.65}}) {
        ZoomedTable table(scene);
        auto& zoom = table.camera.node().attach<ZoomLatest>();
        // One pixel brings the size to 0.95, which is still too little zoom for the drag to move
        // the camera.
        table.spread(1);
        table.dragFar();
        EXPECT_NEAR(table.camera.orthographicSize(), 0.95, 1e-9);
        EXPECT_EQ(table.camera.position(), Vec2{});

        // A hundred times the first spread still ends at exactly 0.5, the floor of the size.
        // Sideways the limit is then 0.5 * 800 / 636, about 0.629.
        table.spread(100);
        table.dragFar();
        EXPECT_EQ(table.camera.orthographicSize(), 0.5);
        EXPECT_NEAR(table.camera.position().x, -0.5 * 800 / 636, 1e-3);
        EXPECT_NEAR(table.camera.position().y, -limitY, 1e-3);

        // With this flag false the pinch after the reset changes nothing: the point (10, 10) still
        // maps to itself.
        zoom.iswheelstopped = false;
        zoom.ResetZoom();
        table.spread(100);
        EXPECT_EQ(table.camera.node().toStage().apply({10, 10}), (Vec2{10, 10}));
    }
}

TEST(Zoom, TheOlderControlSnapsBackAboveEightTenths) {
    ZoomedTable table("Table");
    table.camera.node().attach<ZoomOld>();
    table.spread(4);
    table.dragFar();
    EXPECT_NEAR(table.camera.position().y, -0.6, 1e-9);
    // Narrowing the fingers brings the size to exactly 1 and also clears the pan, so no shifted
    // table remains at full view.
    table.spread(-3);
    EXPECT_EQ(table.camera.orthographicSize(), 1);
    EXPECT_EQ(table.camera.position(), Vec2{});
}

}  // namespace
}  // namespace casino
