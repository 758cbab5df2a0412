/*
 * Draws the dealer in four sprites: body, head, upper arm and forearm. Shapes are painted from
 * back to front, so the order of the calls decides what covers what. The body's shirt and vest run
 * out towards the bottom through fading. The two arm halves share paintSleeve and have their joint
 * at the middle of a square picture, so turning the picture turns the arm about the joint.
 */
#include "games/cards/blackjack/art/dealer_art.h"

#include "shared/art/theme.h"

namespace casino::cards::blackjack {
namespace {

constexpr Color kSkin = rgb(0xE9C3A0);
constexpr Color kHair = rgb(0x2A1C14);
constexpr Color kShirt = theme::kIvory;
constexpr Color kVest = rgb(0x161B24);

/// From `color` at `top` to nothing at the bottom of the picture: the table's far side hides the dealer's waist.
Paint fading(Color color, double top, double bottom) {
    // With top 10 and bottom 46 the middle stop falls at y = 29.8, and the colour runs out below
    // it.
    return Paint::linear({0, top}, {0, bottom}, {{0, color}, {0.55, color.withAlpha(0.85)}, {1, color.withAlpha(0)}});
}

Path torso() {
    // The outline is symmetrical about x = 75: up from (8, 46) over the left shoulder at (34, 10),
    // across the neck from 66 to 84, and down the right side to (142, 46).
    const double w = kDealerBodySize.x;
    const double h = kDealerBodySize.y;
    Path path;
    path.moveTo({8, h})
        .curveTo({10, 26}, {14, 14}, {34, 10})
        .lineTo({w / 2 - 9, 7})
        .lineTo({w / 2 + 9, 7})
        .lineTo({w - 34, 10})
        .curveTo({w - 14, 14}, {w - 10, 26}, {w - 8, h})
        .close();
    return path;
}

/// One side of the vest, mirrored for the other by `side` (-1 left, 1 right).
Path vestPanel(double side) {
    const double mid = kDealerBodySize.x / 2;
    const double h = kDealerBodySize.y;
    // dx counts outward from the middle, so one outline serves both sides. The inner edge runs
    // from 14 at the top to 2 near the bottom, which leaves a V of shirt and a strip 4 wide
    // between the panels.
    const auto at = [&](double dx, double y) { return Vec2{mid + side * dx, y}; };
    Path path;
    path.moveTo(at(14, 9)).lineTo(at(2, h - 6)).lineTo(at(2, h)).lineTo(at(mid - 10, h));
    path.curveTo(at(mid - 12, 28), at(mid - 20, 14), at(mid - 38, 10)).close();
    return path;
}

void paintBowTie(Canvas& canvas, Vec2 knot) {
    const Path left = Path::polygon({knot, knot + Vec2{-9, -4.5}, knot + Vec2{-9, 4.5}});
    const Path right = Path::polygon({knot, knot + Vec2{9, -4.5}, knot + Vec2{9, 4.5}});
    for (const Path& wing : {left, right}) {
        // Both wings take their gradient from one box about the knot, so their shading lines up.
        canvas.fill(wing, Paint::vertical(Rect::around(knot, {18, 9}), rgb(0x2C3340), theme::kInk));
    }
    // The knot comes last and covers the point where the wings meet.
    canvas.fill(Path::roundRect(Rect::around(knot, {4.5, 5}), 1.5), theme::kGoldDark);
}

/// A sleeve from x = `from` to `to` along the middle of a square of side `side`, round at both ends.
void paintSleeve(Canvas& canvas, double side, double from, double to, double width) {
    const Rect sleeve{from, side / 2 - width / 2, to - from, width};
    const Path shape = Path::roundRect(sleeve, width / 2);
    canvas.shadow(shape, 4, kBlack.withAlpha(0.35), {0, 1.5});
    canvas.fill(shape, Paint::vertical(sleeve, kShirt.lighter(0.3), kShirt.darker(0.22)));
    canvas.stroke(shape, theme::kInk.withAlpha(0.25), 0.8);
}

}  // namespace

Sprite dealerBodySprite() {
    return makeSprite(
        kDealerBodySize,
        [](Canvas& canvas) {
            const double w = kDealerBodySize.x;
            const double h = kDealerBodySize.y;
            const double mid = w / 2;
            canvas.shadow(torso(), 7, kBlack.withAlpha(0.3), {0, 3});
            // The neck goes first, since the shirt covers its lower part.
            canvas.fill(Path::roundRect({mid - 7, -2, 14, 14}, 5), kSkin.darker(0.12));
            canvas.fill(torso(), fading(kShirt, 8, h));
            // The other arm hangs at the dealer's side, below the table's far edge.
            Path arm;
            arm.moveTo({24, 16}).curveTo({16, 24}, {14, 34}, {16, h});
            canvas.stroke(arm, fading(kShirt.darker(0.3), 16, h), 1.2);
            // The shirt's fold and buttons down the front.
            canvas.stroke(Path::line({mid, 14}, {mid, h}), fading(kShirt.darker(0.25), 14, h), 0.8);
            // The buttons are painted before the vest and still show: at y = 36 the vest's edge is
            // about 3.5 from the middle, while their radius is 0.9.
            for (const double y : {20.0, 28.0, 36.0}) canvas.fill(Path::circle({mid, y}, 0.9), kShirt.darker(0.35));
            for (const double side : {-1.0, 1.0}) {
                const Path panel = vestPanel(side);
                canvas.fill(panel, fading(kVest, 10, h));
                canvas.stroke(panel, fading(theme::kGold.withAlpha(0.8), 10, h), 1);
            }
            // The collar's points either side of the tie.
            for (const double side : {-1.0, 1.0}) {
                canvas.fill(Path::polygon({{mid + side * 2, 8}, {mid + side * 9, 6}, {mid + side * 6, 14}}), kShirt);
            }
            paintBowTie(canvas, {mid, 10});
            // The name badge.
            const Rect badge{mid + 22, 20, 16, 5};
            canvas.fill(Path::roundRect(badge, 1.5), Paint::vertical(badge, theme::kGoldLight, theme::kGoldDark));
        },
        8);
}

Sprite dealerHeadSprite() {
    return makeSprite(
        kDealerHeadSize,
        [](Canvas& canvas) {
            const Vec2 c{kDealerHeadSize.x / 2, 20};
            // The circle is scaled about the origin and then moved, so its half height becomes
            // 11.5 * 1.12 = 12.88 and its centre lands on c. Moving first would scale the position
            // too.
            const Path face =
                Path::circle({}, 11.5).transformed(Transform::translation(c) * Transform::scaling({1, 1.12}));
            // The ears come before the face, which covers their inner halves.
            for (const double side : {-1.0, 1.0})
                canvas.fill(Path::circle(c + Vec2{side * 11.5, 1}, 3), kSkin.darker(0.1));
            canvas.shadow(face, 4, kBlack.withAlpha(0.35), {0, 2});
            canvas.fill(face, Paint::radial(c + Vec2{-3, -3}, 15, {{0, kSkin.lighter(0.2)}, {1, kSkin.darker(0.12)}}));
            Path hair;
            // The outline runs from the left temple over the top to the right temple and back
            // along the hairline.
            hair.moveTo(c + Vec2{-12.5, 2})
                .curveTo(c + Vec2{-14, -12}, c + Vec2{-5, -16}, c + Vec2{0, -15.5})
                .curveTo(c + Vec2{7, -16}, c + Vec2{14, -12}, c + Vec2{12.5, 2})
                .curveTo(c + Vec2{11, -6}, c + Vec2{5, -8}, c + Vec2{-1, -7.5})
                .curveTo(c + Vec2{-6, -7.5}, c + Vec2{-10, -5}, c + Vec2{-12.5, 2})
                .close();
            canvas.fill(hair, Paint::vertical(Rect::around(c + Vec2{0, -7}, {26, 18}), kHair.lighter(0.18), kHair));
            for (const double side : {-1.0, 1.0}) {
                const Vec2 eye = c + Vec2{side * 4.5, 0.5};
                canvas.fill(Path::circle(eye, 1.4), theme::kInk);
                canvas.stroke(Path::line(eye + Vec2{-2.2, -3.2}, eye + Vec2{2.2, -3.6}), kHair, 1.1);
            }
            canvas.stroke(Path::line(c + Vec2{0, 2}, c + Vec2{-0.8, 5.5}), kSkin.darker(0.3), 0.9);
            Path smile;
            smile.moveTo(c + Vec2{-3.5, 8.5}).curveTo(c + Vec2{-1.5, 10.5}, c + Vec2{1.5, 10.5}, c + Vec2{3.5, 8.5});
            canvas.stroke(smile, rgb(0x9A5A4A), 1.1);
        },
        6);
}

Sprite upperArmSprite() {
    const double side = 2 * kUpperArm;
    return makeSprite(
        {side, side},
        [side](Canvas& canvas) {
            const double shoulder = side / 2;
            // In the square of 92 the shoulder is at 46 and the sleeve runs from 37 to 98, past
            // the elbow at 92. Its round end overlaps the start of the forearm, so no gap opens as
            // the arm bends.
            paintSleeve(canvas, side, shoulder - 9, side + 6, 18);
            // A sleeve garter, the table's gold.
            const Rect band{shoulder + kUpperArm * 0.45, side / 2 - 9, 4, 18};
            canvas.fill(Path::rect(band), Paint::vertical(band, theme::kGoldLight, theme::kGoldDark));
        },
        6);
}

Sprite forearmSprite() {
    const double side = 2 * kForearm;
    return makeSprite(
        {side, side},
        [side](Canvas& canvas) {
            const double elbow = side / 2;
            const double y = side / 2;
            // In the square of 108 the elbow is at 54 and the sleeve runs from 46 to 94. The cuff,
            // from 86 to 93, lies over its round end, and the hand, centred at 100 and reaching
            // 8.75 each way, lies over the cuff's outer edge.
            paintSleeve(canvas, side, elbow - 8, side - 14, 15);
            const Rect cuff{side - 22, y - 7.5, 7, 15};
            canvas.fill(Path::roundRect(cuff, 2), kShirt.lighter(0.4));
            canvas.stroke(Path::line({cuff.x, cuff.y + 1}, {cuff.x, cuff.bottom() - 1}), theme::kInk.withAlpha(0.3),
                          0.8);
            // The hand, palm down, the thumb turned in.
            const Path hand =
                Path::circle({}, 7).transformed(Transform::translation({side - 8, y}) * Transform::scaling({1.25, 1}));
            canvas.shadow(hand, 3, kBlack.withAlpha(0.35), {0, 1.5});
            canvas.fill(hand, Paint::radial({side - 10, y - 2}, 9, {{0, kSkin.lighter(0.15)}, {1, kSkin.darker(0.1)}}));
            canvas.fill(Path::circle({side - 11, y - 6}, 2.6), kSkin.darker(0.05));
        },
        6);
}

}  // namespace casino::cards::blackjack
