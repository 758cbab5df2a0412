/*
 * Builds rules windows of growing length and measures them on the stage. Long payout lists must
 * keep their rows legible and scroll to the last one, while long texts first make the card taller
 * and scroll only when it can grow no more. Each case hangs its window under a room node of its
 * own and hides it at the end, so that the next is seen alone.
 */
#include "shared/ui/modal_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/widgets/scroll_view.h"
#include "support/test_stage.h"

namespace casino {
namespace {

Rect onStage(const Node& node) {
    const Vec2 from = node.toStage().apply({0, 0});
    const Vec2 to = node.toStage().apply(node.rect.size());
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Allows half a unit over each edge, so that rounding in the layout does not count as sticking
// out.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr double kSlack = 0.5;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.bottom() <= outer.bottom() + kSlack;
}

// A payout row is shown whole in its panel, and rows are far enough apart to read.
void expectRowsLegible(const RulesWindow& window, std::size_t rows, bool allShown) {
    const Rect panel = onStage(*window.body.find("payouts"));
    std::size_t shown = 0;
    // Far above any row, so the first one passes the check of the distance to the row before.
    double last = -1e9;
    for (const Label* label : window.payoutLabels) {
        const Rect row = onStage(label->node());
        EXPECT_GE(row.h, 24) << rows << " rows";
        EXPECT_GE(row.y - last, 24) << rows << " rows";
        last = row.y;
        if (inside(row, panel)) ++shown;
    }
    if (allShown) {
        EXPECT_EQ(shown, rows);
    }
    // However long the list and wherever it is scrolled, at least 12 rows are in view, or all of
    // them when there are fewer: 4 of 4, 12 of 25.
    EXPECT_GE(shown, std::min<std::size_t>(rows, 12)) << rows << " rows";
}

// The pointer moves over the panel first, since the wheel turn carries no place of its own. Both
// are posted straight to the engine's input and handled in the one frame that follows.
void scrollToTheEnd(TestStage& stage, Vec2 over) {
    stage.engine.input().post(PointerAction{PointerAction::Kind::Move, over});
    stage.engine.input().post(WheelTurn{-100});
    stage.frame();
}

struct RulesWindows : testing::Test {
    TestStage stage;
};

TEST_F(RulesWindows, LongPayoutListsKeepLegibleRowsAndScrollToTheLast) {
    for (const std::size_t rows : {4u, 12u, 22u, 25u}) {
        Rules rules{.title = "Game", .paragraphs = {"How to play."}};
        for (std::size_t i = 0; i < rows; ++i) rules.payouts.push_back({"Total " + std::to_string(i), "10.00"});
        const RulesWindow window = addRulesWindow(stage.scene->add("room" + std::to_string(rows)), rules);
        window.node.show();
        stage.frame();
        expectRowsLegible(window, rows, rows <= 12);

        const Rect panel = onStage(*window.body.find("payouts"));
        scrollToTheEnd(stage, panel.center());
        EXPECT_TRUE(inside(onStage(window.payoutLabels.back()->node()), panel)) << rows << " rows";
        expectRowsLegible(window, rows, false);
        window.node.hide();
    }
}

TEST_F(RulesWindows, ALongTextMakesTheWindowTallerUntilTheStageEndsThenScrolls) {
    const std::string sentence = "Pick a chip and tap a number, or the line between two of them, to stake it there. ";
    // Three stages of growth: 6 paragraphs fit the usual height, 8 fit a taller card, and with 12
    // the card is taller and the last paragraph still lies out of view.
    const struct {
        int paragraphs;
        bool taller;
        bool whole;
    } cases[] = {{6, false, true}, {8, true, true}, {12, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paragraphs);
        Rules rules{.title = "Game", .payouts = {{"Straight", "36 x"}}};
        for (int i = 0; i < c.paragraphs; ++i) rules.paragraphs.push_back(sentence);
        const RulesWindow window = addRulesWindow(stage.scene->add("room" + std::to_string(c.paragraphs)), rules);
        window.node.show();
        stage.frame();
        const Rect card = onStage(*window.node.find("card"));
        EXPECT_TRUE(inside(card, kStage));
        EXPECT_EQ(card.h > kTableWindow.h, c.taller) << card.h;
        const Rect text = onStage(*window.body.find("text"));
        // The last paragraph stands for the whole text: if it lies inside the view without
        // scrolling, the text fits.
        const Node& last = *window.body.find("text")->component<ScrollView>()->content().children().back();
        EXPECT_EQ(inside(onStage(last), text), c.whole);
        window.node.hide();
    }
}

}  // namespace
}  // namespace casino
