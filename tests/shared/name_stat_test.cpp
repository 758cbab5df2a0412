#include <gtest/gtest.h>

#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"
#include "support/test_stage.h"

namespace casino {
namespace {

TEST(NameStat, ALongNameIsCutLegiblyAndShownWholeUnderThePointer) {
    const struct {
        std::string name;
        bool cut;
    } cases[] = {
        {"ann", false}, {"averyveryverylongplayernamethatgoeson", true}, {"Émilie de la Montagne-Noire", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestStage stage;
        Node& bar = addTopBar(*stage.scene);
        Label& name = addNameStat(bar, "playerName", 16, 112);
        name.setText(c.name);
        stage.frame();
        EXPECT_EQ(name.layout().cut, c.cut);
        EXPECT_GE(name.layout().font.size, 13);

        const Vec2 over = stage.engine.toPixels(name.node().stageCenter());
        stage.post(PointerAction{PointerAction::Kind::Move, over});
        Node* bubble = name.node().component<WholeTextTooltip>()->bubble();
        ASSERT_EQ(bubble != nullptr, c.cut);
        if (!bubble) continue;
        ASSERT_TRUE(bubble->isShown());
        EXPECT_EQ(bubble->find("label")->component<Label>()->text(), c.name);
        EXPECT_FALSE(bubble->find("label")->component<Label>()->layout().cut);
        const Rect onStage = bubble->toStage().bounds(bubble->bounds());
        const Rect screen = stage.engine.visibleArea();
        EXPECT_GE(onStage.x, screen.x);
        EXPECT_LE(onStage.right(), screen.right());

        stage.post(PointerAction{PointerAction::Kind::Move, {400, 400}});
        EXPECT_FALSE(bubble->isShown());
    }
}

}  // namespace
}  // namespace casino
