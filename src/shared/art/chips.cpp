/*
 * Paints casino chips and keeps the finished sprites. An amount is matched to a denomination,
 * which gives the colour; the painter then builds the chip from its shadow up to its text. Sprites
 * pass through one cache, keyed by value and text, so lettered and blank chips of the same value
 * stay apart.
 */
#include "shared/art/chips.h"

#include "platform/core/numbers.h"
#include "platform/graphics/sprite_cache.h"
#include "shared/art/theme.h"

namespace casino {
namespace {

struct Denomination {
    double value;
    Color color;
};

// Must stay in ascending order, because the search keeps the last value that fits.
constexpr Denomination kDenominations[] = {
    {1, rgb(0x9A6B48)},   {2, rgb(0x7D8796)},    {5, rgb(0xD23743)},    {10, rgb(0x2A6FD0)},
    {20, rgb(0x2E9A55)},  {50, rgb(0xE07F24)},   {100, rgb(0x2B2E35)},  {200, rgb(0xCB4A8E)},
    {500, rgb(0x8549BF)}, {1000, rgb(0xB8941F)}, {3000, rgb(0x1A9399)}, {5000, rgb(0x8E2433)},
};

// For 700 the last value that fits is 500. An amount below 1 fits none and keeps the first entry.
const Denomination& denominationOf(double amount) {
    const Denomination* found = kDenominations;
    for (const Denomination& denomination : kDenominations) {
        if (denomination.value <= amount) found = &denomination;
    }
    return *found;
}

Sprite cachedChip(double value, const std::string& text) {
    constexpr double kRadius = 24;
    static SpriteCache<std::pair<double, std::string>> sprites;
    return sprites.get({value, text}, [&] {
        const auto paint = [=](Canvas& canvas) {
            paintChip(canvas, {kRadius, kRadius}, kRadius, chipColor(value), text);
            if (!text.empty()) return;
            // A wider and darker middle, on which four digits can still be read.
            const Path middle = Path::circle({kRadius, kRadius}, kRadius * 0.8);
            canvas.fill(middle, chipColor(value).darker(0.42));
            canvas.stroke(middle, chipColor(value).lighter(0.35), 1);
        };
        // The margin is 4.8, just enough for the shadow: blur 24 * 0.12 = 2.88 plus drop 24 * 0.08
        // = 1.92. Change them together.
        return makeSprite({2 * kRadius, 2 * kRadius}, paint, kRadius / 5);
    });
}

}  // namespace

Color chipColor(double amount) {
    return denominationOf(amount).color;
}

std::string chipText(double value) {
    return value >= 1000 ? formatPlain(value / 1000) + "K" : formatPlain(value);
}

void paintChip(Canvas& canvas, Vec2 center, double radius, Color color, std::string_view text) {
    const Path disc = Path::circle(center, radius);
    const Rect box = Rect::around(center, {2 * radius, 2 * radius});
    canvas.shadow(disc, radius * 0.12, kBlack.withAlpha(0.55), {0, radius * 0.08});
    canvas.fill(disc, color);
    // Six edge marks, each 22 degrees wide, centred at 30, 90 and so on to 330.
    for (int angle = 30; angle < 360; angle += 60) {
        canvas.fill(Path::sector(center, radius * 0.79, radius, angle - 11, angle + 11), theme::kIvory);
    }
    canvas.fill(disc, Paint::linear(box.origin(), {box.x, box.bottom()},
                                    {{0, kWhite.withAlpha(0.2)},
                                     {0.45, kWhite.withAlpha(0)},
                                     {0.5, kTransparent},
                                     {1, kBlack.withAlpha(0.24)}}));
    // Painted after the shading, so the middle stays flat under the text.
    canvas.fill(Path::circle(center, radius * 0.69), color.darker(0.12));
    canvas.stroke(Path::circle(center, radius * 0.69), theme::kIvory.withAlpha(0.75), radius * 0.045);
    theme::paintFittedText(canvas, text, center, radius * 1.18, {radius * 0.72}, theme::kIvory);
}

Sprite chipSprite(double value) {
    return cachedChip(value, chipText(value));
}

Sprite blankChipSprite(double amount) {
    // Keyed by the denomination, not the amount, so 500 and 700 share one sprite.
    return cachedChip(denominationOf(amount).value, "");
}

}  // namespace casino
