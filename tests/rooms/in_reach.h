// Whether a player can reach every control of a screen.
#pragma once

#include <gtest/gtest.h>

#include "drive/any_room.h"
#include "platform/widgets/scroll_view.h"

namespace casino {

/// Whether a scrolling view above the node hides some of it: the player scrolls to reach it.
inline bool isScrolledAway(Driver& driver, const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (!above->component<ScrollView>()) continue;
        const Rect view = driver.pixelsOf(*above).inset(-0.5);
        const Rect rect = driver.pixelsOf(node);
        return !(view.contains(rect.origin()) && view.contains({rect.right(), rect.bottom()}));
    }
    return false;
}

/// Everything clickable under `root` lies wholly on the screen, and a click at it hits it; in a scrolling view, what
/// the view shows whole.
inline void expectAllInReach(Driver& driver, Node& root) {
    const Rect screen = Rect::ofSize(driver.device().screen.size()).inset(-0.5);
    const std::vector<Node*> nodes = clickableNodes(root);
    EXPECT_FALSE(nodes.empty());
    for (Node* node : nodes) {
        if (isScrolledAway(driver, *node)) continue;
        const Rect rect = driver.pixelsOf(*node);
        EXPECT_TRUE(screen.contains(rect.origin()) && screen.contains({rect.right(), rect.bottom()}))
            << node->path() << " is off the screen";
        EXPECT_TRUE(driver.reach(*node)) << node->path() << " cannot be hit";
    }
}

}  // namespace casino
