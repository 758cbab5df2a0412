/*
 * Checks that a player name too long for its place in the top bar is cut, and that pointing at it
 * shows the whole name in a bubble. Each case builds its own stage, lays the name out in a frame,
 * moves the pointer onto it and then inspects the bubble's text, place and drawing order. Names
 * that fit must have no bubble at all. At the end the bubble must hide both when the pointer
 * leaves and when the bar is hidden.
 */
#include <gtest/gtest.h>

#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"
#include "support/test_stage.h"

namespace casino {
namespace {

TEST(NameStat, ALongNameIsCutLegiblyAndShownWholeOverItOnTopOfTheScene) {
    const std::string longName = "averyveryverylongplayernamethatgoeson";
    const struct {
        std::string name;
        bool cut;
        int width;
        int height;
    } cases[] = {
        {"ann", false, 800, 636},
        {longName, true, 800, 636},
        {"Émilie de la Montagne-Noire", true, 800, 636},
        {longName, true, 2400, 1080},
        {longName + longName + longName, true, 800, 636},  // Wider than the screen.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.width));
        TestStage stage("Test", c.width, c.height);
        Node& bar = addTopBar(*stage.scene);
        Label& name = addNameStat(bar, "playerName", 16, 112);
        // What a room adds after its top bar: the layer of its windows and alerts.
        stage.scene->add("overlay").add("window", {0, 0, 800, 200});
        name.setText(c.name);
        // The cut and the font size are read from the layout after a frame has run with the new
        // text.
        stage.frame();
        EXPECT_EQ(name.layout().cut, c.cut);
        EXPECT_GE(name.layout().font.size, 13);

        const Rect nameOnStage = name.node().toStage().bounds(name.node().bounds());
        // Node bounds are in stage units but pointer events take pixels, so the centre is
        // converted; at 2400 by 1080 the two need not agree.
        stage.post(PointerAction{PointerAction::Kind::Move, stage.engine.toPixels(nameOnStage.center())});
        Node* bubble = name.node().component<WholeTextTooltip>()->bubble();
        // A fatal check, because the lines below dereference the bubble; for a name that fits,
        // null is the expected result and the case ends here.
        ASSERT_EQ(bubble != nullptr, c.cut);
        if (!bubble) continue;
        ASSERT_TRUE(bubble->isShown());
        Label& whole = *bubble->find("label")->component<Label>();
        EXPECT_EQ(whole.text(), c.name);
        EXPECT_FALSE(whole.layout().cut);
        EXPECT_GE(whole.layout().font.size, 12);

        // Over the cut name, wholly on the screen, and drawn after everything else in the scene.
        const Rect onStage = bubble->toStage().bounds(bubble->bounds());
        const Rect screen = stage.engine.visibleArea();
        EXPECT_TRUE(onStage.contains(nameOnStage.center()));
        EXPECT_GE(onStage.x, screen.x);
        EXPECT_GE(onStage.y, screen.y);
        EXPECT_LE(onStage.right(), screen.right());
        EXPECT_LE(onStage.bottom(), screen.bottom());
        std::vector<const Node*> drawn;
        stage.scene->visit([&drawn](Node& node) { drawn.push_back(&node); });
        // Guards the two reads from the end of the list.
        ASSERT_GE(drawn.size(), 2u);
        // The bubble and its label must be the last two nodes visited, after the overlay window
        // that was added later than the bar.
        EXPECT_EQ(drawn.end()[-2], bubble);
        EXPECT_EQ(drawn.end()[-1], &whole.node());

        stage.post(PointerAction{PointerAction::Kind::Move, {400, 400}});
        EXPECT_FALSE(bubble->isShown());
        // Nor does it stay when the bar goes while the pointer is on the name.
        stage.post(PointerAction{PointerAction::Kind::Move, stage.engine.toPixels(nameOnStage.center())});
        ASSERT_TRUE(bubble->isShown());
        bar.hide();
        // No pointer event follows the hiding, so the frame alone has to take the bubble away.
        stage.frame();
        EXPECT_FALSE(bubble->isShown());
    }
}

}  // namespace
}  // namespace casino
