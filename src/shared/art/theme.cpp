/*
 * Paints the surfaces and lines of text that screens share, from the theme's constants and without
 * any state. The panel and the card inset their outline by half the width of its stroke, so that
 * the edge stays within the area given.
 */
#include "shared/art/theme.h"

#include <algorithm>

namespace casino::theme {

Paint goldPaint(const Rect& area) {
    return Paint::linear(area.origin(), {area.x, area.bottom()}, {{0, kGoldLight}, {0.45, kGold}, {1, kGoldDark}});
}

void paintFelt(Canvas& canvas, const Rect& area, Color felt) {
    // On a table of 800 by 512 the radius is about 522 and the farthest corner about 489 away, so
    // the darkest stop falls just outside.
    canvas.fill(Path::rect(area), Paint::radial({area.center().x, area.y + area.h * 0.45}, area.size().length() * 0.55,
                                                {{0, felt}, {0.55, felt.darker(0.3)}, {1, felt.darker(0.66)}}));
}

bool readsOtherUpsideDown(int number) {
    return number == 6 || number == 9;
}

void paintUprightBar(Canvas& canvas, Vec2 centre, double size, Color color) {
    const double half = size * 0.32;
    const double y = centre.y + size * 0.62;
    canvas.stroke(Path::line({centre.x - half, y}, {centre.x + half, y}), color, std::max(1.5, size * 0.08));
}

void paintPanel(Canvas& canvas, const Rect& area) {
    const Path outline = Path::roundRect(area.inset(0.5), 12);
    canvas.fill(outline, kInk.withAlpha(0.58));
    canvas.stroke(outline, kGold.withAlpha(0.35), 1);
}

void paintCard(Canvas& canvas, const Rect& area, double radius) {
    const Path outline = Path::roundRect(area.inset(0.75), radius);
    // A blur of 16 moved down by 6 makes 22, which is less than the margin of 24.
    canvas.shadow(outline, kCardShadow - 8, kBlack.withAlpha(0.6), {0, 6});
    canvas.fill(outline, Paint::vertical(area, kSlate, kInk.mixed(kSlate, 0.2)));
    canvas.stroke(outline, kGold.withAlpha(0.7), 1.5);
}

void paintFittedText(Canvas& canvas, std::string_view text, Vec2 center, double maxWidth, Font font,
                     const Paint& paint) {
    const double width = canvas.textWidth(text, font);
    // Text 300 wide at size 20 goes to size 16 to fit 240. An empty text has no width and skips
    // the division.
    if (width > maxWidth) font.size *= maxWidth / width;
    canvas.text(text, center, font, paint);
}

}  // namespace casino::theme
