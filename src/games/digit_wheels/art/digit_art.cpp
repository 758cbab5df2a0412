#include "games/digit_wheels/art/digit_art.h"

#include <algorithm>
#include <string>

#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

constexpr int kDigits = 10;
constexpr double kSlotDegrees = 360.0 / kDigits;

}  // namespace

void paintDigitRing(Canvas& canvas, double outerRadius, double innerRadius, Color tone) {
    const double band = outerRadius - innerRadius;
    // The shadow is a band too: the hole is left clear, since the next ring or the hub covers it, and a turning ring
    // costs far less to draw where it is clear. It reaches in past the gap between the rings, which it darkens.
    constexpr double kShadowReach = 8;
    canvas.shadow(Path::sector({}, std::max(0.0, innerRadius - kShadowReach), outerRadius, 0, 360), 5,
                  kBlack.withAlpha(0.55), {0, 2});
    for (int digit = 0; digit < kDigits; ++digit) {
        const double middle = digit * kSlotDegrees;
        const Color color = digit % 2 == 0 ? tone : tone.darker(0.35);
        canvas.fill(Path::sector({}, innerRadius, outerRadius, middle - kSlotDegrees / 2, middle + kSlotDegrees / 2),
                    Paint::radial({}, outerRadius,
                                  {{innerRadius / outerRadius, color.darker(0.3)},
                                   {(innerRadius + band * 0.6) / outerRadius, color},
                                   {1, color.lighter(0.12)}}));
        canvas.save();
        canvas.rotate(middle);
        const double size = std::min(band * 0.62, 40.0);
        const Vec2 place{0, -(innerRadius + band / 2)};
        canvas.text(std::to_string(digit), place, {.size = size, .weight = Weight::Bold}, theme::kIvory);
        // Upside down, a 6 and a 9 would pass for each other: a bar under each tells which way is up.
        if (digit == 6 || digit == 9) {
            const double bar = size * 0.32;
            const Vec2 from{place.x - bar, place.y + size * 0.62};
            canvas.stroke(Path::line(from, {place.x + bar, from.y}), theme::kIvory, std::max(1.5, size * 0.08));
        }
        canvas.restore();
    }
    for (int digit = 0; digit < kDigits; ++digit) {
        const double edge = (digit + 0.5) * kSlotDegrees;
        canvas.stroke(Path::line(polar(innerRadius, edge), polar(outerRadius, edge)), theme::kGold.withAlpha(0.8), 1.4);
    }
    canvas.stroke(Path::circle({}, outerRadius - 0.8), theme::kGold, 1.6);
    canvas.stroke(Path::circle({}, innerRadius + 0.8), theme::kGoldDark, 1.6);
}

void paintCellPlate(Canvas& canvas, const Rect& cell, Color plate, HeaderArrow arrow) {
    const Rect face = cell.inset(1.5);
    const Path outline = Path::roundRect(face, 3);
    canvas.fill(outline, Paint::vertical(face, plate.lighter(0.1), plate.darker(0.2)));
    canvas.stroke(outline, theme::kGold.withAlpha(0.45), 1);
    if (arrow == HeaderArrow::None) return;
    // A small wedge in the corner that the header looks from: right of a row, under a column.
    const double s = std::min(face.w, face.h) * 0.16;
    if (arrow == HeaderArrow::Row) {
        const Vec2 tip{face.right() - 3, face.center().y};
        canvas.fill(Path::polygon({tip, {tip.x - s, tip.y - s}, {tip.x - s, tip.y + s}}), theme::kGold);
    } else {
        const Vec2 tip{face.center().x, face.bottom() - 3};
        canvas.fill(Path::polygon({tip, {tip.x - s, tip.y - s}, {tip.x + s, tip.y - s}}), theme::kGold);
    }
}

void paintMultiplier(Canvas& canvas, const Rect& area, std::string_view name) {
    const double radius = std::min(area.w, area.h) / 2;
    const Vec2 center = area.center();
    // Each multiplier has its own colour, so that the flicker reads as a change.
    const Color color = name == "3X" ? rgb(0xC0392B) : name == "2X" ? rgb(0x1F8A4C) : rgb(0x2B3E63);
    const Path disc = Path::circle(center, radius - 1);
    canvas.fill(disc, Paint::radial(center, radius, {{0, color.lighter(0.35)}, {0.7, color}, {1, color.darker(0.4)}},
                                    {0, -radius * 0.35}));
    canvas.stroke(disc, theme::kGold, 2.2);
    theme::paintFittedText(canvas, name, center, radius * 1.5, {.size = radius * 0.9, .weight = Weight::Bold},
                           theme::kIvory);
}

void paintCoin(Canvas& canvas, double radius) {
    const Path coin = Path::circle({}, radius);
    canvas.shadow(coin, 3, kBlack.withAlpha(0.5), {0, 1.5});
    canvas.fill(coin, theme::goldPaint(Rect::around({}, {2 * radius, 2 * radius})));
    canvas.stroke(Path::circle({}, radius * 0.72), theme::kGoldDark, 1.4);
    canvas.text("$", {0, 0}, {.size = radius * 1.05, .weight = Weight::Bold}, theme::kGoldDark);
}

}  // namespace casino::digit_wheels
