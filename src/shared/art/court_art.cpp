/*
 * Draws the jack, queen, king and joker from vector paths, as whole cards or as a bust or cap
 * alone. The figures share one coordinate system, centred on x = 0 with y growing downwards, and
 * are built from back to front: robe, hair, face, then headgear, with the suit badge last on a
 * court figure. The order of calls therefore decides what hides what. The public functions only
 * set the scale and position and pick the figure, so a change to a shared part such as the face
 * shows in each figure that uses it.
 */
#include "shared/art/court_art.h"

#include <functional>

namespace casino {
namespace {

// A figure is a bust from x -50 to 50 and y 0 to 130, with the face around 0,56.
constexpr double kFigureHeight = 134;  // with the robe's hem

constexpr Color kLine = rgb(0x2A1C14);
constexpr Color kSkin = rgb(0xF8D9B8);
constexpr Color kGoldLight = rgb(0xFBE49A);
constexpr Color kGoldDark = rgb(0xCF9627);
constexpr Color kLinen = rgb(0xFFFCF3);
constexpr Color kRuby = rgb(0xC41E2F);
constexpr Color kJokerPurple = rgb(0x7637B8);
constexpr Color kJokerGreen = rgb(0x1B9A62);

Color robeOf(Suit suit) {
    switch (suit) {
        case Suit::Club: return rgb(0x1B7A4E);
        case Suit::Spade: return rgb(0x24509F);
        case Suit::Heart: return rgb(0xC0223A);
        case Suit::Diamond: return rgb(0xDB6F1C);
    }
    // Reached only by a value outside the enum.
    return kLine;
}

// The gradient runs in figure coordinates, not relative to the shape, so callers pass the top and
// bottom y of what they gild.
Paint gilt(double top, double bottom) {
    return Paint::linear({0, top}, {0, bottom}, {{0, kGoldLight}, {1, kGoldDark}});
}

void outlined(Canvas& canvas, const Path& path, const Paint& paint) {
    canvas.fill(path, paint);
    // Many of the paths are left open. The fill closes them by itself but a stroke does not, so a
    // closed copy is stroked to avoid a gap in the outline.
    canvas.stroke(Path(path).close(), kLine, 1.3);
}

/// Paints the right half, then the same mirrored.
void bothSides(Canvas& canvas, const std::function<void()>& paintHalf) {
    paintHalf();
    canvas.save();
    // Mirrors about x = 0, the figure's axis. The save and restore around it keep later parts from
    // being painted mirrored.
    canvas.transform(Transform::scaling({-1, 1}));
    paintHalf();
    canvas.restore();
}

void paintRobe(Canvas& canvas, Color robe) {
    const Path shoulders =
        Path().moveTo({-54, 134}).curveTo({-54, 96}, {-34, 88}, {0, 82}).curveTo({34, 88}, {54, 96}, {54, 134});
    outlined(canvas, shoulders, Paint::linear({0, 84}, {0, 134}, {{0, robe.lighter(0.15)}, {1, robe.darker(0.35)}}));
    bothSides(canvas, [&] {
        canvas.stroke(Path().moveTo({34, 94}).curveTo({28, 106}, {28, 120}, {30, 134}), gilt(94, 134), 3.5);
        // The lower button sits further out, following the robe: x is 40 at y 110, and 42.2 at y
        // 121.
        for (const double y : {110, 121}) canvas.fill(Path::circle({40 + (y - 110) / 5, y}, 2), kGoldLight);
    });
}

void paintBadge(Canvas& canvas, Suit suit) {
    // The circle spans y 100.5 to 127.5, hence the gilding from 100 to 128. The smaller linen disc
    // leaves a gold ring 2.5 wide.
    outlined(canvas, Path::circle({0, 114}, 13.5), gilt(100, 128));
    canvas.fill(Path::circle({0, 114}, 11), kLinen);
    paintSuit(canvas, suit, {0, 114}, 15, suitInk(suit));
}

void paintFace(Canvas& canvas) {
    // The neck comes first, so that the chin, which reaches y 79, covers its top.
    outlined(canvas, Path::roundRect({-8, 68, 16, 22}, 7), kSkin.darker(0.1));
    const Path face = Path()
                          .moveTo({-19, 50})
                          .curveTo({-20, 26}, {20, 26}, {19, 50})
                          .curveTo({19, 68}, {10, 79}, {0, 79})
                          .curveTo({-10, 79}, {-19, 68}, {-19, 50});
    outlined(canvas, face, kSkin);
    // Coordinates are for the right eye and cheek; the left ones are the mirror image. Anything
    // off-centre that should appear once must stay outside this call.
    bothSides(canvas, [&] {
        canvas.fill(Path::circle({11.5, 62}, 4), kRuby.withAlpha(0.16));
        canvas.fill(Path()
                        .moveTo({3.5, 53.5})
                        .curveTo({6, 49.5}, {11, 49.5}, {13.5, 53})
                        .curveTo({11, 56}, {6, 56}, {3.5, 53.5}),
                    kWhite);
        canvas.fill(Path::circle({8.3, 53}, 2.2), kLine);
        canvas.stroke(Path().moveTo({3.5, 53.5}).curveTo({6, 49.5}, {11, 49.5}, {13.5, 53}), kLine, 1.1);
        canvas.stroke(Path().moveTo({4, 47.5}).curveTo({7, 45.3}, {11, 45.3}, {14, 47.5}), kLine, 1.3);
    });
    canvas.stroke(Path().moveTo({-2.8, 62}).curveTo({-1, 64}, {1, 64}, {2.8, 62}), kLine, 1.1);
}

void paintLips(Canvas& canvas, Color color) {
    canvas.fill(Path()
                    .moveTo({-6, 68.5})
                    .curveTo({-3, 66}, {-1, 67}, {0, 67.5})
                    .curveTo({1, 67}, {3, 66}, {6, 68.5})
                    .curveTo({3, 73}, {-3, 73}, {-6, 68.5}),
                color);
}

/// Hair behind the head, falling to `length` and `flare` wide there.
void paintHair(Canvas& canvas, Color color, double length, double flare) {
    // `length` is a y coordinate in the figure, not a distance from the crown. The queen's 98
    // brings the locks to about her neckline, the jack's 76 ends them near the chin. Must be
    // painted before the face, which would otherwise be covered.
    const Path hair = Path()
                          .moveTo({-21, 36})
                          .curveTo({-30, 50}, {-22, length - 22}, {-flare, length - 8})
                          .curveTo({-flare, length + 4}, {-14, length + 2}, {0, length - 8})
                          .curveTo({14, length + 2}, {flare, length + 4}, {flare, length - 8})
                          .curveTo({22, length - 22}, {30, 50}, {21, 36})
                          .curveTo({12, 22}, {-12, 22}, {-21, 36});
    outlined(canvas, hair, Paint::linear({0, 30}, {0, length}, {{0, color.lighter(0.12)}, {1, color.darker(0.18)}}));
    bothSides(canvas, [&] {
        canvas.stroke(Path().moveTo({22, 50}).curveTo({22, 62}, {18, length - 18}, {flare - 6, length - 6}),
                      color.darker(0.4), 1);
    });
}

void paintKing(Canvas& canvas, Color robe) {
    const Color grey = rgb(0xE4E1DA);
    paintRobe(canvas, robe);
    bothSides(canvas, [&] {
        // Each half is closed along x = 0, which leaves a seam down the middle. The beard and the
        // suit badge, painted later, hide nearly all of it.
        outlined(canvas, Path().moveTo({0, 82}).lineTo({26, 82}).curveTo({48, 88}, {40, 106}, {0, 106}), kLinen);
        // The diamonds are a pattern on the collar, whatever the king's suit.
        for (const Vec2 spot : {Vec2{31, 91}, Vec2{22, 98}}) paintSuit(canvas, Suit::Diamond, spot, 6, kLine);
    });
    paintHair(canvas, grey, 80, 30);
    paintFace(canvas);
    // The upper edge dips to about y 68 in the middle, below the eyes and nose. The mouth starts
    // at 70.5 and so must be painted after the beard.
    outlined(canvas,
             Path()
                 .moveTo({-19, 57})
                 .curveTo({-23, 80}, {-9, 92}, {0, 98})
                 .curveTo({9, 92}, {23, 80}, {19, 57})
                 .curveTo({14, 72}, {-14, 72}, {-19, 57}),
             grey);
    canvas.fill(Path::roundRect({-4.5, 70.5, 9, 3.5}, 1.7), kRuby.darker(0.2));
    bothSides(canvas, [&] {
        outlined(canvas,
                 Path().moveTo({0, 65}).curveTo({7, 62}, {10, 70}, {17, 66}).curveTo({15, 75}, {4, 73}, {0, 68}),
                 kLinen);
        canvas.stroke(Path().moveTo({7, 78}).curveTo({7, 83}, {5, 87}, {3, 90}), grey.darker(0.35), 1);
    });
    // The lining rises to y 14.5 and is painted before the crown, so it shows only between the
    // points.
    canvas.fill(Path().moveTo({-22, 34}).curveTo({-24, 8}, {24, 8}, {22, 34}), robe);
    outlined(canvas,
             Path::polygon({{-22, 38},
                            {-30, 13},
                            {-19, 25},
                            {-15, 9},
                            {-7, 23},
                            {0, 5},
                            {7, 23},
                            {15, 9},
                            {19, 25},
                            {30, 13},
                            {22, 38}}),
             gilt(5, 38));
    // The band covers the crown's lower edge at y 38.
    outlined(canvas, Path::roundRect({-24, 33, 48, 8}, 3), gilt(31, 43));
    // Each pearl is centred one unit above a point of the crown polygon; move the two together.
    for (const Vec2 tip : {Vec2{-30, 12}, Vec2{-15, 8}, Vec2{0, 4}, Vec2{15, 8}, Vec2{30, 12}}) {
        outlined(canvas, Path::circle(tip, 2.8), kLinen);
    }
    for (const double x : {-14, 0, 14}) canvas.fill(Path::circle({x, 37}, 2.4), robe);
}

void paintQueen(Canvas& canvas, Color robe, Color hair) {
    paintRobe(canvas, robe);
    paintHair(canvas, hair, 98, 35);
    outlined(canvas,
             Path().moveTo({-19, 87}).lineTo({0, 80}).lineTo({19, 87}).curveTo({16, 106}, {-16, 106}, {-19, 87}),
             kSkin);
    paintFace(canvas);
    paintLips(canvas, kRuby);
    for (int pearl = -3; pearl <= 3; ++pearl) {
        // Angles run clockwise from straight up, so 180 is down. The seven pearls hang from 120 to
        // 240 degrees, the middle one at y 95, clear of the badge that starts at about 100.
        const Vec2 at = Vec2{0, 82} + polar(13, 180 + pearl * 20);
        canvas.fill(Path::circle(at, 2.5), kGoldDark);
        canvas.fill(Path::circle(at, 1.8), kLinen);
    }
    // These locks fall over the forehead, so they follow the face. The seam at x = 0 reads as a
    // parting below the crown.
    bothSides(canvas, [&] {
        outlined(canvas,
                 Path().moveTo({0, 35}).curveTo({6, 44}, {17, 42}, {20, 58}).curveTo({27, 38}, {16, 26}, {0, 28}),
                 hair);
        outlined(canvas, Path::circle({19.5, 66}, 2.6), kGoldLight);
    });
    outlined(canvas,
             Path()
                 .moveTo({-19, 34})
                 .lineTo({-24, 15})
                 .curveTo({-14, 26}, {-6, 24}, {0, 8})
                 .curveTo({6, 24}, {14, 26}, {24, 15})
                 .lineTo({19, 34})
                 .curveTo({8, 30}, {-8, 30}, {-19, 34}),
             gilt(8, 34));
    for (const Vec2 tip : {Vec2{-24, 14}, Vec2{0, 7}, Vec2{24, 14}}) outlined(canvas, Path::circle(tip, 3), kLinen);
    // An ornament in the robe's colour, the same for each suit.
    paintSuit(canvas, Suit::Diamond, {0, 24}, 10, robe);
}

void paintJack(Canvas& canvas, Color robe, Color hair) {
    paintRobe(canvas, robe);
    paintHair(canvas, hair, 76, 28);
    paintFace(canvas);
    paintLips(canvas, kRuby.mixed(kSkin, 0.4));
    bothSides(canvas, [&] { outlined(canvas, Path::polygon({{0, 88}, {10, 80}, {25, 87}, {15, 101}}), kLinen); });
    // The feather is on one side only, so it is not mirrored. It comes before the hat, which hides
    // its lower end.
    outlined(canvas, Path().moveTo({6, 32}).curveTo({4, 10}, {24, 0}, {43, 5}).curveTo({38, 20}, {24, 24}, {6, 32}),
             kLinen);
    canvas.stroke(Path().moveTo({8, 30}).curveTo({14, 16}, {26, 9}, {39, 7}), kGoldDark, 1.2);
    outlined(canvas,
             Path().moveTo({-21, 40}).curveTo({-44, 34}, {-28, 13}, {-2, 16}).curveTo({20, 17}, {32, 28}, {21, 39}),
             Paint::linear({0, 14}, {0, 40}, {{0, robe.lighter(0.2)}, {1, robe.darker(0.25)}}));
    outlined(canvas,
             Path()
                 .moveTo({-22, 36})
                 .curveTo({-8, 32}, {8, 32}, {22, 35})
                 .lineTo({21, 42})
                 .curveTo({8, 39}, {-8, 39}, {-21, 43}),
             gilt(32, 43));
    outlined(canvas, Path::circle({13, 36}, 3.6), robe.lighter(0.3));
}

void paintCap(Canvas& canvas) {
    const Path side = Path().moveTo({0, 40}).curveTo({4, 12}, {38, 4}, {41, 36}).curveTo({32, 24}, {23, 28}, {21, 42});
    outlined(canvas, Path().moveTo({-13, 38}).curveTo({-14, 20}, {-6, 12}, {0, 6}).curveTo({6, 12}, {14, 20}, {13, 38}),
             kRuby);
    outlined(canvas, side, kJokerGreen);
    // A mirrored copy of the path instead of `bothSides`, because the two sides differ in colour.
    // Both overlap the middle peak, and the band then covers their lower ends.
    outlined(canvas, side.transformed(Transform::scaling({-1, 1})), kJokerPurple);
    outlined(canvas, Path::roundRect({-22, 35, 44, 8}, 4), gilt(33, 45));
    for (const Vec2 bell : {Vec2{-41, 39}, Vec2{0, 6}, Vec2{41, 39}}) {
        outlined(canvas, Path::circle(bell, 4.6), gilt(bell.y - 4, bell.y + 5));
    }
}

void paintJoker(Canvas& canvas) {
    paintRobe(canvas, kJokerPurple);
    // Outer points first and the middle one last, so each overlaps its outer neighbour. They fan
    // out 29 degrees apart, from 122 to 238.
    for (const int point : {-2, 2, -1, 1, 0}) {
        const Vec2 neck{0, 76};
        const Vec2 tip = neck + polar(38, 180 + point * 29);
        outlined(canvas,
                 Path::polygon({neck, neck + polar(21, 156 + point * 29), tip, neck + polar(21, 204 + point * 29)}),
                 point % 2 == 0 ? kJokerGreen : kRuby);
        outlined(canvas, Path::circle(tip, 3.6), kGoldLight);
    }
    paintFace(canvas);
    const Path grin =
        Path().moveTo({-10, 65}).curveTo({-4, 68}, {4, 68}, {10, 65}).curveTo({7, 77}, {-7, 77}, {-10, 65}).close();
    canvas.fill(grin, kWhite);
    canvas.stroke(grin, kRuby, 1.7);
    // Covers the small nose line that `paintFace` drew.
    canvas.fill(Path::circle({0, 61}, 3.3), kRuby);
    paintCap(canvas);
}

/// Paints the blank card, then `paintPrint` in units of a hundredth of its width, clipped to it.
void paintCard(Canvas& canvas, const Rect& card, const std::function<void(double height)>& paintPrint) {
    const double unit = card.w / 100;
    // The height in the card's own units: a card of 250 by 350 has a unit of 2.5 and a height of
    // 140.
    const double height = card.h / unit;
    canvas.save();
    canvas.translate(card.origin());
    canvas.scale(unit);
    const Rect face{0, 0, 100, height};
    canvas.fill(Path::roundRect(face, 9), Paint::vertical(face, kLinen, rgb(0xEADFC4)));
    canvas.saveClipped(Path::roundRect(face.inset(4), 6));
    paintPrint(height);
    // Ends the clip before the frame is stroked, since the frame runs along the clip's edge and
    // would lose its outer half. It also undoes whatever transform `paintPrint` left behind.
    canvas.restore();
    canvas.stroke(Path::roundRect(face.inset(4), 6), kGoldDark.withAlpha(0.7), 1);
    canvas.restore();
}

void paintFigure(Canvas& canvas, Court court, Suit suit) {
    const Color robe = robeOf(suit);
    // The king takes no hair colour; his is grey in each suit.
    const Color hair = isRed(suit) ? rgb(0xD99A32) : rgb(0x5E3A22);
    switch (court) {
        case Court::Jack: paintJack(canvas, robe, hair); break;
        case Court::Queen: paintQueen(canvas, robe, hair); break;
        case Court::King: paintKing(canvas, robe); break;
    }
    paintBadge(canvas, suit);
}

/// Stands a figure on the lower edge of a card.
void placeFigure(Canvas& canvas, double x, double cardHeight, double scale) {
    // Puts y 130 of the figure on the frame, 4 above the card's edge. At height 140 and scale 0.84
    // the figure's origin is at y 26.8, and the hem at 134 runs past the frame and is clipped. The
    // transform stays on the canvas for the caller to restore.
    canvas.translate({x, cardHeight - 4 - 130 * scale});
    canvas.scale(scale);
}

}  // namespace

const char* courtLetter(Court court) {
    switch (court) {
        case Court::Jack: return "J";
        case Court::Queen: return "Q";
        case Court::King: return "K";
    }
    return "";
}

void paintCourtCard(Canvas& canvas, const Rect& card, Court court, Suit suit) {
    paintCard(canvas, card, [&](double height) {
        canvas.text(courtLetter(court), {20, 20}, {.size = 28}, suitInk(suit));
        paintSuit(canvas, suit, {80, 20}, 22, suitInk(suit));
        placeFigure(canvas, 50, height, 0.84);
        paintFigure(canvas, court, suit);
    });
}

void paintCourtFigure(Canvas& canvas, Vec2 foot, double height, Court court, Suit suit) {
    canvas.save();
    canvas.translate(foot);
    canvas.scale(height / kFigureHeight);
    // In figure units, as it follows the scaling: it lifts the hem, at y 134, onto `foot`.
    canvas.translate({0, -kFigureHeight});
    paintFigure(canvas, court, suit);
    canvas.restore();
}

void paintJokerCard(Canvas& canvas, const Rect& card) {
    paintCard(canvas, card, [&](double height) {
        canvas.text("JOKER", {50, 18}, {.size = 20}, kJokerPurple);
        placeFigure(canvas, 50, height, 0.84);
        paintJoker(canvas);
    });
}

void paintJokerCap(Canvas& canvas, Vec2 center, double size) {
    canvas.save();
    canvas.translate(center);
    // The cap is about 92 wide: its outer bells are centred at 41 on each side, with a radius of
    // 4.6. It spans roughly y 1 to 44, so moving it up by 23 centres it.
    canvas.scale(size / 92);
    canvas.translate({0, -23});
    paintCap(canvas);
    canvas.restore();
}

}  // namespace casino
