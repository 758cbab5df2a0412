/*
 * Walks the scene tree once, turning the shown bet spots and stakes into screen-pixel boxes, then
 * reports a test failure for a stake that covers the print of a spot it does not belong to. A
 * stake belongs to the bet spot above it in the tree or, failing that, to the spots under its
 * centre. A separate check compares the shown tooltip's box with the screen's edges and the
 * pointer. Failures are recorded without stopping the caller, so the return values tell what was
 * found, not whether it passed.
 */
#include "rooms/stakes_clear.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "drive/any_room.h"
#include "platform/scene/engine.h"
#include "rooms/screen_boxes.h"
#include "shared/table/chip_stack.h"
#include "shared/table/spot_print.h"
#include "shared/ui/tooltips.h"

namespace casino {
namespace {

using namespace screen_boxes;

struct Placed {
    const Node* node;
    Rect pixels;
};

struct ShownSpot {
    const Node* node;
    Rect pixels;
    std::vector<Rect> prints;
};

const Node* spotAbove(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (isBetSpot(*above)) return above;
    }
    return nullptr;
}

// Owners are matched by address, so they must point into this same spots vector.
void expectClear(const Placed& stake, const std::vector<const ShownSpot*>& owners,
                 const std::vector<ShownSpot>& spots) {
    // A stake that lies whole within one owner passes at once, even if another spot's print is
    // there too.
    if (std::ranges::any_of(owners, [&](const ShownSpot* owner) { return holds(owner->pixels, stake.pixels); })) return;
    for (const ShownSpot& spot : spots) {
        if (std::ranges::find(owners, &spot) != owners.end()) continue;
        for (const Rect& print : spot.prints) {
            if (overlaps(print, stake.pixels)) {
                ADD_FAILURE() << stake.node->path() << " " << box(stake.pixels) << " covers the print of "
                              << spot.node->path() << " " << box(print);
                // One failure per stake is enough, however many prints it covers.
                return;
            }
        }
    }
}

}  // namespace

std::size_t expectStakesClearOfOtherSpots(Driver& driver) {
    const Transform stageToScreen = driver.engine().stageToScreen();
    const auto pixelsOf = [&](const Node& node, const Rect& rect) {
        return (stageToScreen * node.toStage()).bounds(rect);
    };
    std::vector<ShownSpot> spots;
    std::vector<Placed> stakes;
    driver.engine().root().visit([&](Node& node) {
        if (!node.isShown() || node.scale.x == 0 || node.scale.y == 0) return;
        if (isBetSpot(node)) {
            ShownSpot spot{&node, pixelsOf(node, node.bounds()), {}};
            if (const auto* print = node.component<SpotPrint>()) {
                for (const Rect& rect : print->rects) spot.prints.push_back(pixelsOf(node, rect));
            } else {
                // Without a SpotPrint the whole box counts as print.
                spot.prints.push_back(spot.pixels);
            }
            spots.push_back(std::move(spot));
        }
        if (const auto* pile = node.component<ChipStack>(); pile && !pile->chips().empty()) {
            stakes.push_back({&node, pixelsOf(node, pile->reach())});
        } else if (node.component<AmountChip>() || (spotAbove(node) && node.name == "stake")) {
            stakes.push_back({&node, pixelsOf(node, node.bounds())});  // a chip, or a pile's tag
        }
    });
    // The pointers returned stay valid because spots no longer grows once the visit is over.
    const auto spotOf = [&](const Node* node) -> const ShownSpot* {
        for (const ShownSpot& spot : spots) {
            if (spot.node == node) return &spot;
        }
        return nullptr;
    };
    for (const Placed& stake : stakes) {
        std::vector<const ShownSpot*> owners;
        if (const ShownSpot* own = spotOf(spotAbove(*stake.node))) {
            owners.push_back(own);
        } else {
            // A stake may have several owners: with spots at x 100-140 and 140-180, a chip centred
            // at 140.5 is within a pixel of both and may cover either print. With no owner, every
            // print is checked.
            for (const ShownSpot& spot : spots) {
                if (spot.pixels.inset(-kSlack).contains(stake.pixels.center())) owners.push_back(&spot);
            }
        }
        expectClear(stake, owners, spots);
    }
    return stakes.size();
}

// False means that no tooltip is shown, which is not itself a failure.
bool expectTagAtThePointer(Driver& driver) {
    const auto* tooltip = driver.engine().root().findComponent<GlobalToolTip>();
    if (!tooltip || !tooltip->isShown()) return false;
    const Node& bubble = tooltip->bubble();
    const Rect tag = (driver.engine().stageToScreen() * bubble.toStage()).bounds(bubble.bounds());
    const Vec2 pointer = driver.engine().toPixels(driver.engine().input().pointerPosition());
    const Rect screen = Rect::ofSize(driver.device().screen.size());
    EXPECT_TRUE(holds(screen, tag)) << "the tag " << box(tag) << " leaves the screen";
    // Beside the pointer, above it or below it, and over it unless the screen's edge holds it back.
    const double besidePointer = std::abs(tag.center().x - pointer.x);
    const bool held = tag.x <= screen.x + kSlack || tag.right() >= screen.right() - kSlack;
    EXPECT_TRUE(besidePointer <= kSlack || held) << "the tag " << box(tag) << " is not at the pointer " << pointer.x;
    // Positive only when the tag is wholly below or above the pointer: for a pointer at y 300, a
    // tag from 240 to 280 gives max(-60, 20) = 20, and one from 290 to 330 gives -10.
    const double clearance = std::max(tag.y - pointer.y, pointer.y - tag.bottom());
    EXPECT_GE(clearance, kPointerClearance)
        << "the tag " << box(tag) << " lies on the pointer at " << pointer.x << "," << pointer.y;
    return true;
}

}  // namespace casino
