#include "shared/dice/die_art.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "platform/graphics/sprite_cache.h"

namespace casino {
namespace {

/// Where the pips of each face sit, on a grid of thirds: 0 left or top, 1 middle, 2 right or bottom.
struct Pip {
    int column;
    int row;
};

const std::array<std::vector<Pip>, 7> kPips{{
    {},
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

auto keyOf(Vec2 size, int face, const DieLook& look) {
    const auto hex = [](Color color) { return std::make_tuple(color.r, color.g, color.b, color.a); };
    // A die of colours is known by the colour of the face it shows.
    const Color colored = look.faceColors && face >= 1 && face <= 6 ? (*look.faceColors)[face - 1] : kTransparent;
    return std::make_tuple(size.x, size.y, face, hex(look.body), hex(look.edge), hex(look.pips), hex(look.ones),
                           look.faceColors.has_value(), hex(colored));
}

/// A closed outline through `corners` with each corner rounded over `radius`.
Path roundedPolygon(const std::vector<Vec2>& corners, double radius) {
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 before = corners[(i + count - 1) % count] - corner;
        const Vec2 after = corners[(i + 1) % count] - corner;
        const Vec2 from = corner + before * (std::min(radius, before.length() / 2) / before.length());
        const Vec2 to = corner + after * (std::min(radius, after.length() / 2) / after.length());
        if (i == 0) {
            path.moveTo(from);
        } else {
            path.lineTo(from);
        }
        path.curveTo(corner, corner, to);
    }
    return path.close();
}

/// A die of colour seen a little from above and from the right: its face of `color` in front, its top lit and its
/// right side in shade, with rounded edges that catch the light. The waiting die wears a question mark on its face.
void paintColourCube(Canvas& canvas, const Rect& area, Color color, bool waits) {
    const double depth = area.w * 0.17;
    const double side = area.w - depth;
    const double radius = area.w * 0.12;
    const Vec2 at = area.origin();
    const Rect front{at.x, at.y + depth, side, side};
    const Path outline = roundedPolygon({at + Vec2{0, depth}, at + Vec2{depth, 0}, at + Vec2{area.w, 0},
                                         at + Vec2{area.w, side}, at + Vec2{side, area.h}, at + Vec2{0, area.h}},
                                        radius);
    canvas.shadow(outline, area.w * 0.07, kBlack.withAlpha(0.5), {area.w * 0.02, area.h * 0.04});
    // The right side in shade, under everything else.
    canvas.fill(outline, Paint::vertical(area, color.darker(0.38), color.darker(0.55)));
    const Path top = roundedPolygon(
        {at + Vec2{0, depth}, at + Vec2{depth, 0}, at + Vec2{area.w, 0}, at + Vec2{side, depth}}, radius * 0.8);
    canvas.fill(top, Paint::linear(at, at + Vec2{area.w, depth}, {{0, color.lighter(0.42)}, {1, color.lighter(0.2)}}));
    // The face: a pillow of colour, brightest towards the light.
    const Path face = Path::roundRect(front, radius);
    canvas.fill(face, Paint::radial(front.center(), side * 0.8,
                                    {{0, color.lighter(0.16)}, {0.65, color}, {1, color.darker(0.22)}},
                                    {-side * 0.22, -side * 0.22}));
    // Its rounded edges: lit along the top and the left, dark along the foot and the right.
    canvas.stroke(
        Path::roundRect(front.inset(side * 0.025), radius * 0.9),
        Paint::linear(front.origin(), {front.right(), front.bottom()},
                      {{0, kWhite.withAlpha(0.5)}, {0.5, kWhite.withAlpha(0.08)}, {1, kBlack.withAlpha(0.3)}}),
        side * 0.04);
    canvas.stroke(outline, color.darker(0.6).withAlpha(0.9), std::max(0.8, area.w * 0.015));
    // A soft gleam near the top left of the face.
    const Rect gleam{front.x + side * 0.12, front.y + side * 0.1, side * 0.42, side * 0.16};
    canvas.fill(Path::roundRect(gleam, gleam.h / 2), Paint::vertical(gleam, kWhite.withAlpha(0.38), kTransparent));
    if (waits) {
        // Light on a dark die, dark on a light one.
        const bool light = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b > 0.55;
        canvas.text("?", front.center(), {.size = side * 0.5, .weight = Weight::Bold},
                    light ? color.darker(0.5) : kWhite.withAlpha(0.72));
    }
}

}  // namespace

void paintDie(Canvas& canvas, const Rect& area, int face, const DieLook& look) {
    const bool isFace = face >= 1 && face <= 6;
    if (look.faceColors) {
        paintColourCube(canvas, area, isFace ? (*look.faceColors)[static_cast<std::size_t>(face - 1)] : look.body,
                        !isFace);
        return;
    }
    const double radius = area.w * 0.18;
    const Path body = Path::roundRect(area, radius);
    canvas.shadow(body, area.w * 0.08, kBlack.withAlpha(0.45), {0, area.h * 0.04});
    canvas.fill(body, Paint::radial(area.center(), area.w * 0.75, {{0, look.body}, {0.7, look.body}, {1, look.edge}},
                                    {-area.w * 0.2, -area.h * 0.2}));
    canvas.stroke(Path::roundRect(area.inset(0.75), radius), look.edge, 1.5);
    if (!isFace) {
        // No face yet: the die waits for its roll, and says so.
        canvas.text("?", {area.center().x, area.center().y}, {.size = area.h * 0.46, .weight = Weight::Bold},
                    look.edge.darker(0.1));
        return;
    }
    const double step = area.w * 0.27;
    const double pip = face == 1 ? area.w * 0.12 : area.w * 0.085;
    for (const Pip& at : kPips[static_cast<std::size_t>(face)]) {
        const Vec2 center = area.center() + Vec2{(at.column - 1) * step, (at.row - 1) * step};
        const Color color = face == 1 ? look.ones : look.pips;
        canvas.fill(Path::circle(center, pip),
                    Paint::radial(center, pip, {{0, color.lighter(0.25)}, {1, color}}, {pip * 0.3, pip * 0.3}));
    }
}

Sprite dieSprite(Vec2 size, int face, const DieLook& look) {
    static SpriteCache<decltype(keyOf({}, 0, {}))> sprites;
    return sprites.get(keyOf(size, face, look), [&] {
        const double margin = size.x * 0.12;
        return makeSprite(
            size, [=](Canvas& canvas) { paintDie(canvas, Rect::ofSize(size), face, look); }, margin);
    });
}

}  // namespace casino
