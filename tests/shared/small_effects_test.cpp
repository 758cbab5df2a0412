/*
 * Tries the small effects one at a time on a 40 by 40 node, which the fixture builds anew for each
 * test. A test attaches the effect, calls it or moves the pointer, lets the stage's time run and
 * then reads the node's scale, place, parent or pictures. Several waits stop in the middle of a
 * turn, so a changed duration shows here too.
 */
#include "shared/effects/small_effects.h"

#include <gtest/gtest.h>

#include "shared/effects/card_flips.h"
#include "shared/effects/collisions.h"
#include "shared/ui/controls.h"
#include "shared/utils.h"
#include "support/test_stage.h"

namespace casino {
namespace {

struct Effects : testing::Test {
    void moveTo(Vec2 point) {
        stage.post(PointerAction{PointerAction::Kind::Move, point});
        stage.wait(0.1);
    }

    TestStage stage;
    Node& node = stage.scene->add("node", {0, 0, 40, 40});
};

TEST_F(Effects, ACardTurnsOnceAtATimeAndAlwaysEndsOnItsBack) {
    Node& front = node.add("front");
    Node& back = node.add("back");
    back.hide();
    auto& card = node.attach<CardFlip>(front, back);
    card.Flip();
    stage.wait(0.2);
    EXPECT_TRUE(front.isShown());
    EXPECT_LT(node.scale.x, 0.5);
    // A call during a turn is ignored and not queued: 0.55 seconds after the first call nothing is
    // turning any more.
    card.Flip();
    stage.wait(0.35);
    EXPECT_FALSE(card.isFlipping() || card.isFront() || front.isShown());

    card.Flip();
    stage.wait(0.55);
    // isFront changes with each completed turn and does not tell which picture is up: here it is
    // true while the back is shown.
    EXPECT_TRUE(card.isFront() && back.isShown() && !front.isShown());
    EXPECT_EQ(node.scale.x, 1);
}

TEST_F(Effects, TheFlipperFollowsItsCurveAndSwapsThePictureHalfway) {
    const Image& image = node.attach<Image>(nullptr);
    const Sprite face = makeSprite({1, 1}, [](Canvas&) {});
    auto& flipper = node.attach<CardFlipper>();
    // The turn takes 0.5 seconds: after 0.2 the curve gets 0.4 and gives 1.4, and after 0.3 it is
    // past the half, so the picture has changed.
    flipper.scaleCurve = [](double t) { return 1 + t; };
    flipper.FlipCard(face);
    stage.wait(0.2);
    EXPECT_EQ(image.sprite, nullptr);
    EXPECT_NEAR(node.scale.x, 1.4, 0.05);
    stage.wait(0.1);
    EXPECT_EQ(image.sprite, face);
    stage.wait(0.3);
    EXPECT_EQ(node.scale, (Vec2{2, 1}));
}

TEST_F(Effects, ADragEndsInTheZoneUnderItOrBackAtItsStart) {
    Node& zone = stage.scene->add("zone", {300, 300, 100, 100});
    zone.attach<Collider2D>();
    auto& drag = node.attach<DragAndDrop>();
    drag.startDrag();
    moveTo({350, 350});
    moveTo({600, 100});
    EXPECT_EQ(node.center(), (Vec2{600, 100}));
    drag.endDrag();
    EXPECT_EQ(node.center(), (Vec2{20, 20}));

    drag.startDrag();
    // Centred at 290 the node reaches to 310, 10 pixels into the zone that starts at 300, so an
    // overlap counts although the pointer is outside.
    moveTo({290, 290});
    drag.endDrag();
    EXPECT_EQ(node.parent(), &zone);
    EXPECT_EQ(node.center(), (Vec2{290, 290}));
}

TEST_F(Effects, ANodeIsNotDroppedIntoWhatItCarries) {
    // The child's collider travels with the node; taking it as a zone would make the node a child
    // of its own child.
    node.add("passenger").attach<Collider2D>();
    auto& drag = node.attach<DragAndDrop>();
    drag.startDrag();
    moveTo({100, 100});
    drag.endDrag();
    EXPECT_EQ(node.parent(), stage.scene);
}

TEST_F(Effects, TheCatcherTakesOnlyChipsThatTouchIt) {
    node.attach<CalculateBets>();
    const auto add = [&](const char* tag, double x) {
        Node& thing = stage.scene->add("thing", {x, 0, 20, 20});
        thing.tag = tag;
        thing.attach<Collider2D>();
        return Ref(&thing);
    };
    // The catcher reaches to 40: a chip at 30 overlaps it, one at 41 misses by a pixel, and the
    // card overlaps but has another tag.
    const Ref<Node> touching = add("Chip", 30);
    const Ref<Node> apart = add("Chip", 41);
    const Ref<Node> card = add("Card", 30);
    stage.wait(0.1);
    EXPECT_TRUE(!touching && apart && card);
}

TEST_F(Effects, ThePulsePassesItsMaximumAndComesBack) {
    auto& pulse = node.attach<PingPongEffect>();
    pulse.maxScale = 1.2;
    pulse.rotSpeed = 10;
    stage.wait(1.2);
    // maxScale is passed before the pulse turns back, and the rotation does not turn back with it:
    // 10 * 2.4 seconds gives 24.
    EXPECT_NEAR(node.scale.x, 1.24, 1e-6);
    stage.wait(1.2);
    EXPECT_NEAR(node.scale.x, 1, 1e-6);
    EXPECT_NEAR(node.rotation, 24, 1e-6);
}

TEST_F(Effects, AChipsHoverAndItsClipsDoNotDisturbEachOther) {
    auto& chip = node.attach<ChipsAnim>();
    chip.OnMouseHover(true);
    chip.OnMouseSelected("Selected");
    chip.OnMouseSelected("Unknown");
    stage.wait(0.2);
    EXPECT_TRUE(node.scale.x > 1 && node.center().y < 20);
    chip.OnMouseHover(false);
    chip.OnMouseDeSelected("Normal");
    stage.wait(0.2);
    EXPECT_TRUE(node.scale.x == 1 && node.center().y == 20);
}

TEST_F(Effects, TheStartUpHelpersSetWhatTheyAreGiven) {
    auto& border = node.attach<BorderScaleForAndroid>();
    border.smallBorder = {&node.attach<ParticleSystem>()};
    border.bigBorder = {&node.attach<ParticleSystem>(), &node.attach<ParticleSystem>()};
    addTextField(node, "name", {0, 0, 100, 40}, "").node().attach<SetInputFieldTexture>();
    stage.wait(0.1);

    // Of the big borders the first is widened and the second keeps 1.
    EXPECT_EQ(border.bigBorder[0]->shapeScale[0], 1.55);
    EXPECT_EQ(border.bigBorder[1]->shapeScale[0], 1);
    EXPECT_EQ(node.find("name Input Caret")->component<Fill>()->color, kWhite);
    std::vector<int> numbers(2);
    EXPECT_EQ(Extensions::Populate(numbers, 7), (std::vector{7, 7}));
}

}  // namespace
}  // namespace casino
