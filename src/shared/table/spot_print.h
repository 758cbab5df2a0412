// Where a bet spot's own print lies: its number, its name, its pay. Another spot's chips and tags leave it clear.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace casino {

/// On a spot's node, in its own units. A spot without one counts as print all over, so that what another spot puts
/// down stays off it; a spot on a line between others prints nothing and has none of its own.
class SpotPrint : public Component {
public:
    SpotPrint(Node& node, std::vector<Rect> rects) : Component(node), rects(std::move(rects)) {}

    std::vector<Rect> rects;
};

}  // namespace casino
