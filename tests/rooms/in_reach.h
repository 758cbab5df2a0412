// Whether a player can reach every control of a screen.
#pragma once

#include <gtest/gtest.h>

#include "drive/any_room.h"

namespace casino {

/// Everything clickable under `root` lies wholly on the screen, and a click at it hits it.
inline void expectAllInReach(Driver& driver, Node& root) {
    const Rect screen = Rect::ofSize(driver.device().screen.size()).inset(-0.5);
    const std::vector<Node*> nodes = clickableNodes(root);
    EXPECT_FALSE(nodes.empty());
    for (Node* node : nodes) {
        const Rect rect = driver.pixelsOf(*node);
        EXPECT_TRUE(screen.contains(rect.origin()) && screen.contains({rect.right(), rect.bottom()}))
            << node->path() << " is off the screen";
        EXPECT_TRUE(driver.reach(*node)) << node->path() << " cannot be hit";
    }
}

}  // namespace casino
