#include "platform/widgets/layout.h"

#include "platform/scene/engine.h"

namespace casino {

void GridLayout::arrange() {
    const int perRow = std::max(columns, 1);
    int index = 0;
    double bottom = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive() || child->isDestroyed()) continue;
        const int row = index / perRow;
        const int column = index++ % perRow;
        child->rect = {padding.x + column * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y),
                       cellSize.x, cellSize.y};
        bottom = child->rect.bottom();
    }
    node().rect.h = bottom + padding.y;
}

Bleed::Bleed(Node& node) : Component(node), onStage_(node.rect) {}

void Bleed::stretch() {
    const Rect screen = engine().visibleArea();
    const double left = onStage_.x <= 0 ? screen.x : onStage_.x;
    const double top = onStage_.y <= 0 ? screen.y : onStage_.y;
    const double right = onStage_.right() >= kStage.w ? screen.right() : onStage_.right();
    const double bottom = onStage_.bottom() >= kStage.h ? screen.bottom() : onStage_.bottom();
    node().rect = {left, top, right - left, bottom - top};
}

}  // namespace casino
