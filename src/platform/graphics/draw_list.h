// What one frame shows, back to front, as plain data for the renderer.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/canvas.h"

namespace casino {

enum class Blend { Normal, Add };

struct DrawCommand {
    Sprite sprite;  ///< None: a plain rectangle in `tint`.
    Rect rect;      ///< In pixels, before it is turned about its centre.
    double rotation = 0;
    Color tint;
    Rect clip;
    Blend blend = Blend::Normal;
    Vec2 settle{1, 1};  ///< The size the sprite ends at while a scale tween runs, over `rect`'s size.
    /// Draws nothing: the sprite is only kept painted at this size for a later frame. It may be painted in a frame
    /// that has nothing else to paint.
    bool onlyReady = false;
};

using DrawList = std::vector<DrawCommand>;

/// Where and how a node is drawn: its place on the screen, its inherited tint and its clip.
struct DrawContext {
    DrawList* list;
    Transform toScreen;
    Rect clip;
    Color tint = kWhite;
    Vec2 settle{1, 1};  ///< What the scale tweens above take the size to when they end.
    /// The size that a node above is to be tweened to later, over the size now: each sprite is kept painted there too.
    std::optional<Vec2> ready;

    /// `rect` is in the node's own units.
    void draw(const Sprite& sprite, const Rect& rect, Color color = kWhite, Blend blend = Blend::Normal) const;
    void fill(const Rect& rect, Color color) const { draw(nullptr, rect, color); }
    DrawContext clipped(const Rect& rect) const {
        return {list, toScreen, clip.intersection(toScreen.bounds(rect)), tint, settle, ready};
    }
};

}  // namespace casino
