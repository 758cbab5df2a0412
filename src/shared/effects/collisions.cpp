/*
 * Finds overlaps between nodes and lets dragging and betting react to them. On each physics step a
 * collider compares its bounds with those of other shown colliders and reports the differences
 * from the step before. DragAndDrop keeps the node last entered as its drop zone until an exit
 * clears it, and reads it when the drag ends. CalculateBets destroys chips that enter.
 */
#include "shared/effects/collisions.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

Rect areaOf(const Node& node) {
    return node.toStage().bounds(node.bounds());
}

bool holds(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
    return std::ranges::count(nodes, node.get(), &Ref<Node>::get) > 0;
}

}  // namespace

void Collider2D::onPhysicsStep() {
    const std::vector<Ref<Node>> before = std::exchange(touching_, {});
    const Rect area = areaOf(node());
    engine().root().visit([&](Node& other) {
        if (&other == &node() || !other.isShown() || !other.component<Collider2D>()) return;
        if (!areaOf(other).intersection(area).empty()) touching_.emplace_back(&other);
    });
    // Exits go out before entries: a node that moves from one zone straight into another within a
    // step first clears `dropZone_`, then sets it to the new zone.
    for (const Ref<Node>& other : before) {
        if (!holds(touching_, other)) exited.emit();
    }
    for (const Ref<Node>& other : touching_) {
        if (!holds(before, other)) entered.emit(*other);
    }
}

DragAndDrop::DragAndDrop(Node& node) : Component(node), startPosition_(node.center()) {
    auto& collider = node.attach<Collider2D>();
    listen(collider.entered, [this](Node& other) { dropZone_ = &other; });
    listen(collider.exited, [this] { dropZone_ = {}; });
}

void DragAndDrop::startDrag() {
    // Taken anew for each drag, since an earlier drop may have changed the parent.
    startPosition_ = node().center();
    isdragandDrop_ = true;
}

void DragAndDrop::endDrag() {
    isdragandDrop_ = false;
    const auto isZone = [this](const Node& candidate) { return &candidate == dropZone_.get(); };
    // A node cannot become the child of something that it carries.
    if (dropZone_ && !node().findIf(isZone)) {
        node().setParent(*dropZone_);
    } else {
        node().setCenter(startPosition_);
    }
}

void DragAndDrop::onUpdate(double) {
    // The pointer is converted from stage coordinates to the parent's, in which the center is set.
    if (isdragandDrop_) node().setCenter(node().parent()->fromStage(engine().input().pointerPosition()));
}

CalculateBets::CalculateBets(Node& node) : Component(node) {
    listen(node.attach<Collider2D>().entered, [](Node& other) {
        logDebug("Inside collisionfunction");
        if (other.tag != kChipTag) return;
        logDebug("Collision enter");
        other.destroy();
    });
}

}  // namespace casino
