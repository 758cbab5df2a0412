#include "shared/dice/die_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/graphics/sprite_cache.h"

namespace casino {
namespace {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
};

constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// A turn in space, by its rows.
struct Turn3 {
    std::array<Vec3, 3> rows;

    constexpr Vec3 operator*(Vec3 v) const { return {dot(rows[0], v), dot(rows[1], v), dot(rows[2], v)}; }
    constexpr Turn3 operator*(const Turn3& inner) const {
        const Vec3 x = inner * Vec3{1, 0, 0};
        const Vec3 y = inner * Vec3{0, 1, 0};
        const Vec3 z = inner * Vec3{0, 0, 1};
        const Vec3 ix = *this * x;
        const Vec3 iy = *this * y;
        const Vec3 iz = *this * z;
        return {{Vec3{ix.x, iy.x, iz.x}, Vec3{ix.y, iy.y, iz.y}, Vec3{ix.z, iy.z, iz.z}}};
    }
};

/// About the axis across the screen: a positive turn brings the top towards the player.
Turn3 aboutAcross(double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {{Vec3{1, 0, 0}, Vec3{0, c, -s}, Vec3{0, s, c}}};
}

/// About the upright axis: a positive turn takes the front to the right.
Turn3 aboutUpright(double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {{Vec3{c, 0, s}, Vec3{0, 1, 0}, Vec3{-s, 0, c}}};
}

/// Space is seen with x to the right, y up and z towards the player. Each face of a die at its start (1 in front, 2 on
/// top, 3 on the right) has its outward normal and its own right and down, along which its pips are laid out.
struct FaceFrame {
    Vec3 normal;
    Vec3 right;
    Vec3 down;
};

constexpr std::array<FaceFrame, 7> kFrames{{
    {},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
}};

/// The top that each face rests with wherever a die is drawn still.
constexpr std::array<int, 7> kRestingTop{2, 2, 3, 1, 1, 3, 2};

int faceAlong(Vec3 normal) {
    for (int face = 1; face <= 6; ++face) {
        if (dot(kFrames[static_cast<std::size_t>(face)].normal, normal) > 0.5) return face;
    }
    return 1;
}

const FaceFrame& frameOf(int face) {
    return kFrames[static_cast<std::size_t>(face)];
}

/// The turn that takes the die from its start to `facing`.
Turn3 turnOf(DieFacing facing) {
    return {{frameOf(facing.right()).normal, frameOf(facing.top).normal, frameOf(facing.front).normal}};
}

/// How far a quarter turn has taken it.
Turn3 partTurn(DieTurn turn, double degrees) {
    switch (turn) {
        case DieTurn::Down: return aboutAcross(degrees);
        case DieTurn::Up: return aboutAcross(-degrees);
        case DieTurn::Left: return aboutUpright(-degrees);
        case DieTurn::Right: return aboutUpright(degrees);
    }
    return aboutAcross(0);
}

/// The player looks a little from above and from the right.
const Turn3 kView = aboutAcross(16) * aboutUpright(-13);
/// Where the light comes from: above, on the left, in front.
constexpr Vec3 kLight{-0.447, 0.744, 0.496};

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

double turnOfCorner(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The outline around `points`, without the points inside it or on its sides.
std::vector<Vec2> hullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(points.size() * 2);
    std::size_t count = 0;
    for (const Vec2 point : points) {
        while (count >= 2 && turnOfCorner(hull[count - 2], hull[count - 1], point) <= 1e-9) --count;
        hull[count++] = point;
    }
    const std::size_t lower = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        while (count >= lower && turnOfCorner(hull[count - 2], hull[count - 1], *point) <= 1e-9) --count;
        hull[count++] = *point;
    }
    hull.resize(count - 1);
    return hull;
}

constexpr std::array<Vec3, 8> kCorners{{{-0.5, -0.5, -0.5},
                                        {0.5, -0.5, -0.5},
                                        {-0.5, 0.5, -0.5},
                                        {0.5, 0.5, -0.5},
                                        {-0.5, -0.5, 0.5},
                                        {0.5, -0.5, 0.5},
                                        {-0.5, 0.5, 0.5},
                                        {0.5, 0.5, 0.5}}};

/// A die placed over an area: a point of space to the area, with the die at rest filling it.
struct Placing {
    Vec2 origin;
    double scale;

    static Placing over(const Rect& area) {
        double left = 1e9;
        double right = -1e9;
        double top = 1e9;
        double bottom = -1e9;
        for (const Vec3 corner : kCorners) {
            const Vec3 seen = kView * corner;
            left = std::min(left, seen.x);
            right = std::max(right, seen.x);
            top = std::min(top, -seen.y);
            bottom = std::max(bottom, -seen.y);
        }
        const double scale = std::min(area.w / (right - left), area.h / (bottom - top));
        return {area.center() - Vec2{(left + right) / 2, (top + bottom) / 2} * scale, scale};
    }
    Vec2 point(Vec3 p) const { return origin + along(p); }
    Vec2 along(Vec3 d) const { return Vec2{d.x, -d.y} * scale; }
};

/// The outline of the cube turned by `turn`, its corners rounded, drawn in by `inset` units.
Path outlineOf(const Placing& placing, const Turn3& turn, double inset = 0) {
    std::vector<Vec2> corners;
    for (const Vec3 corner : kCorners) corners.push_back(placing.point(turn * corner));
    std::vector<Vec2> hull = hullOf(std::move(corners));
    Vec2 middle;
    for (const Vec2 corner : hull) middle = middle + corner / static_cast<double>(hull.size());
    for (Vec2& corner : hull) {
        const Vec2 in = middle - corner;
        corner = corner + in * (inset / std::max(1e-6, in.length()));
    }
    return roundedPolygon(hull, placing.scale * 0.16);
}

/// `color` as a face turned to `normal` shows it, beside the front of a die at rest; a pip, sunk in its face, is only
/// ever darker.
Color shaded(Color color, Vec3 normal, bool sunk = false) {
    static const double front = dot(kView * Vec3{0, 0, 1}, kLight);
    const double light = dot(normal, kLight) - front;
    if (light > 0) return sunk ? color : color.lighter(std::min(0.45, light * 0.8));
    return color.darker(std::min(0.5, -light * 0.55));
}

/// The pips of `face` in one fill, and on a large die the light in them in another: a fill for each pip would cost more
/// than the rest of the die.
void paintPips(Canvas& canvas, int face, const DieLook& look, Vec2 toLight, Vec3 normal, bool detailed) {
    const double step = 0.27;
    const double radius = face == 1 ? 0.12 : 0.085;
    Path pips;
    Path shine;
    for (const Pip& at : kPips[static_cast<std::size_t>(face)]) {
        const Vec2 center{(at.column - 1) * step, (at.row - 1) * step};
        pips.add(Path::circle(center, radius));
        // Sunk in the face: the side away from the light catches it.
        shine.add(Path::circle(center - toLight * (radius * 0.35), radius * 0.55));
    }
    const Color color = shaded(face == 1 ? look.ones : look.pips, normal, true);
    canvas.fill(pips, color);
    if (detailed) canvas.fill(shine, color.lighter(0.12).withAlpha(0.8));
}

/// The soft shadow that a die at rest over `area` casts, a little below it and to the right.
void paintShadow(Canvas& canvas, const Rect& area) {
    canvas.shadow(outlineOf(Placing::over(area), kView), area.w * 0.07, kBlack.withAlpha(0.5),
                  {area.w * 0.02, area.h * 0.04});
}

}  // namespace

DieFacing DieFacing::resting(int face) {
    if (face < 1 || face > 6) return {};
    return {face, kRestingTop[static_cast<std::size_t>(face)]};
}

int DieFacing::right() const {
    return faceAlong(cross(frameOf(top).normal, frameOf(front).normal));
}

DieFacing turned(DieFacing facing, DieTurn turn) {
    switch (turn) {
        case DieTurn::Down: return {facing.top, 7 - facing.front};
        case DieTurn::Up: return {7 - facing.top, facing.front};
        case DieTurn::Left: return {facing.right(), facing.top};
        case DieTurn::Right: return {7 - facing.right(), facing.top};
    }
    return facing;
}

DieTurn reverse(DieTurn turn) {
    switch (turn) {
        case DieTurn::Down: return DieTurn::Up;
        case DieTurn::Up: return DieTurn::Down;
        case DieTurn::Left: return DieTurn::Right;
        case DieTurn::Right: return DieTurn::Left;
    }
    return turn;
}

int DiePose::shownFace() const {
    if (waits) return 0;
    return step * 2 >= kSteps ? turned(facing, turn).front : facing.front;
}

void paintDieBody(Canvas& canvas, const Rect& area, const DiePose& pose, const DieLook& look) {
    const Placing placing = Placing::over(area);
    const Turn3 turn = kView * partTurn(pose.turn, 90.0 * pose.step / DiePose::kSteps) * turnOf(pose.facing);
    const bool coloured = look.faceColors && !pose.waits;
    const Color body = coloured ? (*look.faceColors)[static_cast<std::size_t>(pose.shownFace() - 1)] : look.body;
    // A thin darker rim round the cube, and everything else within it.
    canvas.fill(outlineOf(placing, turn), coloured ? body.darker(0.6) : look.edge);
    canvas.saveClipped(outlineOf(placing, turn, std::max(0.8, area.w * 0.015)));
    // A small die, as a board prints it, leaves out the pips of the faces seen edge on: they would be specks.
    const bool detailed = area.w >= 40;
    int nearest = 0;
    double nearestDepth = 0;
    for (int face = 1; face <= 6; ++face) {
        const FaceFrame& frame = frameOf(face);
        const Vec3 normal = turn * frame.normal;
        if (normal.z <= 0.01) continue;
        if (normal.z > nearestDepth) {
            nearest = face;
            nearestDepth = normal.z;
        }
        const Vec3 right = turn * frame.right;
        const Vec3 down = turn * frame.down;
        const Color color = shaded(body, normal);
        canvas.save();
        canvas.transform({placing.along(right), placing.along(down), placing.point(normal * 0.5)});
        // Out to the cube's edges, lit on the side towards the light and dark on the other, so the edges look round.
        const Vec2 light = Vec2{dot(kLight, right), dot(kLight, down)};
        const Vec2 toLight = light * (0.5 / std::max(1e-6, light.length()));
        canvas.fill(
            Path::rect({-0.5, -0.5, 1, 1}),
            Paint::linear(toLight, toLight * -1, {{0, color.lighter(0.3)}, {0.5, color}, {1, color.darker(0.3)}}));
        // The face itself, a pillow brightest towards the light.
        canvas.fill(Path::roundRect({-0.44, -0.44, 0.88, 0.88}, 0.2),
                    Paint::linear(toLight * 0.9, toLight * -0.9,
                                  {{0, color.lighter(0.12)}, {0.55, color}, {1, color.darker(0.1)}}));
        if (!coloured && !pose.waits && (detailed || normal.z > 0.4)) {
            paintPips(canvas, face, look, toLight, normal, detailed);
        }
        canvas.restore();
    }
    canvas.restore();
    if (nearest == 0) return;
    // A soft gleam on the face most towards the player, on its side towards the light.
    const FaceFrame& frame = frameOf(nearest);
    const Vec3 normal = turn * frame.normal;
    const Vec3 right = turn * frame.right;
    const Vec3 down = turn * frame.down;
    const Vec2 light{dot(kLight, right), dot(kLight, down)};
    const Vec2 toLight = light / std::max(1e-6, light.length());
    canvas.save();
    canvas.transform({placing.along(right), placing.along(down), placing.point(normal * 0.5)});
    // A band along the face's edge nearest the light, fading away from it.
    canvas.transform({{-toLight.y, toLight.x}, toLight * -1, toLight * 0.3});
    const Rect band{-0.25, -0.08, 0.5, 0.17};
    const double alpha = (coloured ? 0.4 : 0.5) * nearestDepth;
    canvas.fill(Path::roundRect(band, band.h / 2), Paint::vertical(band, kWhite.withAlpha(alpha), kWhite.withAlpha(0)));
    canvas.restore();
    if (pose.waits) {
        // Light on a dark die, dark on a light one.
        const bool light = 0.3 * body.r + 0.59 * body.g + 0.11 * body.b > 0.55;
        canvas.text("?", placing.point(normal * 0.5), {.size = placing.scale * 0.55, .weight = Weight::Bold},
                    light ? look.edge.darker(0.1) : kWhite.withAlpha(0.72));
    }
}

void paintDie(Canvas& canvas, const Rect& area, int face, const DieLook& look) {
    paintShadow(canvas, area);
    paintDieBody(canvas, area, DiePose::at(face), look);
}

namespace {

auto keyOf(Vec2 size, const DiePose& pose, const DieLook& look, bool shadow) {
    const auto hex = [](Color color) { return std::make_tuple(color.r, color.g, color.b, color.a); };
    // A die of colours is known by the colour of the face it shows.
    const int shown = pose.shownFace();
    const Color colored = look.faceColors && shown >= 1 ? (*look.faceColors)[shown - 1] : kTransparent;
    const int turn = pose.step == 0 ? -1 : static_cast<int>(pose.turn);
    return std::make_tuple(size.x, size.y, pose.facing.front, pose.facing.top, turn, pose.step, pose.waits, shadow,
                           hex(look.body), hex(look.edge), hex(look.pips), hex(look.ones), look.faceColors.has_value(),
                           hex(colored));
}

using DieKey = decltype(keyOf({}, {}, {}, false));

SpriteCache<DieKey>& dieSprites() {
    static SpriteCache<DieKey> sprites;
    return sprites;
}

}  // namespace

Sprite dieSprite(Vec2 size, int face, const DieLook& look) {
    const DiePose pose = DiePose::at(face);
    return dieSprites().get(keyOf(size, pose, look, true), [&] {
        return makeSprite(
            size, [=](Canvas& canvas) { paintDie(canvas, Rect::ofSize(size), face, look); }, size.x * 0.12);
    });
}

Sprite dieBodySprite(Vec2 size, const DiePose& given, const DieLook& look) {
    DiePose pose = given;
    if (pose.step == 0) pose.turn = DieTurn::Down;  // at rest the turn it would take is nothing to see
    return dieSprites().get(keyOf(size, pose, look, false), [&] {
        return makeSprite(
            size, [=](Canvas& canvas) { paintDieBody(canvas, Rect::ofSize(size), pose, look); }, size.x * 0.2);
    });
}

Sprite dieShadowSprite(Vec2 size) {
    static SpriteCache<std::tuple<double, double>> shadows;
    return shadows.get({size.x, size.y}, [&] {
        return makeSprite(
            size, [=](Canvas& canvas) { paintShadow(canvas, Rect::ofSize(size)); }, size.x * 0.12);
    });
}

}  // namespace casino
