// Components that place nodes: in a grid, in a column, or out to the edges of the screen.
#pragma once

#include "platform/scene/component.h"

namespace casino {

/// Places the active children row by row, and makes its node as high as they need.
class GridLayout : public Component {
public:
    GridLayout(Node& node, Vec2 cellSize, Vec2 spacing, int columns)
        : Component(node), cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns;
    Vec2 padding;

    /// Runs every frame by itself.
    void arrange();

private:
    void onStart() override { arrange(); }
    void onUpdate(double) override { arrange(); }
};

class ColumnLayout : public GridLayout {
public:
    ColumnLayout(Node& node, double rowHeight, double spacing)
        : GridLayout(node, {node.rect.w, rowHeight}, {0, spacing}, 1) {}
};

/// On a screen of another shape than the stage, moves each edge of its node that lies on the stage's edge out to the
/// screen's: for backgrounds, bars and backdrops. The node's parent must cover the stage.
class Bleed : public Component {
public:
    explicit Bleed(Node& node);

private:
    void onEnable() override { stretch(); }
    void onUpdate(double) override { stretch(); }
    void stretch();

    Rect onStage_;
};

}  // namespace casino
