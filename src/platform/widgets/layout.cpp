/*
 * Places nodes again on every update, so that changes to the screen or the children are picked up.
 * The grid works out its places from scratch. The two side keepers shift a node from wherever its
 * owner put it, so they remember the x they last wrote and the shift within it, and can take that
 * shift back.
 */
#include "platform/widgets/layout.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace casino {

void GridLayout::arrange() {
    const int perRow = std::max(columns, 1);
    int index = 0;
    double bottom = 0;
    for (const auto& child : node().children()) {
        if (!child->isActive() || child->isDestroyed()) continue;
        const int row = index / perRow;
        // index counts placed children alone, so a hidden one leaves no gap: with 3 a row, index 4
        // is row 1, column 1.
        const int column = index++ % perRow;
        child->rect = {padding.x + column * (cellSize.x + spacing.x), padding.y + row * (cellSize.y + spacing.y),
                       cellSize.x, cellSize.y};
        bottom = child->rect.bottom();
    }
    node().rect.h = bottom + padding.y;
}

Bleed::Bleed(Node& node) : Component(node), onStage_(node.rect) {}

void Bleed::stretch() {
    // onStage_ dates from the constructor, so a rect set later is overwritten.
    const Rect screen = engine().visibleArea();
    const double left = onStage_.x <= 0 ? screen.x : onStage_.x;
    const double top = onStage_.y <= 0 ? screen.y : onStage_.y;
    const double right = onStage_.right() >= kStage.w ? screen.right() : onStage_.right();
    const double bottom = onStage_.bottom() >= kStage.h ? screen.bottom() : onStage_.bottom();
    node().rect = {left, top, right - left, bottom - top};
}

namespace {

/// Moves `node` by `shift` from the place on the stage its owner gave it: where it stands, unless it still stands
/// where this left it.
void shiftFromStage(Node& node, double& placedX, double& applied, double shift) {
    // Placed at 100 with a shift of -40, a node stands at 60; a shift of -50 then moves it by -10
    // to 50. Set to 200 by its owner, it counts as unshifted and goes to 150.
    if (node.rect.x != placedX) applied = 0;
    node.rect.x += shift - applied;
    placedX = node.rect.x;
    applied = shift;
}

}  // namespace

double edgeShift(const Engine& engine, ScreenSide side) {
    const Rect screen = engine.visibleArea();
    return side == ScreenSide::Left ? std::min(screen.x, 0.0) : std::max(screen.right() - kStage.w, 0.0);
}

void KeepToSide::follow() {
    // most_ must not be negative, as clamp needs its bounds in order.
    shiftFromStage(node(), placedX_, shift_, std::clamp(edgeShift(engine(), side_), -most_, most_));
}

void KeepToSides::spread() {
    const double left = edgeShift(engine(), ScreenSide::Left);
    const double right = edgeShift(engine(), ScreenSide::Right);
    std::vector<Placed> placed;
    placed.reserve(node().children().size());
    for (const auto& child : node().children()) {
        if (child->isDestroyed() || child->name == "tooltip") continue;
        const auto known = std::ranges::find(placed_, child.get(), &Placed::child);
        Placed entry = known != placed_.end() ? *known : Placed{child.get(), child->rect.x, 0};
        const double onStage = child->rect.x == entry.x ? child->rect.x - entry.shift : child->rect.x;
        shiftFromStage(*child, entry.x, entry.shift, onStage < split_ ? left : right);
        placed.push_back(entry);
    }
    // Rebuilding the list drops children that are gone; the stored pointers serve for comparison
    // only.
    placed_ = std::move(placed);
}

}  // namespace casino
