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

void expectClear(const Placed& stake, const std::vector<const ShownSpot*>& owners,
                 const std::vector<ShownSpot>& spots) {
    if (std::ranges::any_of(owners, [&](const ShownSpot* owner) { return holds(owner->pixels, stake.pixels); })) return;
    for (const ShownSpot& spot : spots) {
        if (std::ranges::find(owners, &spot) != owners.end()) continue;
        for (const Rect& print : spot.prints) {
            if (overlaps(print, stake.pixels)) {
                ADD_FAILURE() << stake.node->path() << " " << box(stake.pixels) << " covers the print of "
                              << spot.node->path() << " " << box(print);
                return;
            }
        }
    }
}

}  // namespace

std::size_t expectStakesClearOfOtherSpots(Driver& driver, const Node* hovered) {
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
                spot.prints.push_back(spot.pixels);
            }
            spots.push_back(std::move(spot));
        }
        if (const auto* pile = node.component<ChipStack>(); pile && !pile->chips().empty()) {
            stakes.push_back({&node, pixelsOf(node, pile->reach())});
        } else if (node.component<AmountChip>()) {
            stakes.push_back({&node, pixelsOf(node, node.bounds())});
        } else if (spotAbove(node) && node.name == "stake") {
            stakes.push_back({&node, pixelsOf(node, node.bounds())});  // a pile's tag
        }
    });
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
            for (const ShownSpot& spot : spots) {
                if (spot.pixels.inset(-kSlack).contains(stake.pixels.center())) owners.push_back(&spot);
            }
        }
        expectClear(stake, owners, spots);
    }
    const auto* tooltip = driver.engine().root().findComponent<GlobalToolTip>();
    if (!tooltip || !tooltip->isShown() || !hovered) return stakes.size();
    const ShownSpot* own = spotOf(hovered);
    EXPECT_TRUE(own) << hovered->path() << " is no spot on the screen";
    if (!own) return stakes.size();
    const Node& bubble = tooltip->bubble();
    expectClear({&bubble, pixelsOf(bubble, bubble.bounds())}, {own}, spots);
    return stakes.size() + 1;
}

}  // namespace casino
