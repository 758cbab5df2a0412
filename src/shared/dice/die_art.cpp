#include "shared/dice/die_art.h"

#include <array>
#include <tuple>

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

}  // namespace

void paintDie(Canvas& canvas, const Rect& area, int face, const DieLook& look) {
    const double radius = area.w * 0.18;
    const Path body = Path::roundRect(area, radius);
    const bool isFace = face >= 1 && face <= 6;
    const bool colored = isFace && look.faceColors;
    const Color bodyColor = colored ? (*look.faceColors)[static_cast<std::size_t>(face - 1)] : look.body;
    const Color edge = colored ? bodyColor.darker(0.35) : look.edge;
    canvas.shadow(body, area.w * 0.08, kBlack.withAlpha(0.45), {0, area.h * 0.04});
    canvas.fill(body, Paint::radial(area.center(), area.w * 0.75,
                                    {{0, bodyColor.lighter(colored ? 0.18 : 0)}, {0.7, bodyColor}, {1, edge}},
                                    {-area.w * 0.2, -area.h * 0.2}));
    canvas.stroke(Path::roundRect(area.inset(0.75), radius), edge, 1.5);
    if (colored || (!isFace && look.faceColors)) {
        // A face of colour is cut as a gem: a bevelled face within the rim, lit from the top left, with a ring in
        // its middle; the face's own colour stays in the centre.
        const Rect inner = area.inset(area.w * 0.11);
        const Path facet = Path::roundRect(inner, radius * 0.6);
        canvas.fill(facet, Paint::vertical(inner, bodyColor.lighter(0.22), bodyColor.darker(0.12)));
        canvas.stroke(facet, Paint::vertical(inner, kWhite.withAlpha(0.55), kBlack.withAlpha(0.35)), area.w * 0.025);
        canvas.stroke(Path::circle(area.center(), area.w * 0.2),
                      Paint::vertical(inner, kWhite.withAlpha(0.5), bodyColor.darker(0.4)), area.w * 0.035);
        const Rect gloss{inner.x + inner.w * 0.08, inner.y + inner.h * 0.06, inner.w * 0.5, inner.h * 0.22};
        canvas.fill(Path::roundRect(gloss, gloss.h / 2), Paint::vertical(gloss, kWhite.withAlpha(0.35), kTransparent));
    }
    if (!isFace) {
        // No face yet: the die waits for its roll, and says so.
        const Color mark = look.faceColors ? kWhite.withAlpha(0.7) : look.edge.darker(0.1);
        canvas.text("?", {area.center().x, area.center().y}, {.size = area.h * 0.46, .weight = Weight::Bold}, mark);
        return;
    }
    if (colored) return;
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
