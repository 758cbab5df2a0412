// The text check itself, on small scenes that each hold one fault or one thing that is allowed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/widgets/image.h"
#include "rooms/texts_clear.h"
#include "shared/ui/controls.h"
#include "shared/ui/tooltips.h"

namespace casino {
namespace {

// Also the first part of the node paths that the expected faults spell out.
constexpr const char* kScene = "TextsClearTest";
// The size stays at 20 instead of being fitted to the box, so a long text overflows and the ink's
// height is known.
constexpr TextStyle kFixed{.size = 20, .shrink = false};
constexpr TextStyle kLeft{.size = 20, .align = Align::Left, .shrink = false};

// `fault` is a part of the expected message. A faulty scene must raise exactly one failure, so it
// may not hold a second fault.
struct Case {
    const char* what;
    std::function<void(Node& root)> build;
    const char* fault;  ///< Empty: the scene is clean.
};

const Case kCases[] = {
    {"a text wider than its box",
     [](Node& root) {
         // The ink of 116x20 is centred in the box: x = 100 + (60 - 116) / 2 = 72 and y = 100 +
         // (30 - 20) / 2 = 105.
         addLabel(root, "long", {100, 100, 60, 30}, "Far too long", kFixed);
     },
     "TextsClearTest/long \"Far too long\" [72,105 116x20] overflows its box [100,100 60x30]"},
    {"a text cut by a clipping node",
     [](Node& root) {
         Node& window = root.add("window", {100, 100, 50, 50});
         // The caption is the window's direct child, so its greater width does not make it
         // scrolled content.
         window.clips = true;
         addLabel(window, "caption", {0, 0, 200, 50}, "Cut off here", kFixed);
     },
     "is cut by the clip of TextsClearTest/window [100,100 50x50]"},
    {"a text off the screen",
     [](Node& root) {
         // The box is wide enough for the text, which leaves the screen's edge as the only fault.
         addLabel(root, "edge", {-40, 10, 200, 30}, "Half gone", kLeft);
     },
     "is cut by the screen's edge"},
    {"two texts on each other",
     [](Node& root) {
         addLabel(root, "first", {100, 100, 200, 30}, "One text", kFixed);
         addLabel(root, "second", {120, 105, 200, 30}, "Another", kFixed);
     },
     "first \"One text\" [158,105 84x20] lies under TextsClearTest/second"},
    {"a button over a text",
     [](Node& root) {
         addLabel(root, "hidden", {100, 100, 200, 30}, "Under a button", kFixed);
         // Covers only the right part of the text. Over the whole of it, the button would hide the
         // text and nothing would be reported.
         addButton(root, "over", {180, 90, 120, 50}, "");
     },
     "is covered by the control TextsClearTest/over"},
    {"a caption in its button",
     [](Node& root) {
         addButton(root, "ok", {100, 100, 120, 50}, "OK");
     },
     ""},
    {"a text under a panel",
     [](Node& root) {
         addLabel(root, "table", {100, 100, 200, 30}, "On the table", kFixed);
         // Encloses the first label and is drawn after it, so that label is dropped before it can
         // collide with the title.
         root.add("panel", {50, 50, 400, 300}).attach<Fill>(kBlack);
         addLabel(root, "title", {100, 110, 200, 30}, "In the panel", kFixed);
     },
     ""},
    {"a reel's strip passing its window",
     [](Node& root) {
         Node& window = root.add("reel", {100, 100, 60, 60});
         window.clips = true;
         // The strip is higher than its window, which makes it scrolled content. The ink of cell 0
         // spans 90 to 110 across the window's top at 100, that of cell 1 spans 150 to 170 across
         // its bottom at 160, and the other cells are out of sight.
         Node& strip = window.add("strip", {0, -30, 60, 300});  // Two cells half shown.
         for (int cell = 0; cell < 5; ++cell) {
             addLabel(strip, "cell" + std::to_string(cell), {0, 60.0 * cell, 60, 60}, std::to_string(cell), kFixed);
         }
     },
     ""},
    {"a scrolled text that its window cuts above the screen's edge",
     [](Node& root) {
         Node& window = root.add("text", {100, 556, 400, 60});
         window.clips = true;
         Node& content = window.add("content", {0, 0, 400, 200});
         // The ink spans 606 to 646 while the window ends at 616, so only the first 10 pixels are
         // held against the screen.
         addLabel(content, "paragraph", {0, 40, 400, 60}, "Read on below", {.size = 40, .shrink = false});
     },
     ""},
    {"a tooltip over a text",
     [](Node& root) {
         addLabel(root, "stake", {100, 100, 200, 30}, "Stake", kFixed);
         Label& tip = addTooltip(root, {64, 26}, "25");
         tip.node().parent()->show();
         // The middle of the stake's box: 100 + 200 / 2 and 100 + 30 / 2.
         tip.node().parent()->setCenter({200, 115});
     },
     ""},
};

TEST(TextsClear, FindsCutAndCoveredTextsAndAllowsWhatIsMeant) {
    Driver driver({.server = "silent"});
    const Case* current = nullptr;
    // Registered once; the builder reads `current` through a reference, so each load under the
    // same name builds the case set just before it.
    driver.engine().addScene({kScene, [&current](Node& root) { current->build(root); }});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        current = &c;
        driver.engine().loadScene(kScene);
        driver.wait(0.1);
        ASSERT_EQ(driver.scene(), kScene);
        Node& screen = driver.engine().root();
        if (*c.fault) {
            // Passes only if the check raises exactly one non-fatal failure and its message
            // contains `c.fault`.
            EXPECT_NONFATAL_FAILURE(expectTextsClear(driver, screen), c.fault);
        } else {
            expectTextsClear(driver, screen);
        }
    }
}

}  // namespace
}  // namespace casino
