// Components that place nodes: in a grid, in a column, or out to the edges of the screen.
#pragma once

#include <limits>
#include <vector>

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

enum class ScreenSide { Left, Right };

/// How far a screen wider than the stage moves what keeps to its `side`: 0 on a screen of the stage's shape.
double edgeShift(const Engine& engine, ScreenSide side);

/// On a screen wider than the stage, keeps its node as far from the screen's `side` as it stands from the stage's, or
/// moves it toward that side by `most` at the most. The node's parent must cover the stage. A node its owner places
/// again is taken at its new place on the stage.
class KeepToSide : public Component {
public:
    KeepToSide(Node& node, ScreenSide side, double most = std::numeric_limits<double>::infinity())
        : Component(node), side_(side), most_(most) {}

private:
    void onEnable() override { follow(); }
    void onUpdate(double) override { follow(); }
    void follow();

    ScreenSide side_;
    double most_;
    double placedX_ = 0;
    double shift_ = 0;
};

/// For a bar: keeps each child left of `split` (on the stage) to the screen's left edge, and each from `split` on to
/// the right edge, as `KeepToSide` does. A child its owner places again is taken at its new place. Bubbles named
/// "tooltip", which follow the pointer, are left alone.
class KeepToSides : public Component {
public:
    KeepToSides(Node& node, double split) : Component(node), split_(split) {}

private:
    void onEnable() override { spread(); }
    void onUpdate(double) override { spread(); }
    void spread();

    struct Placed {
        const Node* child;
        double x;  ///< where this left it
        double shift;
    };

    double split_;
    std::vector<Placed> placed_;
};

}  // namespace casino
