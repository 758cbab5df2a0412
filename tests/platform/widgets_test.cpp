/*
 * Checks how the platform draws and answers input by working a stage: tests post pointer actions,
 * keys and frames, then compare widget state, recorded events, paint counts or pixels. The Widgets
 * fixture holds the stage and one click counter shared by the buttons from addButton. Plain tests
 * go without the fixture and use the painter, row workers, sprite cache or turned bitmaps
 * directly, or build a stage of their own. Many drawing tests produce the same picture in two ways
 * and compare the pixels. Where pictures or bands may be painted side by side, the counters in
 * their paint callbacks are atomic or locked.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

#include "platform/backend/graphics/row_workers.h"
#include "platform/backend/graphics/turned_bitmap.h"
#include "platform/graphics/sprite_cache.h"
#include "platform/scene/camera.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/magnifier.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_input.h"
#include "support/test_stage.h"

namespace casino {
namespace {

using testing::ElementsAre;
using Kind = PointerAction::Kind;

struct Widgets : testing::Test {
    // All buttons made here raise the same counter, so a test tells a hit by comparing clicks
    // before and after, not by which button was hit.
    Button& addButton(Node& parent, const Rect& rect) {
        Button& button = parent.add("button", rect).attach<Button>();
        button.listen(button.clicked, [this] { ++clicks; });
        return button;
    }

    // Renders the stage anew at each call, so a change made between two calls shows in the second.
    // The mask drops alpha and leaves 0xRRGGBB; the row length of 800 is that of the default test
    // stage.
    std::uint32_t pixel(int x, int y) { return stage.render().pixels[y * 800 + x] & 0xFFFFFF; }

    static Sprite plain(Color color) {
        return makeSprite({100, 100}, [color](Canvas& canvas) { canvas.fill(Path::rect({0, 0, 100, 100}), color); });
    }

    /// A ring that counts its paintings.
    static Sprite countedRing(int& paints) {
        return makeSprite({100, 100}, [&paints](Canvas& canvas) {
            ++paints;
            canvas.fill(Path::circle({50, 50}, 48), rgb(0x3060FF));
            canvas.stroke(Path::circle({50, 50}, 30), kWhite, 2);
        });
    }

    /// The stage's screen, redrawn, shows what a screen drawing the scene for the first time would.
    bool drawnAsAFreshScreenWould() {
        // The engine's draw list goes to an Offscreen that has kept nothing from earlier frames,
        // while stage.render() may reuse what it drew before. A region wrongly left unpainted by
        // the stage therefore shows up as a difference.
        DrawList list;
        stage.engine.draw(list);
        Offscreen fresh(800, 636, stage.device.painter);
        fresh.draw(list);
        // Shifting the difference left by 8 pushes the alpha byte out: 0xFF102030 and 0x00102030
        // count as equal, 0xFF102030 and 0xFF102031 don't.
        const auto sameColor = [](std::uint32_t a, std::uint32_t b) { return (a ^ b) << 8 == 0; };
        return std::ranges::equal(stage.render().pixels, fresh.pixels().pixels, sameColor);
    }

    // Declared before stage, so it is destroyed after it: the buttons' listeners write to it
    // through the fixture.
    int clicks = 0;
    TestStage stage;
};

TEST_F(Widgets, TheHitTestHonoursShapesBlockersClipsAndTheCamera) {
    Camera& camera = stage.scene->add("camera").attach<Camera>();
    Button& button = addButton(camera.node(), Rect::around(kStage.center(), {100, 100}));
    // The shape is in the node's own coordinates. An offset of (45, 0) lies 45 from the centre,
    // within the radius of 50; (45, 45) lies about 64 away, outside the circle though still inside
    // the 100 by 100 rect.
    button.node().hitShape = Path::circle({50, 50}, 50);
    const auto hits = [&](Vec2 offset) {
        const int before = clicks;
        stage.click(kStage.center() + offset);
        return clicks > before;
    };
    EXPECT_TRUE(hits({45, 0}));
    EXPECT_FALSE(hits({45, 45}));
    // The smaller size magnifies the view. At twice the scale, an offset of 90 on the screen is 45
    // on the button, which its circle still holds.
    camera.setOrthographicSize(0.5);
    EXPECT_TRUE(hits({90, 0}));

    Node& window = stage.scene->add("window", {0, 0, 400, 636});
    window.clips = true;
    // The blocker is as large as the stage, but its window clips it to the left 400 pixels. A
    // click at x = 390 meets the blocker, one at x = 410 passes beside it and reaches the button.
    window.add("blocker", kStage).pointer();
    EXPECT_FALSE(hits({-10, 0}));
    EXPECT_TRUE(hits({10, 0}));
    button.setInteractable(false);
    EXPECT_FALSE(hits({10, 0}));
}

TEST_F(Widgets, PointerEventsTellClicksHoldsAndPinchesApart) {
    std::vector<std::string> seen;
    Node& spot = stage.scene->add("spot", {0, 0, 200, 200});
    Component& owner = ownerOf(spot);
    owner.listen(spot.pointer().clicked, [&](const PointerEvent& event) {
        seen.push_back(event.isTouchHold() ? "long" : "click" + std::to_string(event.clickCount));
    });
    owner.listen(spot.pointer().rightClicked, [&] { seen.emplace_back("right"); });
    owner.listen(spot.pointer().held, [&] { seen.emplace_back("held"); });

    stage.click({10, 10});
    stage.click({10, 10});
    stage.click({10, 10}, kMouse, PointerButton::Right);
    // A finger kept down for 0.6 seconds first raises held. Its release still raises clicked, but
    // the event then says isTouchHold(), hence "held" followed by "long" and no third click.
    stage.post(PointerAction{Kind::Down, {10, 10}, 0});
    stage.wait(0.6);
    stage.post(PointerAction{Kind::Up, {10, 10}, 0});

    // Two fingers down at once make a pinch. Both are released over the spot, yet neither adds to
    // seen, so the expected list ends with "long".
    stage.post(PointerAction{Kind::Down, {10, 10}, 0});
    stage.post(PointerAction{Kind::Down, {50, 10}, 1});
    stage.post(PointerAction{Kind::Move, {150, 10}, 1});
    EXPECT_EQ(stage.engine.input().touches().at(1).delta, (Vec2{100, 0}));
    stage.post(PointerAction{Kind::Up, {10, 10}, 0});
    stage.post(PointerAction{Kind::Up, {150, 10}, 1});
    EXPECT_THAT(seen, ElementsAre("click1", "click2", "right", "held", "long"));
}

TEST_F(Widgets, ThePointerEntersAndLeavesTheTopmostNodeUnderIt) {
    std::vector<std::string> seen;
    Node& left = stage.scene->add("left", {0, 0, 100, 100});
    Node& right = stage.scene->add("right", {100, 0, 100, 100});
    // A child of left that covers its top left quarter. The pointer is on one node at a time, so
    // moving from left onto this child makes left report an exit although the point is still
    // within its rect.
    Node& over = left.add("over", {0, 0, 50, 50});
    for (Node* node : {&left, &right, &over}) {
        Component& owner = ownerOf(*node);
        owner.listen(node->pointer().entered, [&seen, node] { seen.push_back("enter " + node->name); });
        owner.listen(node->pointer().exited, [&seen, node] { seen.push_back("exit " + node->name); });
    }
    // The four stops are on left alone, on the child, on right and on nothing. The last one must
    // raise an exit with no enter after it.
    for (const Vec2 at : {Vec2{75, 50}, Vec2{25, 25}, Vec2{150, 50}, Vec2{400, 400}}) {
        stage.post(PointerAction{Kind::Move, at});
    }
    // A finger has no place while it is up: pressing enters the node beneath and lifting leaves
    // it, which gives the second pair for right.
    stage.post(PointerAction{Kind::Down, {150, 50}, 0});
    stage.post(PointerAction{Kind::Up, {150, 50}, 0});
    EXPECT_THAT(seen, ElementsAre("enter left", "exit left", "enter over", "exit over", "enter right", "exit right",
                                  "enter right", "exit right"));
}

TEST_F(Widgets, DraggingAListScrollsItInsteadOfClicking) {
    ScrollView& list = stage.scene->add("list", {0, 0, 100, 100}).attach<ScrollView>();
    // Four rows of 50 with no gap make 200 pixels of content in a window of 100, so the content
    // can move up by 100 at most.
    list.content().attach<ColumnLayout>(50, 0);
    for (int row = 0; row < 4; ++row) addButton(list.content(), {});
    // The buttons are added with empty rects, so the layout needs a frame to place them before the
    // drag begins.
    stage.frame();

    // No Move comes between the two. The release alone carries the 30 pixels of travel, and it
    // must both scroll the list and keep the button beneath from clicking.
    stage.post(PointerAction{Kind::Down, {10, 90}});
    stage.post(PointerAction{Kind::Up, {10, 60}});
    EXPECT_EQ(list.content().rect.y, -30);
    EXPECT_EQ(clicks, 0);
    // Far more than is left to scroll: the content stops at 100 - 200 = -100 and does not run past
    // its end.
    stage.post(WheelTurn{-20});
    EXPECT_EQ(list.content().rect.y, -100);
}

TEST_F(Widgets, ATextInputEditsWholeCharactersAndMasksThem) {
    auto& input = stage.scene->add("field", {0, 0, 300, 44}).attach<TextInput>(TextInput::Options{.masked = true});
    stage.click({200, 20});
    stage.post(TypedText{"añ€z"});
    // Left puts the caret before z, Backspace takes the whole €, which is three bytes in UTF-8,
    // Home goes to the start and Delete takes the a. What is left is "ñz" with the caret in front.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) stage.post(KeyPress{key});
    stage.device.screen.clipboard = "p\nq";
    // Pasting goes in at the caret and drops the line break, so "p\nq" before "ñz" gives "pqñz".
    // The mask shows one dot for each of the four characters, though ñ takes two bytes.
    stage.post(KeyPress{.key = Key::V, .control = true});
    EXPECT_EQ(input.text(), "pqñz");
    EXPECT_EQ(input.node().find("text")->component<Label>()->text(), "••••");

    // A click outside the field takes the focus away, so what is typed next must not reach it.
    stage.click({500, 500});
    stage.post(TypedText{"ignored"});
    EXPECT_EQ(input.text(), "pqñz");
}

TEST_F(Widgets, TextKeepsBlanksAndColoursAndWrapsOrShrinksToFit) {
    const auto layOut = [&](std::string_view text, TextStyle style, Vec2 box) {
        return layOutText(text, style, box, stage.device.painter);
    };
    // The break leaves an empty first line. On the second the tab becomes a blank, giving "  a"
    // with two of them. The eight-digit colour carries its alpha last, 0x80 = 128, and a tag that
    // names no hex colour stays as plain text.
    const TextLayout marked = layOut("\n\t a<color=#ff000080>b</color><color=red>", {}, {500, 100});
    ASSERT_EQ(marked.lines.size(), 2u);
    EXPECT_THAT(marked.lines[1].runs, ElementsAre(TextRun{"  a", kWhite}, TextRun{"b", rgb(0xFF0000, 128 / 255.0)},
                                                  TextRun{"<color=red>", kWhite}));

    // The same text in the same box: with wrap it keeps its size of 14 and takes two lines,
    // without wrap it stays on one line and the font shrinks until the line fits into 110.
    const TextLayout wrapped = layOut("several short words in a row", {.wrap = true}, {110, 100});
    const TextLayout shrunk = layOut("several short words in a row", {}, {110, 100});
    EXPECT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.font.size, 14);
    // A mark that stands alone after a blank takes the word before it along to the last line.
    EXPECT_EQ(layOut("stop it now !", {.wrap = true}, {80, 100}).lines.back().runs.at(0).text, "now !");
    EXPECT_EQ(shrunk.lines.size(), 1u);
    EXPECT_LE(shrunk.lines[0].width, 110);
}

TEST_F(Widgets, ATextTooLongAtTheSmallestSizeEndsInAnEllipsisThatFits) {
    // Each case gives a text, the width of its box, whether it must be cut and how the shown text
    // must begin. A cut text has to end in the ellipsis, and one that is not cut must be shown in
    // full.
    const struct {
        std::string_view text;
        double width;
        bool cut;
        std::string_view shownStart;
    } cases[] = {
        {"ann", 112, false, "ann"},
        {"averyveryverylongplayername", 112, true, "avery"},
        {"averyveryverylongplayername", 400, false, "averyveryverylongplayername"},
        {"two words      ", 30, true, "tw"},
        {"ñandú", 26, true, "ñ"},
        {"W", 4, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TextLayout layout =
            layOutText(c.text, {.size = 18, .ellipsisAt = 13}, {c.width, 22}, stage.device.painter);
        ASSERT_EQ(layout.lines.size(), 1u);
        const std::string shown = layout.lines[0].runs.at(0).text;
        EXPECT_EQ(layout.cut, c.cut);
        // The size may shrink from 18 down to 13 and no further; from there on letters are dropped
        // instead.
        EXPECT_GE(layout.font.size, 13);
        EXPECT_TRUE(shown.starts_with(c.shownStart)) << shown;
        EXPECT_EQ(shown.ends_with("\u2026"), c.cut) << shown;
        EXPECT_NE(shown.starts_with(c.text), c.cut);
        // A box 4 wide is too narrow to ask that even the ellipsis fits, so the width is checked
        // in the wider ones alone.
        if (c.width > 20) {
            EXPECT_LE(layout.lines[0].width, c.width);
        }
    }
    // Colours survive the cut, and without the option a long text keeps shrinking.
    const TextLayout marked = layOutText("<color=#ff0000>redredredredredred</color>", {.size = 18, .ellipsisAt = 13},
                                         {60, 22}, stage.device.painter);
    EXPECT_EQ(marked.lines.at(0).runs.at(0).color, rgb(0xFF0000));
    EXPECT_LT(layOutText("averyveryverylongplayername", {.size = 18}, {112, 22}, stage.device.painter).font.size, 13);
}

TEST_F(Widgets, ALongLineIsPaintedToItsLastLetter) {
    addLabel(*stage.scene, "label", {0, 0, 800, 40}, std::string(50, '.') + "I", {.size = 40, .align = Align::Right});
    EXPECT_EQ(pixel(795, 20), 0xFFFFFFu);
}

TEST_F(Widgets, ImagesAreTintedFilledTurnedAndMagnified) {
    Image& image = addImage(*stage.scene, "image", {100, 100, 100, 100}, plain(kWhite));
    image.color = rgb(0x00FF00);
    // A quarter is filled clockwise from the top: of the image around (150, 150) only the upper
    // right part shows, so (175, 125) is green and (175, 175) is not. Turning the node by 90
    // degrees moves that part to the lower right.
    image.fillAmount = 0.25;
    EXPECT_EQ(pixel(175, 125), 0x00FF00u);
    EXPECT_EQ(pixel(175, 175), 0u);
    image.node().rotation = 90;
    EXPECT_EQ(pixel(175, 125), 0u);
    EXPECT_NE(pixel(175, 175), 0u);

    // The close-up shows the image around its middle, so the filled quarter takes the lower right
    // of the frame: (495, 195) is lit and (440, 195), left of the middle at x = 450, is not. The
    // frame ends at x = 500, and nothing magnified may show beyond it.
    stage.scene->add("closeUp", {400, 100, 100, 100}).attach<Magnifier>(image.node(), 4);
    EXPECT_NE(pixel(495, 195), 0u);
    EXPECT_EQ(pixel(505, 195), 0u);
    EXPECT_EQ(pixel(440, 195), 0u);
}

TEST_F(Widgets, ACutOutPictureShownStraightFirstTurnsWithItsOwnPixelsAndStandsUpAgain) {
    // The red mark at the top of the blue disc tells which way up it is. Upright it covers (150,
    // 110); turned by 90 degrees it covers (190, 150). The pixel at (102, 102) is a corner outside
    // the disc and must stay clear.
    const Sprite disc = makeSprite({100, 100}, [](Canvas& canvas) {
        canvas.fill(Path::circle({50, 50}, 50), rgb(0x3060FF));
        canvas.fill(Path::rect({45, 0, 10, 20}), rgb(0xFF0000));
    });
    Node& node = addImage(*stage.scene, "disc", {100, 100, 100, 100}, disc).node();
    EXPECT_EQ(pixel(150, 110), 0xFF0000u);
    node.rotation = 90;
    EXPECT_EQ(pixel(150, 150), 0x3060FFu);
    EXPECT_EQ(pixel(190, 150), 0xFF0000u);
    EXPECT_EQ(pixel(150, 110), 0x3060FFu);
    EXPECT_EQ(pixel(102, 102), 0u);
    node.rotation = 0;
    EXPECT_EQ(pixel(150, 110), 0xFF0000u);
    EXPECT_EQ(pixel(110, 150), 0x3060FFu);

    // Turned from the first frame on, its painted pixels are all it has until it stands up.
    Node& turned = addImage(*stage.scene, "turned", {300, 100, 100, 100}, makeSprite(disc->size, disc->paint)).node();
    turned.rotation = 90;
    EXPECT_EQ(pixel(390, 150), 0xFF0000u);
    EXPECT_EQ(pixel(350, 110), 0x3060FFu);
    turned.rotation = 0;
    EXPECT_EQ(pixel(350, 110), 0xFF0000u);
}

TEST_F(Widgets, RedrawingOnlyWhatChangedGivesTheSamePixelsAsDrawingAll) {
    // A fixed seed repeats the same changes in each run, so a failure at a given step can be
    // reproduced.
    Random random(3);
    std::vector<Node*> nodes;
    for (int i = 0; i < 12; ++i) {
        // Translucent, and each image overlaps the next by 50 by 70 pixels. A wrong drawing order
        // or a layer blended twice therefore changes the colours.
        const Color color{random.between(0, 1), random.between(0, 1), 1, 0.7};
        nodes.push_back(&addImage(*stage.scene, "image", {i * 50.0, i * 30.0, 100, 100}, plain(color)).node());
    }
    for (int step = 0; step < 60; ++step) {
        for (int change = 0; change < 2; ++change) {
            Node& node = *random.pick(nodes);
            switch (random.below(4)) {
                case 0: node.setActive(!node.isActive()); break;
                case 1: node.rotation = random.between(0, 360); break;
                case 2: node.setParent(*stage.scene); break;
                default: node.rect.x += random.between(-30, 30);
            }
        }
        ASSERT_TRUE(drawnAsAFreshScreenWould()) << "step " << step;
    }
}

TEST_F(Widgets, APictureUnderAScaleTweenIsPaintedOnceAtItsEndAndEndsSharp) {
    int paints = 0;
    Node& node = addImage(*stage.scene, "ring", Rect::around(kStage.center(), {100, 100}), countedRing(paints)).node();
    node.rotation = 20;
    node.setScale(0.5);
    stage.render();
    struct Case {
        double to;
        double killedAfter;  ///< Seconds; past the tween's end for none.
    };
    // The first two tweens, one growing and one shrinking, run to their end, since the loop lasts
    // 0.6 seconds and the tween 0.5. The third is killed after 0.2 seconds and stops at a size
    // between.
    for (const Case& change : {Case{2.4, 1}, Case{0.6, 1}, Case{1.8, 0.2}}) {
        SCOPED_TRACE(change.to);
        const int before = paints;
        ValueTween tween = tweenScale(node, {change.to, change.to}, {.seconds = 0.5, .ease = Ease::OutSine});
        for (double time = 0; time < 0.6; time += 1.0 / stage.fps) {
            // Called again on each later frame, so killing a tween that is already dead must
            // change nothing.
            if (time >= change.killedAfter) tween.kill();
            stage.frame();
            stage.render();
        }
        // A whole tween costs one painting, for the size at its end. A killed one costs a second,
        // for the size at which it stopped, or else the picture would stay stretched.
        EXPECT_EQ(paints - before, change.killedAfter < 0.5 ? 2 : 1);
        EXPECT_TRUE(drawnAsAFreshScreenWould());
    }
}

TEST_F(Widgets, APictureKeptReadyForAScaleWaitsForAQuietFrameAndMakesTheTweenToItPaintNothing) {
    int ringPaints = 0;
    const Sprite ring = countedRing(ringPaints);
    Node& panel = stage.scene->add("panel", Rect::around(kStage.center(), {100, 100}));
    panel.setScale(0.5);
    panel.readyScale = Vec2{2, 2};
    addImage(panel, "ring", {0, 0, 100, 100}, ring).node().rotation = 30;
    // Pictures new to the scene come first: the ready size waits for the next frame.
    addLabel(*stage.scene, "label", {20, 20, 200, 40}, "First", {.size = 20});
    // This first render paints the ring at the panel's scale of 0.5 and the new label. The second
    // has nothing new to paint, so it makes the ring for the scale of 2, and the count goes from 1
    // to 2 before any tween starts.
    stage.render();
    EXPECT_EQ(ringPaints, 1);
    stage.render();
    EXPECT_EQ(ringPaints, 2);

    ValueTween tween = tweenScale(panel, {2, 2}, {.seconds = 0.3, .ease = Ease::OutSine});
    for (int frame = 0; frame < 30; ++frame) {
        stage.frame();
        stage.render();
    }
    EXPECT_EQ(ringPaints, 2);
    EXPECT_TRUE(drawnAsAFreshScreenWould());
}

TEST(RowWorkers, EveryRowIsWorkedOnceWhateverTheBandsAndThreads) {
    for (const std::size_t threads : {1, 4}) {
        RowWorkers workers(threads);
        // The pairs cover no rows at all, a band larger than the whole, a remainder (100 rows by 7
        // leave a last band of 2) and many bands of a single row.
        for (const auto& [rows, band] : {std::pair{0, 8}, {5, 8}, {100, 7}, {1000, 1}}) {
            // Atomic since bands may run on several threads at once. A band that reached past the
            // last row would index outside this vector.
            std::vector<std::atomic<int>> worked(static_cast<std::size_t>(rows));
            workers.run(rows, band, [&](int first, int count) {
                for (int row = first; row < first + count; ++row) ++worked[static_cast<std::size_t>(row)];
            });
            EXPECT_TRUE(std::ranges::all_of(worked, [](const std::atomic<int>& times) { return times == 1; }))
                << threads << " threads, " << rows << " rows";
        }
    }
}

TEST(SpriteCache, SharesASpriteWhileSomethingHoldsItAndLetsItGoAfter) {
    SpriteCache<int> cache;
    int made = 0;
    const auto make = [&made] {
        ++made;
        return makeSprite({10, 10}, [](Canvas&) {});
    };
    Sprite shown = cache.get(1, make);
    EXPECT_EQ(cache.get(1, make), shown);
    EXPECT_NE(cache.get(2, make), shown);
    // A weak pointer does not keep the sprite alive. It can expire on the reset below only if the
    // cache holds no owning pointer itself.
    const std::weak_ptr<const Picture> left = shown;
    shown.reset();
    EXPECT_TRUE(left.expired());
    EXPECT_TRUE(cache.get(1, make));
    // Made once for key 1, once for key 2, and once more for key 1 after its first sprite was let
    // go.
    EXPECT_EQ(made, 3);
}

TEST_F(Widgets, PicturesNewToAFrameArePaintedOnceEachAndAsTheyAreOneByOne) {
    // Text, shadows, gradients and a picture drawn within another: what pictures painted side by side share.
    const Sprite inner = makeSprite({20, 20}, [](Canvas& canvas) {
        canvas.fill(Path::circle({10, 10}, 9), Paint::radial({7, 7}, 10, {{0, kWhite}, {1, rgb(0x802040)}}));
    });
    // One counter for each picture, atomic because the pictures may be painted on different
    // threads.
    std::array<std::atomic<int>, 12> paints{};
    std::vector<Sprite> sprites;
    for (int i = 0; i < 12; ++i) {
        sprites.push_back(makeSprite(
            {100, 60},
            [i, inner, &paints](Canvas& canvas) {
                ++paints[i];
                canvas.shadow(Path::roundRect({6, 6, 88, 48}, 8), 4, kBlack.withAlpha(0.5), {0, 2});
                canvas.fill(Path::roundRect({6, 6, 88, 48}, 8),
                            Paint::linear({0, 6}, {0, 54}, {{0, rgb(0x30A0FF)}, {1, rgb(0x102040 + i * 0x10)}}));
                canvas.text(fmt::format("Table {}", i + 1), {50, 24}, {.size = 14, .weight = Weight::Bold}, kWhite);
                canvas.draw(inner, {40 + i * 2.0, 34, 20, 20});
            },
            4));
    }
    DrawList list;
    // An opaque backdrop, painted ahead straight into a texture and then kept without alpha.
    const Sprite backdrop = makeSprite({800, 636}, [](Canvas& canvas) {
        canvas.fill(Path::rect({0, 0, 800, 636}), Paint::vertical({0, 0, 800, 636}, rgb(0x0B1016), rgb(0x30A0FF)));
    });
    list.push_back({.sprite = backdrop, .rect = {0, 0, 800, 636}, .tint = kWhite, .clip = {0, 0, 800, 636}});
    for (int i = 0; i < 12; ++i) {
        // Widths of 100, 120, 140 and 160 by column, with the height kept at 0.6 of it as in the
        // sprite's 100 by 60.
        const double width = 100 + 20 * (i % 4);
        list.push_back({.sprite = sprites[i],
                        .rect = {10.0 + i % 4 * 190, 20.0 + i / 4 * 150, width, width * 0.6},
                        .tint = kWhite,
                        .clip = {0, 0, 800, 636}});
    }
    // Shown again in the same frame: twice as large is painted again, a little larger is stretched.
    list.push_back({.sprite = sprites[0], .rect = {10, 470, 200, 120}, .tint = kWhite, .clip = {0, 0, 800, 636}});
    list.push_back({.sprite = sprites[5], .rect = {300, 470, 132, 79}, .tint = kWhite, .clip = {0, 0, 800, 636}});

    Offscreen together(800, 636, stage.device.painter);
    together.draw(list);
    std::vector<int> paintedTogether;
    for (std::atomic<int>& count : paints) paintedTogether.push_back(count.exchange(0));
    // The first sprite appears 100 and 200 wide and is painted twice. The sixth appears 120 and
    // 132 wide, and its one painting serves both.
    EXPECT_THAT(paintedTogether, ElementsAre(2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));

    Offscreen oneByOne(800, 636, stage.device.painter);
    // Each round adds one entry to the frame before, starting with the backdrop, so at most one
    // picture is new at a time. After twelve rounds the last sprite and the two repeats are still
    // to come; the draw below adds them.
    for (std::size_t shown = 1; shown <= 12; ++shown) oneByOne.draw(DrawList(list.begin(), list.begin() + shown));
    oneByOne.draw(list);
    EXPECT_TRUE(std::ranges::equal(together.pixels().pixels, oneByOne.pixels().pixels));
}

/// Text, a shadow, both kinds of gradient, a clipped layer and a margin: all that works out pixels by their place.
Sprite busyPicture(const std::function<void()>& onPaint = [] {}) {
    return makeSprite(
        {100, 100},
        [onPaint](Canvas& canvas) {
            // Runs each time the painting function does. A picture painted in bands calls it more
            // than once, possibly from several threads, so a callback that keeps state must guard
            // it.
            onPaint();
            canvas.shadow(Path::circle({50, 50}, 44), 6, kBlack.withAlpha(0.6), {0, 3});
            canvas.fill(Path::circle({50, 50}, 44),
                        Paint::radial({50, 50}, 44, {{0.2, rgb(0xE3BE6B)}, {1, rgb(0x0B1016)}}, {-9, -12}));
            canvas.saveClipped(Path::circle({50, 50}, 30));
            canvas.rotate(7);
            canvas.fill(Path::rect({0, 20, 100, 30}), Paint::vertical({0, 20, 100, 30}, kWhite, rgb(0x802040)));
            canvas.restore();
            canvas.stroke(Path::circle({50, 50}, 40), rgb(0xF6F1E4).withAlpha(0.7), 1.5);
            canvas.text("17", {50, 72}, {.size = 17}, kWhite);
        },
        5);
}

TEST(CairoPainter, APicturePaintedInBandsOfRowsIsThePicturePaintedWhole) {
    const CairoPainter painter(kDefaultFontFolder);
    const Sprite picture = busyPicture();
    // The odd size scales the picture differently across and down, so the edges of the bands
    // rarely meet whole units of the picture.
    const Bitmap whole = painter.paint(*picture, 331, 297);
    for (const int rows : {1, 13, 100, 296}) {
        SCOPED_TRACE(rows);
        Bitmap banded{whole.width, whole.height, std::vector<std::uint32_t>(whole.pixels.size())};
        // Out of order, as threads may paint them.
        std::vector<int> firsts;
        // The last band may be shorter than the rest: 297 rows by 296 leave a single row, by 13
        // they leave 11. The call still asks for the full number of rows, so painting has to stop
        // at the end of the bitmap.
        for (int first = 0; first < whole.height; first += rows) firsts.insert(firsts.begin(), first);
        for (const int first : firsts) painter.paintRows(*picture, banded, first, rows);
        // Only rounding tells them apart: now and then a channel is one off.
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            if (whole.pixels[i] == banded.pixels[i]) continue;
            ++differing;
            for (int shift = 0; shift < 32; shift += 8) {
                ASSERT_LE(std::abs(int(whole.pixels[i] >> shift & 255) - int(banded.pixels[i] >> shift & 255)), 1)
                    << "pixel " << i;
            }
        }
        // The bitmap has 331 * 297 = 98307 pixels, so fewer than 196 may differ.
        EXPECT_LT(differing, whole.pixels.size() / 500);
    }
}

TEST(CairoPainter, PaintingRowsTellsWhetherEachOfTheirPixelsIsOpaque) {
    const CairoPainter painter(kDefaultFontFolder);
    const Sprite card = makeSprite({100, 100}, [](Canvas& canvas) {
        canvas.fill(Path::rect({0, 0, 100, 100}), kWhite);
        canvas.fill(Path::roundRect({10, 10, 80, 80}, 8), rgb(0x802040).withAlpha(0.5));
    });
    // Clear below the rows it fills.
    const Sprite shortCard = makeSprite({100, 100}, [](Canvas& canvas) {
        canvas.fill(Path::rect({0, 0, 100, 90}), kWhite);
    });
    const Sprite shadowed = busyPicture();
    const struct {
        const Sprite* picture;
        int first;
        int rows;
        bool opaque;
    } cases[] = {{&card, 0, 100, true},      {&shortCard, 0, 50, true},  {&shortCard, 50, 50, false},
                 {&shortCard, 95, 5, false}, {&shadowed, 40, 20, false}, {&shadowed, 0, 100, false}};
    for (const auto& [picture, first, rows, opaque] : cases) {
        Bitmap into{100, 100, std::vector<std::uint32_t>(std::size_t{100} * 100)};
        EXPECT_EQ(painter.paintRows(**picture, into, first, rows), opaque) << first << " " << rows;
    }
}

TEST(TurnedBitmap, APictureTurnedWithinItsReachComesOutAsTurnedWhole) {
    const CairoPainter painter(kDefaultFontFolder);
    const Sprite ring = makeSprite({100, 100}, [](Canvas& canvas) {
        canvas.fill(Path::circle({50, 50}, 48), Paint::radial({40, 40}, 60, {{0, kWhite}, {1, rgb(0x802040)}}));
        canvas.fill(Path::circle({50, 50}, 20), kBlack);
        canvas.text("17", {50, 12}, {.size = 9}, kBlack);
    });
    // A hole that is not clear, and one that is.
    const Sprite hollow = makeSprite({100, 100}, [](Canvas& canvas) {
        Path band = Path::circle({50, 50}, 48);
        band.add(Path::circle({50, 50}, 30));
        canvas.fill(band, rgb(0x3060FF).withAlpha(0.8));
    });
    const Sprite clear = makeSprite({100, 100}, [](Canvas&) {});
    const struct {
        const Sprite* picture;
        int width;
        int height;
        double inner;
        double outer;
    } cases[] = {
        {&ring, 161, 161, 0, 78}, {&hollow, 121, 121, 35, 59}, {&hollow, 140, 90, 27, 67}, {&clear, 50, 50, 0, 0}};
    for (const auto& [picture, width, height, inner, outer] : cases) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Bitmap pixels = painter.paint(**picture, width, height);
        const TurnedBitmap turned{pixels, reachOf(pixels, 0, height)};
        if (outer > 0) {
            EXPECT_NEAR(turned.reach.inner, inner, 2);
            EXPECT_NEAR(turned.reach.outer, outer, 2);
        } else {
            // A bitmap with nothing painted has an empty reach, told by the outer radius being
            // smaller than the inner.
            EXPECT_LT(turned.reach.outer, turned.reach.inner);
        }
        // An endless reach leaves nothing out, so this one serves as the measure for the one that
        // knows its bounds.
        const TurnedBitmap whole{pixels, {.inner = 0, .outer = std::numeric_limits<double>::infinity()}};
        for (const double angle : {0.0, 17.0, 45.0, 90.0, 133.3}) {
            for (const double scale : {0.5, 1.0, 2.3}) {
                const Rect rect = Rect::around({150, 150}, {width * scale, height * scale});
                // Leads from a pixel of the target back to one of the bitmap, read from right to
                // left: undo the turn and the placing, move from the centre to the corner, undo
                // the scale. The target's (150, 150) thus lands on (width / 2, height / 2).
                const Transform toSource =
                    Transform::scaling({1 / scale, 1 / scale}) * Transform::translation(rect.size() / 2) *
                    (Transform::translation(rect.center()) * Transform::rotation(angle)).inverse();
                // Filled with different values, so a pixel that both calls leave untouched shows
                // as a difference too. Equal results mean that clear pixels were written as well.
                std::vector<std::uint32_t> within(std::size_t{300} * 300, 1), all(std::size_t{300} * 300, 2);
                resample(turned, toSource, {255, 255, 255, 200}, {within.data(), 300, 0, 0, 300, 300});
                resample(whole, toSource, {255, 255, 255, 200}, {all.data(), 300, 0, 0, 300, 300});
                EXPECT_EQ(within, all) << angle << " " << scale;
            }
        }
    }
}

TEST_F(Widgets, APictureShownAgainMagnifiedIsPaintedAheadInBandsAsItIsOneByOne) {
    std::mutex mutex;
    std::set<std::thread::id> painters;
    int paints = 0;
    const Sprite picture = busyPicture([&] {
        // Bands of the picture may be painted at the same time, and both the set and the count are
        // changed here.
        const std::lock_guard lock(mutex);
        painters.insert(std::this_thread::get_id());
        ++paints;
    });
    Node& wheel = addImage(*stage.scene, "wheel", {50, 50, 300, 300}, picture).node();
    stage.scene->add("closeUp", {400, 50, 350, 500}).attach<Magnifier>(wheel, 4).focus = {200, 120};
    DrawList list;
    stage.engine.draw(list);
    Offscreen together(800, 636, stage.device.painter);
    together.draw(list);
    // At four times the size the picture is too large for one band.
    EXPECT_GT(paints, 2);
    // All painting went to the workers: the thread that draws must not be among the painters.
    EXPECT_FALSE(painters.contains(std::this_thread::get_id()));

    // The close-up switched on later: the magnified raster is painted then, and by the same bands.
    stage.scene->find("closeUp")->destroy();
    // A frame has to pass for the destroyed close-up to leave the scene. The list taken after it
    // shows the wheel alone.
    stage.engine.runFrame(0);
    DrawList plain;
    stage.engine.draw(plain);
    Offscreen oneByOne(800, 636, stage.device.painter);
    oneByOne.draw(plain);
    // Forgets who painted the plain wheel, so that the check below speaks for the magnified
    // painting alone.
    painters.clear();
    // The first list still holds the close-up, although its node is gone from the scene.
    oneByOne.draw(list);
    EXPECT_FALSE(painters.contains(std::this_thread::get_id()));
    EXPECT_TRUE(std::ranges::equal(together.pixels().pixels, oneByOne.pixels().pixels));
}

TEST_F(Widgets, AClippedLayerPaintsAsAClipDoesSaveOnItsEdge) {
    const auto paint = [this](bool layered) {
        const Sprite sprite = makeSprite({100, 100}, [layered](Canvas& canvas) {
            // Either way one level is opened and a single restore closes it, so the drawing below
            // is the same for both. Layered, the clip comes with a layer of its own; otherwise it
            // is a plain clip after a save.
            const auto clipTo = [&](const Path& path) {
                if (layered) return canvas.saveClipped(path);
                canvas.save();
                canvas.clip(path);
            };
            canvas.fill(Path::rect({0, 0, 100, 100}), rgb(0x204080));
            canvas.save();
            canvas.rotate(10);
            clipTo(Path::circle({50, 50}, 40));
            canvas.fill(Path::rect({0, 0, 60, 100}), rgb(0xFF0000).withAlpha(0.5));
            clipTo(Path::rect({30, 30, 50, 50}));
            canvas.fill(Path::circle({50, 50}, 30), kWhite.withAlpha(0.8));
            canvas.restore();
            // Lies wholly outside the picture, so nothing of the black fill may show, with a layer
            // or without.
            clipTo(Path::rect({300, 300, 10, 10}));
            canvas.fill(Path::rect({0, 0, 100, 100}), kBlack);
            canvas.restore();
            canvas.restore();
            canvas.restore();
            // By now the four levels are closed. If a clip or the turn were still in force, this
            // corner would not come out plain white.
            canvas.fill(Path::rect({90, 0, 10, 10}), kWhite);
        });
        return stage.device.painter.paint(*sprite, 100, 100).pixels;
    };
    const std::vector<std::uint32_t> clipped = paint(false);
    const std::vector<std::uint32_t> layered = paint(true);
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 32; shift += 8) {
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 1) return false;
        }
        return true;
    };
    // Of 10000 pixels fewer than 100 may be more than one step apart in a channel. That leaves
    // room for the edges of the clips, where a layer blends differently, but not for a wrong area.
    EXPECT_LT(std::ranges::count(std::views::iota(0u, 10000u), false,
                                 [&](unsigned i) { return near(clipped[i], layered[i]); }),
              100);
    EXPECT_EQ(layered[5 * 100 + 95], 0xFFFFFFFFu);
    // The pixel at (45, 50) is well within both clips, so there the two ways must agree exactly.
    EXPECT_EQ(layered[50 * 100 + 45], clipped[50 * 100 + 45]);
}

TEST_F(Widgets, AShadowOfAShapeBlurredBeforeTakesItsOwnColourAndOffset) {
    const auto shadowed = [](Color color, Vec2 offset) {
        return makeSprite({100, 100}, [=](Canvas& canvas) {
            canvas.shadow(Path::roundRect({20, 20, 60, 60}, 8), 6, color, offset);
        });
    };
    const Sprite later = shadowed(rgb(0x3060FF), {4, 7});
    // The same shape and blur painted first in another colour and without an offset. A painter
    // that reuses the blurred shape must not bring these along, which the comparison with a new
    // painter shows.
    stage.device.painter.paint(*shadowed(kBlack.withAlpha(0.5), {}), 100, 100);
    EXPECT_EQ(stage.device.painter.paint(*later, 100, 100).pixels,
              CairoPainter(kDefaultFontFolder).paint(*later, 100, 100).pixels);
}

TEST_F(Widgets, ARadialGradientTakesTheColourOfTheCircleThroughEachPixelThroughClipsAndLayers) {
    enum class Clip { None, Plain, Layer };
    static constexpr Color kInner = rgb(0xFF0000);
    static constexpr Color kOuter = rgb(0x0000FF);
    for (const Clip clip : {Clip::None, Clip::Plain, Clip::Layer}) {
        // Painted at twice its size and half turned, the focus lands 20 pixels right of the centre (100, 100), and
        // the circle's radius is 80 pixels.
        const Sprite sprite = makeSprite({100, 100}, [clip](Canvas& canvas) {
            canvas.fill(Path::rect({0, 0, 100, 100}), rgb(0x00FF00));
            // The three steps together turn the drawing by half about the point (50, 50), which
            // sends the focus offset of -10 to the other side.
            canvas.translate({50, 50});
            canvas.rotate(180);
            canvas.translate({-50, -50});
            // The clip's radius of 45 becomes 90 pixels, wider than the gradient's 80, so the
            // samples from x = 20 to x = 180 all lie within it.
            if (clip == Clip::Plain) canvas.clip(Path::circle({50, 50}, 45));
            if (clip == Clip::Layer) canvas.saveClipped(Path::circle({50, 50}, 45));
            canvas.fill(Path::rect({0, 0, 100, 100}),
                        Paint::radial({50, 50}, 40, {{0, kInner}, {1, kOuter}}, {-10, 0}));
            if (clip == Clip::Layer) canvas.restore();
        });
        const Bitmap bitmap = stage.device.painter.paint(*sprite, 200, 200);
        const auto expect = [&](int x, double t) {
            const Color color = kInner.mixed(kOuter, std::clamp(t, 0.0, 1.0));
            // Row 99 has its pixel centres half a pixel from the axis through centre and focus,
            // near enough for the formulas below, which hold on the axis itself.
            const std::uint32_t pixel = bitmap.pixels[99 * 200 + x];
            const int channels[] = {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                                    static_cast<int>(pixel & 0xFF)};
            const double wanted[] = {color.r, color.g, color.b};
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(channels[i], wanted[i] * 255, 3) << "clip " << static_cast<int>(clip) << ", x " << x;
        };
        // Away from the centre a circle of the gradient grows by r - 20 for each step of t, towards it by r + 20.
        for (int x = 120; x < 180; x += 7) expect(x, (x + 0.5 - 120) / 60);
        for (int x = 119; x >= 20; x -= 9) expect(x, (120 - x - 0.5) / 100);
        if (clip != Clip::None) {
            // The corner is about 134 pixels from the centre, outside the clip, so the green
            // ground must be left as it was.
            EXPECT_EQ(bitmap.pixels[5 * 200 + 5], 0xFF00FF00u) << static_cast<int>(clip);
        }
    }
}

TEST(EdgeLayout, ABarsGroupsKeepToTheScreensSidesOnAWideScreenAndStayPutOnTheStagesShape) {
    const struct {
        int width, height;
        double left, right;
    } screens[] = {{800, 636, 0, 0},
                   {1600, 1272, 0, 0},
                   {800, 900, 0, 0},
                   {1920, 1080, -165.33, 165.33},
                   {2400, 1080, -306.67, 306.67}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        TestStage stage("Test", screen.width, screen.height);
        EXPECT_NEAR(edgeShift(stage.engine, ScreenSide::Left), screen.left, 0.01);
        EXPECT_NEAR(edgeShift(stage.engine, ScreenSide::Right), screen.right, 0.01);

        Node& bar = stage.scene->add("bar", {0, 568, 800, 68});
        bar.attach<KeepToSides>(460);
        Node& rack = bar.add("rack", {10, 0, 300, 68});
        Node& button = bar.add("button", {700, 11, 90, 46});
        Node& bubble = bar.add("tooltip", {500, -30, 60, 26});
        Node& single = stage.scene->add("single", {742, 6, 44, 44});
        single.attach<KeepToSide>(ScreenSide::Right);
        stage.frame();
        // The second frame shows that nodes already moved to the side are not shifted again.
        stage.frame();
        EXPECT_NEAR(rack.rect.x, 10 + screen.left, 0.01);
        EXPECT_NEAR(button.rect.x, 700 + screen.right, 0.01);
        EXPECT_NEAR(single.rect.x, 742 + screen.right, 0.01);
        EXPECT_EQ(bubble.rect.x, 500);  // it follows the pointer by itself
        EXPECT_EQ(rack.rect.y, 0);

        // An owner that places a child again does so on the stage: it keeps to the edge from there, shifted once, and
        // one placed across the split joins the other group.
        button.rect.x = 600;
        single.rect.x = 650;
        // Crosses the split at 460, so the rack now takes the right side's shift: on the widest
        // screen 470 + 306.67 = 776.67.
        rack.rect.x = 470;
        stage.frame();
        stage.frame();
        EXPECT_NEAR(button.rect.x, 600 + screen.right, 0.01);
        EXPECT_NEAR(single.rect.x, 650 + screen.right, 0.01);
        EXPECT_NEAR(rack.rect.x, 470 + screen.right, 0.01);
    }
}

}  // namespace
}  // namespace casino
