/*
 * Draws the lobby's and the login screen's pictures in code, from circles, sectors, chips and
 * text. Shared painters for the wheel, the balls, the chips and the disc do the drawing, and the
 * public functions wrap them into sprites of a given size. The wheel scales with its radius, so it
 * serves both as a small icon and as the centre of the emblem. Later shapes cover earlier ones, so
 * the order of the calls decides what lies in front.
 */
#include "lobby/lobby_art.h"

#include "lobby/catalogue.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"
#include "shared/ui/controls.h"

namespace casino {

using namespace theme;

namespace {

constexpr Vec2 kIconSize{68, 68};

/// A wheel as a symbol: too small for numbers.
void paintWheelSymbol(Canvas& canvas, Vec2 center, double radius) {
    // An odd number: after the green pocket 0 the other 24 alternate between red and charcoal, so
    // no two neighbours match, not even where the circle closes.
    constexpr int kPockets = 25;
    const Rect box = Rect::around(center, {2 * radius, 2 * radius});
    canvas.shadow(Path::circle(center, radius), radius * 0.12, kBlack.withAlpha(0.6), {0, radius * 0.05});
    // The wooden rim's shading begins at 0.78 of the radius, just where the pockets painted next
    // end.
    canvas.fill(Path::circle(center, radius),
                Paint::radial(center, radius, {{0.78, rgb(0x2B160C)}, {0.9, rgb(0x96552C)}, {1, rgb(0x4E2914)}}));
    for (int pocket = 0; pocket < kPockets; ++pocket) {
        const Color color = pocket == 0 ? kGreen : pocket % 2 == 1 ? kRed : kCharcoal;
        // Each pocket spans 360 / 25 = 14.4 degrees about its own middle, so pocket 0 runs from
        // -7.2 to 7.2.
        const Path slice = Path::sector(center, radius * 0.5, radius * 0.78, (pocket - 0.5) * 360 / kPockets,
                                        (pocket + 0.5) * 360 / kPockets);
        canvas.fill(slice, color);
        canvas.stroke(slice, kGold.withAlpha(0.6), radius * 0.012);
    }
    canvas.fill(Path::circle(center, radius * 0.5),
                Paint::radial(center, radius * 0.5, {{0, rgb(0xB0713A)}, {1, rgb(0x4E2914)}}));
    for (const double ring : {1.0, 0.5})
        canvas.stroke(Path::circle(center, radius * ring), goldPaint(box), radius * 0.03);
    // Four spokes, a quarter turn apart, each ending in a knob.
    for (const double angle : {20, 110, 200, 290}) {
        canvas.stroke(Path::line(center, center + polar(radius * 0.33, angle)), kGold, radius * 0.045);
        canvas.fill(Path::circle(center + polar(radius * 0.33, angle), radius * 0.05), kGoldLight);
    }
    canvas.fill(Path::circle(center, radius * 0.1), kGoldLight);
    // The ball comes last and sits at 0.62 of the radius, within the band of pockets from 0.5 to
    // 0.78.
    canvas.fill(Path::circle(center + polar(radius * 0.62, 58), radius * 0.06), kWhite);
}

// The centres lie about 32 units apart and the balls are 34 across, so they overlap slightly and
// each one covers the edge of those before it.
void paintDigitBalls(Canvas& canvas) {
    const auto ball = [&](Vec2 center, Color color, std::string_view digit) {
        canvas.shadow(Path::circle(center, 17), 3, kBlack.withAlpha(0.55), {0, 1.5});
        canvas.fill(
            Path::circle(center, 17),
            Paint::radial(center, 17, {{0, color.lighter(0.45)}, {0.6, color}, {1, color.darker(0.35)}}, {-6, -7}));
        canvas.fill(Path::circle(center, 9.5), kIvory);
        canvas.text(digit, center, {14}, kInk);
    };
    ball({34, 19}, chipColor(5), "7");
    ball({18, 47}, chipColor(10), "3");
    ball({50, 47}, chipColor(1000), "9");
}

// The larger chip is painted second and so lies over the smaller one, which can do without a
// label.
void paintChipPair(Canvas& canvas) {
    paintChip(canvas, {24, 27}, 22, chipColor(3000), "");
    paintChip(canvas, {41, 39}, 26, chipColor(500), "500");
}

/// `paintSign` paints around 0,0.
Sprite onDisc(Painter paintSign) {
    return makeSprite(kIconButtonSize, [paintSign = std::move(paintSign)](Canvas& canvas) {
        // Moves the origin to the middle of the icon, so that the disc and every sign can be laid
        // out around 0,0.
        canvas.translate(kIconButtonSize / 2);
        const Path disc = Path::circle({}, 15);
        canvas.shadow(disc, 4, kBlack.withAlpha(0.5), {0, 1});
        canvas.fill(disc, kInk.withAlpha(0.9));
        canvas.stroke(disc, kGold, 1.2);
        paintSign(canvas);
    });
}

}  // namespace

// Pairs painters with categories by position: wheel, balls and chips for the first, second and
// third of the catalogue. Reordering the catalogue means reordering this list, and at() throws if
// there are fewer categories than painters.
void addCategoryIcons(BuiltInAssets& assets) {
    const Painter icons[] = {[](Canvas& canvas) { paintWheelSymbol(canvas, kIconSize / 2, 33); }, paintDigitBalls,
                             paintChipPair};
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        // Registers a function that makes the sprite, not the sprite itself. It holds its own copy
        // of the painter because `icons` is gone when this function returns.
        assets.sprites[lobbyCatalogue().at(i).imgPath] = [paint = icons[i]] { return makeSprite(kIconSize, paint, 6); };
    }
}

Sprite blankTile() {
    return lobbyTile({.felt = kNightFelt, .emblem = [](Canvas& canvas) {
                          paintChip(canvas, {100, 76}, 44, chipColor(100), "");
                      }});
}

Sprite categoryFrame(Vec2 size, bool selected) {
    return makeSprite(size, [=](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        // The inset of 1 leaves room for the outer half of the 2-unit line of a selected frame,
        // which would otherwise cross the edge.
        const Path outline = Path::roundRect(area.inset(1), 14);
        canvas.fill(outline,
                    selected ? Paint::vertical(area, kGold.mixed(kInk, 0.62), kSlate) : Paint(kInk.mixed(kSlate, 0.3)));
        canvas.stroke(outline, kGold.withAlpha(selected ? 1 : 0.3), selected ? 2 : 1);
    });
}

Sprite ruleIcon() {
    return onDisc([](Canvas& canvas) { canvas.text("?", {}, {19}, kGold); });
}

Sprite playMark() {
    return onDisc([](Canvas& canvas) {
        // The corners average to x = (-3.5 + 6.5 - 3.5) / 3, about -0.17, so the triangle's weight
        // sits almost at the middle of the disc.
        const Path triangle = Path::polygon({{-3.5, -6}, {6.5, 0}, {-3.5, 6}});
        canvas.fill(triangle, kGold);
        canvas.stroke(triangle, kGold, 1.5);
    });
}

Sprite emblem() {
    const auto paint = [](Canvas& canvas) {
        canvas.shadow(Path::circle({110, 60}, 62), 26, kGold.withAlpha(0.22));
        // Painted from the outside in: the small chips reach to x = 40, the larger ones start at
        // 19 and cover them, and the wheel starts at 54 and covers both.
        paintChip(canvas, {20, 86}, 20, chipColor(10), "");
        paintChip(canvas, {200, 86}, 20, chipColor(500), "");
        paintChip(canvas, {46, 78}, 27, chipColor(5), "");
        paintChip(canvas, {174, 78}, 27, chipColor(50), "");
        paintWheelSymbol(canvas, {110, 60}, 56);
    };
    return makeSprite({220, 120}, paint, 30);
}

}  // namespace casino
