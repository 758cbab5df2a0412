/*
 * Paints the wheel in two ways from the same parts. The sprite functions wrap one part each in a
 * square round its centre, so that a caller can stack the parts and turn them separately; the
 * paint functions at the end draw a whole wheel onto one canvas, at rest or in mid-spin. Nearly
 * all measures are shares of the whole wheel's radius, even for a part that fills only the middle
 * of it, which is what makes the parts fit each other.
 */
#include "games/roulette/wheel/wheel_art.h"

#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

constexpr double kFretRing = 0.57;
constexpr double kConeRadius = 0.44;

/// A square sprite whose painter works round the origin.
Sprite centred(double halfSize, Painter paint, double margin = 0) {
    const auto fromCentre = [halfSize, paint = std::move(paint)](Canvas& canvas) {
        canvas.translate({halfSize, halfSize});
        paint(canvas);
    };
    return makeSprite({2 * halfSize, 2 * halfSize}, fromCentre, margin);
}

Path disc(double radius) {
    return Path::circle({}, radius);
}

Path ring(double inner, double outer) {
    return disc(outer).add(disc(inner));
}

/// Lit from the top left.
Paint polished(const Metal& metal, double radius) {
    // A negative radius swaps the two corners, so the metal is then lit from the bottom right and
    // looks sunken instead of raised.
    return Paint::linear(
        {-radius, -radius}, {radius, radius},
        {{0.1, metal.pale}, {0.35, metal.plain}, {0.55, metal.dark}, {0.75, metal.plain}, {0.95, metal.dark}});
}

Paint daylight(double radius, double strength) {
    // The shade is half as strong again as the light: a strength of 0.24 gives white at 0.24 and
    // black at 0.36. As with the metal, a negative radius swaps the sides.
    return Paint::linear({-radius * 0.6, -radius * 0.8}, {radius * 0.6, radius * 0.8},
                         {{0, kWhite.withAlpha(strength)},
                          {0.45, kWhite.withAlpha(0)},
                          {0.55, kBlack.withAlpha(0)},
                          {1, kBlack.withAlpha(strength * 1.5)}});
}

void paintDeflectors(Canvas& canvas, const Metal& metal, double r) {
    for (int i = 0; i < 8; ++i) {
        // Even ones stand along the radius and odd ones lie across it, since the canvas is turned
        // before they are moved out.
        const Vec2 half = i % 2 == 0 ? Vec2{0.016 * r, 0.034 * r} : Vec2{0.042 * r, 0.015 * r};
        const Path diamond = Path::polygon({{0, -half.y}, {half.x, 0}, {0, half.y}, {-half.x, 0}});
        canvas.save();
        canvas.rotate(22.5 + 45 * i);
        canvas.translate({0, -0.765 * r});
        // The outline goes down first; the fill then covers its inner half and leaves a thin dark
        // edge.
        canvas.stroke(diamond, kBlack.withAlpha(0.45), 0.012 * r);
        canvas.fill(diamond, Paint::linear(half * -1, half, {{0.2, metal.pale}, {0.8, metal.dark}}));
        canvas.restore();
    }
}

void paintBowl(Canvas& canvas, const WheelFinish& finish, double r) {
    const auto wood = [&](double shade) { return finish.bowl.darker(shade); };
    canvas.shadow(disc(r), 0.07 * r, kBlack.withAlpha(0.6), {0, 0.03 * r});
    // The stops are shares of the full radius here, but of 0.88 of it in the fill of the track
    // below, where a stop at 0.905 lies at about 0.8 of the wheel.
    canvas.fill(
        disc(r),
        Paint::radial({}, r,
                      {{0.88, wood(0.68)}, {0.915, wood(0.18)}, {0.95, wood(0)}, {0.98, wood(0.4)}, {1, wood(0.7)}}));
    for (double grain : {0.905, 0.928, 0.945, 0.968})
        canvas.stroke(disc(grain * r), wood(0.68).withAlpha(0.22), 0.004 * r);
    canvas.fill(ring(0.88 * r, r), daylight(r, 0.24));

    canvas.fill(disc(0.88 * r), Paint::radial({}, 0.88 * r,
                                              {{0.81, wood(0.8)},
                                               {0.86, wood(0.51)},
                                               {0.905, wood(0.38)},
                                               {0.915, wood(0.76)},
                                               {0.96, wood(0.63)},
                                               {1, wood(0.92)}}));
    // The track is hollow, so its far side catches the light.
    canvas.fill(disc(0.88 * r), daylight(-0.88 * r, 0.13));
    paintDeflectors(canvas, finish.metal, r);
    canvas.stroke(disc(0.993 * r), polished(finish.metal, r), 0.014 * r);
    canvas.stroke(disc(0.882 * r), polished(finish.metal, -r), 0.009 * r);
    // Slightly wider than the rotor that is drawn over it, so a dark gap of 0.01 of the radius
    // stays visible round the rotor.
    canvas.fill(disc((kRotorRadius + 0.01) * r), rgb(0x0A0503));
}

void paintPockets(Canvas& canvas, const Layout& layout, const Metal& metal, double r) {
    const double half = layout.pocketDegrees() / 2;
    // Pockets wider than 20 degrees get the larger digits. At about 9.7 degrees, as with 37 equal
    // pockets, half is under 5 and the smaller size is used.
    const Font font{.size = (half > 10 ? 0.115 : 0.074) * r};
    for (int number : layout.pockets) {
        const Color color = pocketColor(layout.colourOf(number));
        canvas.save();
        // Turns the pocket to the top, so its sectors run from -half to half and its number is
        // written upright at a fixed place.
        canvas.rotate(layout.angleOf(number));
        canvas.fill(Path::sector({}, kFretRing * r, kRotorRadius * r, -half, half), color);
        // The gradient is measured from the wheel's centre, so the inner edge of this band is at
        // 0.44 / 0.57, about 0.77, where the first stop is.
        canvas.fill(Path::sector({}, kConeRadius * r, kFretRing * r, -half, half),
                    Paint::radial({}, kFretRing * r,
                                  {{0.77, color.darker(0.6)}, {0.88, color.darker(0.15)}, {1, color.darker(0.65)}}));
        canvas.text(pocketText(number), {0, -kNumberRing * r}, font, rgb(0xFFFBF0));
        if (layout.barsSixAndNine && theme::readsOtherUpsideDown(number))
            theme::paintUprightBar(canvas, {0, -kNumberRing * r}, font.size, rgb(0xFFFBF0));
        canvas.restore();
    }
    // A second pass, because a pocket painted later would cover half of a line on the shared edge.
    // One edge for each pocket is enough: its other edge belongs to the neighbour.
    for (int number : layout.pockets) {
        const double edge = layout.angleOf(number) + half;
        canvas.stroke(Path::line(polar(kFretRing * r, edge), polar(kRotorRadius * r, edge)), metal.plain, 0.004 * r);
        canvas.stroke(Path::line(polar(kConeRadius * r, edge), polar(kFretRing * r, edge)), metal.plain, 0.009 * r);
    }
    for (double rim : {kRotorRadius - 0.005, kFretRing}) canvas.stroke(disc(rim * r), metal.plain, 0.009 * r);
}

void paintCone(Canvas& canvas, const WheelFinish& finish, double r) {
    const Metal& metal = finish.metal;
    const double cone = kConeRadius * r;
    canvas.fill(
        disc(cone),
        Paint::radial({}, cone,
                      {{0, finish.cone.mixed(metal.plain, 0.5)}, {0.6, finish.cone}, {1, finish.cone.darker(0.5)}}));
    for (int i = 0; i < 8; ++i) {
        if (i % 2 == 0) canvas.fill(Path::sector({}, 0, cone, 45 * i, 45 * i + 45), kBlack.withAlpha(0.1));
        canvas.stroke(Path::line({}, polar(cone, 45 * i)), metal.plain.withAlpha(0.35), 0.004 * r);
    }
    // Drawn over the inner ends of the frets, which start at this same radius.
    canvas.stroke(disc(cone), metal.plain, 0.014 * r);
}

void paintKnob(Canvas& canvas, const Metal& metal, Vec2 at, double radius) {
    canvas.fill(Path::circle(at, radius),
                Paint::radial(at, radius, {{0, metal.pale.lighter(0.6)}, {0.5, metal.plain}, {1, metal.dark}}));
}

void paintTurret(Canvas& canvas, const Metal& metal, double r) {
    canvas.shadow(disc(0.14 * r), 0.04 * r, kBlack.withAlpha(0.55));
    canvas.fill(disc(0.135 * r),
                Paint::radial({}, 0.135 * r, {{0.5, metal.dark}, {0.85, metal.plain}, {1, metal.dark}}));
    const Path arm = Path::polygon({{-0.02 * r, 0}, {-0.01 * r, -0.3 * r}, {0.01 * r, -0.3 * r}, {0.02 * r, 0}});
    for (int i = 0; i < 4; ++i) {
        // The turns add up without a save: four quarters bring the canvas back to where it began.
        canvas.rotate(90);
        canvas.stroke(Path(arm).add(Path::circle({0, -0.3 * r}, 0.034 * r)), kBlack.withAlpha(0.22), 0.02 * r);
        canvas.fill(
            arm, Paint::linear({-0.02 * r, 0}, {0.02 * r, 0}, {{0, metal.dark}, {0.5, metal.pale}, {1, metal.dark}}));
        paintKnob(canvas, metal, {0, -0.3 * r}, 0.036 * r);
    }
    // Comes last to cover the place where the four arms meet.
    paintKnob(canvas, metal, {}, 0.078 * r);
}

void paintBall(Canvas& canvas, Vec2 at, double radius) {
    // The shadow falls to the lower right and the bright spot below is moved to the upper left,
    // which agrees with the light on the metal.
    canvas.shadow(Path::circle(at, radius), radius * 0.5, kBlack.withAlpha(0.7), {radius * 0.2, radius * 0.35});
    canvas.fill(Path::circle(at, radius),
                Paint::radial(at, radius, {{0, kWhite}, {0.6, rgb(0xF1EDE2)}, {1, rgb(0x9C988E)}},
                              {-radius * 0.35, -radius * 0.4}));
}

}  // namespace

Color pocketColor(PocketColour colour) {
    if (colour == PocketColour::Green) return theme::kGreen;
    // Whatever is neither green nor red comes out charcoal.
    return colour == PocketColour::Red ? theme::kRed : theme::kCharcoal;
}

Sprite bowlSprite(const WheelFinish& finish, double radius) {
    // The margin has room for the bowl's shadow, whose blur of 0.07 and downward shift of 0.03 add
    // up to 0.1 of the radius.
    return centred(
        radius, [=](Canvas& canvas) { paintBowl(canvas, finish, radius); }, 0.11 * radius);
}

Sprite rotorSprite(const Layout& layout, const WheelFinish& finish, double radius) {
    // The square is only as large as the rotor, while the painters still get the whole wheel's
    // radius. The layout is held by reference, so it must outlive any painting of the sprite.
    return centred(kRotorRadius * radius, [&layout, finish, radius](Canvas& canvas) {
        paintPockets(canvas, layout, finish.metal, radius);
        paintCone(canvas, finish, radius);
    });
}

Sprite rotorBlurSprite(const Metal& metal, double radius) {
    const double outer = (kRotorRadius - 0.01) * radius;
    return centred(kRotorRadius * radius, [=](Canvas& canvas) {
        // Starts at the outer edge of the cone's metal rim: that line is 0.014 wide and centred on
        // the cone's radius, so half of it, 0.007, lies outside. The cone and its rim stay sharp
        // while the numbers are covered.
        canvas.fill(ring((kConeRadius + 0.007) * radius, outer), Paint::radial({}, outer,
                                                                               {{0.63, rgb(0x42251A)},
                                                                                {0.71, rgb(0x6B3328)},
                                                                                {0.79, rgb(0x42251A)},
                                                                                {0.8, metal.plain},
                                                                                {0.815, rgb(0x6E2226)},
                                                                                {0.86, rgb(0x6E2226)},
                                                                                {0.91, rgb(0xA5706F)},
                                                                                {0.96, rgb(0x6E2226)}}));
    });
}

Sprite rotorSheenSprite(double radius) {
    const double rotor = kRotorRadius * radius;
    // Kept apart from the rotor's sprite because the light has to stand still while the rotor
    // turns beneath it.
    return centred(rotor, [=](Canvas& canvas) { canvas.fill(disc(rotor), daylight(rotor, 0.15)); });
}

Sprite turretSprite(const Metal& metal, double radius) {
    // The knobs reach 0.3 + 0.036 of the radius and their dark outline 0.344, so the turret's
    // square must be at least that large to hold them.
    return centred(kTurretRadius * radius, [=](Canvas& canvas) { paintTurret(canvas, metal, radius); });
}

Sprite diamondSprite(Vec2 size) {
    return makeSprite(size, [=](Canvas& canvas) {
        const double girdle = 0.32 * size.y;
        const Vec2 tip{size.x / 2, size.y};
        const std::uint32_t shades[] = {0xBDEBFF, 0xF2FCFF, 0x7CC8F2, 0x3E8FCB};
        for (int i = 0; i < 4; ++i) {
            const Vec2 left{size.x * i / 4, girdle};
            const Vec2 right{size.x * (i + 1) / 4, girdle};
            canvas.fill(Path::polygon({left, right, tip}), rgb(shades[i]));
            // The top edge runs from 0.2 to 0.8 of the width in steps of 0.15, so each upper facet
            // ends where the next begins. Taking the next shade along keeps it different from the
            // facet below it.
            canvas.fill(Path::polygon({left, right, {size.x * (0.35 + 0.15 * i), 0}, {size.x * (0.2 + 0.15 * i), 0}}),
                        rgb(shades[(i + 1) % 4]).lighter(0.3));
        }
    });
}

Sprite ballSprite(double radius) {
    return centred(
        radius, [=](Canvas& canvas) { paintBall(canvas, {}, radius); }, radius);
}

Sprite ballTrailSprite(double radius) {
    constexpr double kDegrees = 26;
    const double track = kRimTrack * radius;
    const double half = 0.8 * kBallRadius * radius;
    // The hub lies one track radius below the origin, which puts the head of the trail at the
    // sprite's centre. Centred on the ball and turned by its angle, the arc then follows the rim.
    const Vec2 hub{0, track};
    const Vec2 end = hub + polar(track, kDegrees);
    return centred(end.x + half, [=](Canvas& canvas) {
        // Runs clockwise from the head, which is behind a ball whose angle is falling.
        canvas.fill(Path::sector(hub, track - half, track + half, 0, kDegrees),
                    Paint::linear(
                        {}, end, {{0, kWhite.withAlpha(0.6)}, {0.4, kWhite.withAlpha(0.2)}, {1, kWhite.withAlpha(0)}}));
    });
}

Sprite flatWheelSprite(const Layout& layout, double radius) {
    // Here the given radius is that of the rotor, so the whole wheel's is worked back from it and
    // the pockets fill the sprite to its edge.
    const double r = radius / kRotorRadius;
    return centred(radius, [&layout, r](Canvas& canvas) {
        paintPockets(canvas, layout, kBrass, r);
        canvas.fill(disc(kConeRadius * r),
                    Paint::radial({}, kConeRadius * r, {{0, rgb(0x27406B)}, {1, rgb(0x0D172B)}}));
        for (int i = 0; i < 8; ++i) {
            const double length = (i % 2 == 0 ? 0.38 : 0.26) * r;
            const Vec2 tip = polar(length, 45 * i);
            // Each point of the star is two triangles that share its axis, one plain and one dark,
            // so it looks folded. Neighbouring points meet halfway between them, at 22.5 degrees.
            canvas.fill(Path::polygon({{}, tip, polar(0.08 * r, 45 * i + 22.5)}), kBrass.plain);
            canvas.fill(Path::polygon({{}, tip, polar(0.08 * r, 45 * i - 22.5)}), kBrass.dark);
        }
        canvas.stroke(disc(kConeRadius * r), kBrass.plain, 0.012 * r);
    });
}

Sprite flatBowlSprite(double radius) {
    return centred(radius, [=](Canvas& canvas) {
        canvas.fill(disc(radius),
                    Paint::radial({}, radius, {{0.8, rgb(0x070C16)}, {0.92, rgb(0x27406B)}, {1, rgb(0x0D172B)}}));
        canvas.stroke(disc(0.985 * radius), polished(kBrass, radius), 0.03 * radius);
    });
}

Node& addCentred(Node& parent, std::string name, const Sprite& sprite) {
    // The node takes the sprite's own size, so layers of different sizes still share the parent's
    // centre.
    return addImage(parent, std::move(name), Rect::around(parent.bounds().center(), sprite->size), sprite).node();
}

void paintWheel(Canvas& canvas, const Layout& layout, const WheelFinish& finish, double radius) {
    paintBowl(canvas, finish, radius);
    paintPockets(canvas, layout, finish.metal, radius);
    paintCone(canvas, finish, radius);
    canvas.fill(disc(kRotorRadius * radius), daylight(kRotorRadius * radius, 0.15));
    // The ball lies four pockets clockwise from the top, drawn a fifth larger than its usual size.
    paintBall(canvas, polar(kPocketRing * radius, 4 * layout.pocketDegrees()), kBallRadius * radius * 1.2);
    canvas.save();
    canvas.rotate(25);
    paintTurret(canvas, finish.metal, radius);
    canvas.restore();
}

void paintSpinningWheel(Canvas& canvas, const Layout& layout, const WheelFinish& finish, double radius,
                        double rotorDegrees, double ballDegrees) {
    paintBowl(canvas, finish, radius);
    canvas.save();
    canvas.rotate(rotorDegrees);
    paintPockets(canvas, layout, finish.metal, radius);
    paintCone(canvas, finish, radius);
    // Only the pockets and cone turn. The light that follows belongs to the room, and the ball has
    // its own angle.
    canvas.restore();
    const double outer = (kRotorRadius - 0.01) * radius;
    // Translucent, unlike the blur sprite, so the numbers still show through.
    canvas.fill(ring((kConeRadius + 0.007) * radius, outer),
                Paint::radial({}, outer,
                              {{0.63, rgb(0x42251A, 0.3)}, {0.8, rgb(0x42251A, 0.15)}, {0.96, rgb(0x6E2226, 0.25)}}));
    canvas.fill(disc(kRotorRadius * radius), daylight(kRotorRadius * radius, 0.2));
    const double track = kRimTrack * radius;
    const double half = 0.9 * kBallRadius * radius;
    // The tail covers the 70 degrees before the ball's angle, so in this picture the ball seems to
    // run clockwise.
    canvas.fill(Path::sector({}, track - half, track + half, ballDegrees - 70, ballDegrees),
                Paint::linear(polar(track, ballDegrees - 70), polar(track, ballDegrees),
                              {{0, kWhite.withAlpha(0)}, {1, kWhite.withAlpha(0.6)}}));
    paintBall(canvas, polar(track, ballDegrees), kBallRadius * radius * 1.3);
    canvas.save();
    canvas.rotate(rotorDegrees + 25);
    paintTurret(canvas, finish.metal, radius);
    canvas.restore();
}

}  // namespace casino::roulette
