/*
 * Finds where keyboard focus can go and gives it up on disable. A move scores the controls that
 * could take focus now, gathered afresh from the scene tree.
 */
#include "platform/input/selectable.h"

#include "platform/scene/engine.h"

namespace casino {

bool Selectable::isSelected() const {
    return engine().input().selected() == this;
}

Selectable* Selectable::neighbour(Vec2 direction) const {
    Selectable* best = nullptr;
    double bestScore = 0;
    for (Selectable* other : usable(engine())) {
        const Vec2 way = other->node().stageCenter() - node().stageCenter();
        const double along = way.x * direction.x + way.y * direction.y;
        // This also drops the control itself, whose zero offset would make the division below 0/0.
        if (along <= 0) continue;
        // Near beats far, and straight ahead beats off to the side.
        const double score = along / (way.x * way.x + way.y * way.y);
        // Rightwards, an offset of (100, 0) scores 0.01 and beats the nearer (60, 60) at about
        // 0.0083.
        if (score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

std::vector<Selectable*> Selectable::usable(Engine& engine) {
    std::vector<Selectable*> found;
    engine.root().visit([&](Node& node) {
        auto* control = node.isShown() ? node.component<Selectable>() : nullptr;
        // A hit test at the centre must find this very node, so a covered control is left out.
        if (control && control->interactable() && engine.hitTest(engine.toPixels(node.stageCenter())) == &node) {
            found.push_back(control);
        }
    });
    return found;
}

void Selectable::onDisable() {
    if (isSelected()) engine().input().select(nullptr);
}

}  // namespace casino
