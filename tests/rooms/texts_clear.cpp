/*
 * Checks texts in two passes. One walk over the whole scene, not just `root`, collects the shown
 * texts, surfaces and controls with their boxes in screen pixels, and notes on each text the
 * faults it has by itself. Texts wholly hidden by a later surface are then dropped together with
 * their noted faults. What remains under `root` is reported and compared with later texts and
 * controls, so something outside `root` can still be found covering a text inside it.
 */
#include "rooms/texts_clear.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/input/selectable.h"
#include "platform/scene/engine.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "rooms/screen_boxes.h"

namespace casino {
namespace {

/// Less than this shows nothing a player could read.
constexpr double kFaint = 0.05;
using namespace screen_boxes;

struct Shown {
    Node* node;
    Rect pixels;
    std::size_t order;  ///< In drawing order.
    std::vector<std::string> faults = {};
};

double alphaOf(const Node& node) {
    double alpha = 1;
    for (const Node* above = &node; above; above = above->parent()) alpha *= above->tint.a;
    return alpha;
}

// Strict: a node is not below itself, so callers that mean to include `root` compare it
// separately.
bool isBelow(const Node& node, const Node& ancestor) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

bool isTooltip(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->name == "tooltip") return true;
    }
    return false;
}

/// Whether `clip` is a window onto something larger than itself that holds the text, such as a scrolling list or a
/// reel's strip.
bool isWindowOnto(const Node& clip, const Node& text) {
    // Climbs to the direct child of `clip` that holds the text. `clip` must be an ancestor of
    // `text`, because the climb ends only there.
    const Node* child = &text;
    while (child->parent() != &clip) child = child->parent();
    // A label lying directly in the clip is never taken for scrolled content, however large it is,
    // so cutting it stays a fault.
    return child != &text && (child->rect.w > clip.rect.w + kSlack || child->rect.h > clip.rect.h + kSlack);
}

std::string named(const Shown& shown) {
    const auto* label = shown.node->component<Label>();
    return fmt::format("{} \"{}\" {}", shown.node->path(), label ? label->text() : "", box(shown.pixels));
}

/// The ink of the label's lines in its own units, placed as the label draws them; empty when there is none.
Rect inkOf(Label& label) {
    // The alignments count as 0, 1 or 2 halves of the free space, which is negative for a text
    // wider than its box: a centred line of 116 in a box of 60 starts at (60 - 116) * 1 / 2 = -28.
    const TextLayout& text = label.layout();
    const Rect frame = label.node().bounds();
    const TextStyle& style = label.style();
    Rect ink;
    double y = (frame.h - text.height()) * static_cast<int>(style.valign) / 2;
    for (const TextLine& line : text.lines) {
        // A blank line adds no ink but still moves `y` down, so the lines after it keep their
        // place.
        const bool blank = std::ranges::all_of(
            line.runs, [](const TextRun& run) { return run.text.find_first_not_of(" \n") == std::string::npos; });
        if (line.width > 0 && !blank) {
            const double x = (frame.w - line.width) * static_cast<int>(style.align) / 2;
            // The ink is one font size high and centred in the line's height, so the spacing
            // between lines does not count as touching a neighbour.
            ink = ink.united({x, y + (text.lineHeight - text.font.size) / 2, line.width, text.font.size});
        }
        y += text.lineHeight;
    }
    return ink;
}

// An image needs a sprite and a colour that is not faint, while a `Fill` counts whatever its
// colour.
bool hasSurface(const Node& node) {
    const auto* image = node.component<Image>();
    return (image && image->sprite && image->color.a > kFaint) || node.component<Fill>();
}

bool isVisibleControl(Node& node) {
    return (node.component<Selectable>() || Driver::isClickable(node)) && hasSurface(node);
}

}  // namespace

void expectTextsClear(Driver& driver, Node& root) {
    const Transform stageToScreen = driver.engine().stageToScreen();
    const Rect screen = Rect::ofSize(driver.device().screen.size());
    const auto pixelsOf = [&](const Node& node, const Rect& rect) {
        return (stageToScreen * node.toStage()).bounds(rect);
    };

    std::vector<Shown> texts;
    std::vector<Shown> controls;
    std::vector<Shown> surfaces;
    std::size_t order = 0;
    driver.engine().root().visit([&](Node& node) {
        ++order;
        if (!node.isShown() || node.scale.x == 0 || node.scale.y == 0 || alphaOf(node) < kFaint) return;
        if (hasSurface(node)) surfaces.push_back({&node, pixelsOf(node, node.bounds()), order});
        // A visible control has a surface by definition, so the last entry of `surfaces` is the
        // one just added for this same node.
        if (isVisibleControl(node)) controls.push_back(surfaces.back());
        auto* label = node.component<Label>();
        if (!label || label->style().color.a < kFaint) return;
        const Rect ink = inkOf(*label);
        if (ink.empty()) return;
        Shown text{&node, pixelsOf(node, ink), order};
        bool scrolledAway = false;
        // What a scrolling window lets through; the rest of the text is not on the screen to be cut by its edge.
        Rect visible = text.pixels;
        // Goes on past `root` to the top of the tree, since a clip anywhere above can cut the
        // text.
        for (const Node* above = node.parent(); above; above = above->parent()) {
            if (!above->clips) continue;
            const Rect clip = pixelsOf(*above, above->bounds());
            if (!overlaps(clip, text.pixels)) scrolledAway = true;  // Not shown at all.
            if (scrolledAway || holds(clip, text.pixels)) continue;
            if (isWindowOnto(*above, node)) {
                visible = visible.intersection(clip);
                continue;
            }
            text.faults.push_back(fmt::format("is cut by the clip of {} {}", above->path(), box(clip)));
        }
        if (scrolledAway) return;
        // Compared in the label's own units, before any scaling; only the message uses pixels.
        if (!holds(node.bounds(), ink)) {
            text.faults.push_back(fmt::format("overflows its box {} at size {:.1f}", box(pixelsOf(node, node.bounds())),
                                              label->layout().font.size));
        }
        // Tests what the scrolling windows leave of the text, so a line that runs on below its
        // window is not blamed on the screen's edge.
        if (!holds(screen, visible)) text.faults.emplace_back("is cut by the screen's edge");
        texts.push_back(std::move(text));
    });

    // A panel drawn over the whole of a text hides it from the player.
    std::erase_if(texts, [&](const Shown& text) {
        // Only a surface over the whole text hides it. A partial cover leaves the text in the
        // list, and is reported below only if it is a control.
        return std::ranges::any_of(surfaces, [&](const Shown& surface) {
            return surface.order > text.order && !isBelow(*text.node, *surface.node) &&
                   holds(surface.pixels, text.pixels);
        });
    });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Shown& text = texts[i];
        // The earlier text of a pair must be `root` or lie in it; the later one may be anywhere.
        // Starting `j` after `i` reports each pair once.
        if (!isBelow(*text.node, root) && text.node != &root) continue;
        for (const std::string& fault : text.faults) ADD_FAILURE() << named(text) << " " << fault;
        // By now a tooltip's own faults are reported; it is only spared the comparisons with other
        // nodes.
        if (isTooltip(*text.node)) continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (!isTooltip(*texts[j].node) && overlaps(text.pixels, texts[j].pixels)) {
                ADD_FAILURE() << named(text) << " lies under " << named(texts[j]);
            }
        }
        for (const Shown& control : controls) {
            if (control.order > text.order && !isBelow(*text.node, *control.node) && !isTooltip(*control.node) &&
                overlaps(text.pixels, control.pixels)) {
                ADD_FAILURE() << named(text) << " is covered by the control " << named(control);
            }
        }
    }
}

}  // namespace casino
