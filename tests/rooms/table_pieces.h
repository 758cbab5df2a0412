// What a room's table shows of itself: the area its pieces cover, for the checks of how it uses a wide screen.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace casino {

/// The pieces are the table's shown nodes with an area, apart from those as wide as the stage: the felt's print,
/// the layers and the rows that grow with the screen. The area is in stage units.
inline void addPieces(const Node& node, Rect& covered) {
    for (const auto& child : node.children()) {
        if (!child->isShown()) continue;
        const Rect rect = child->toStage().bounds(child->bounds());
        if (rect.w > 0 && rect.h > 0 && rect.w < kStage.w) covered = covered.united(rect);
        addPieces(*child, covered);
    }
}

inline Rect tablePieces(const Node& table) {
    Rect covered;
    addPieces(table, covered);
    return covered;
}

}  // namespace casino
