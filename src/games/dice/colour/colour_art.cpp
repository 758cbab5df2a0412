/*
 * Paints the colour table's sprites: the bet spots, the light over a spot, the tray's print and
 * the result banner. Each function hands `makeSprite` a painter that holds its own copies of size,
 * colours and text, so nothing of the caller's is referred to later. Within a painter the order of
 * calls is the order of layers, from shadow and fill up to lines and text.
 */
#include "games/dice/colour/colour_art.h"

#include <fmt/core.h>

#include "games/dice/colour/colour_faces.h"
#include "games/dice/colour/practice_returns.h"
#include "platform/core/text.h"
#include "shared/art/theme.h"

namespace casino::dice::colour {
namespace {

/// Ink on the light colours, ivory on the dark ones.
Color textOn(Color color) {
    // The weights add up to 1, so channels from 0 to 1 give a lightness in the same range: pure
    // yellow comes to 0.89 and takes charcoal, pure red to 0.3 and takes ivory.
    const double light = 0.3 * color.r + 0.59 * color.g + 0.11 * color.b;
    return light > 0.55 ? theme::kCharcoal : theme::kIvory;
}

/// The colour as cloth: a little darker at the foot, so that white and yellow do not glare.
Paint clothOf(const Rect& area, Color color) {
    return Paint::vertical(area, color.mixed(theme::kIvory, 0.08), color.darker(0.28));
}

}  // namespace

Sprite colourSpotSprite(Vec2 size, int face) {
    // Faces count from 1. A face of 0 wraps to a huge index, so `at` throws for it as it does for
    // one past the table.
    const DieFace& shown = kFaces.at(static_cast<std::size_t>(face - 1));
    return makeSprite(
        size,
        [size, color = shown.cloth, name = toUpper(std::string(shown.name))](Canvas& canvas) {
            const Rect area = Rect::ofSize(size).inset(2);
            const Path body = Path::roundRect(area, 14);
            canvas.shadow(body, 8, kBlack.withAlpha(0.5), {0, 3});
            canvas.fill(body, clothOf(area, color));
            canvas.stroke(Path::roundRect(area.inset(5), 10), theme::goldPaint(area), 1.6);
            const Color ink = textOn(color);
            theme::paintFittedText(canvas, name, {size.x / 2, 22}, size.x - 28, Font{17}, ink);
            // Fixed wording, not worked out from the returns: a change of the payouts has to be
            // made here too.
            const std::string note = std::string("PAYS 1, 2 OR 3 TO 1");
            theme::paintFittedText(canvas, note, {size.x / 2, size.y - 18}, size.x - 28, Font{12, Weight::SemiBold},
                                   ink.withAlpha(0.85));
        },
        10);
}

Sprite spotLightSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            // The same inset and corner radius as the spot's body, so that at equal size the light
            // follows the spot's edge exactly.
            const Rect area = Rect::ofSize(size).inset(2);
            const Path edge = Path::roundRect(area, 14);
            // A glow along the edge, and the cloth a little brighter within.
            canvas.fill(edge, kWhite.withAlpha(0.10));
            // Strokes go from wide and faint to narrow and strong on one path, so the glow builds
            // up towards the edge and the crisp line ends on top.
            canvas.stroke(edge, theme::kGoldLight.withAlpha(0.22), 14);
            canvas.stroke(edge, theme::kGoldLight.withAlpha(0.45), 8);
            canvas.stroke(edge, theme::kGoldLight, 3.5);
        },
        14);
}

Sprite trayPrint(Vec2 size, double diceFrom) {
    return makeSprite(size, [size, diceFrom](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        theme::paintPanel(canvas, area);
        // `diceFrom` divides the tray: the name is centred to its left, the dice well starts at
        // it. For a 600 by 120 tray and 200, the well is 390 wide and 100 high.
        const Rect well{diceFrom, 10, size.x - diceFrom - 10, size.y - 20};
        canvas.fill(Path::roundRect(well, 12), Paint::vertical(well, rgb(0x0F1A2C), rgb(0x1B2A45)));
        canvas.stroke(Path::roundRect(well, 12), theme::kGold.withAlpha(0.45), 1.2);
        const Paint gold = theme::goldPaint(area);
        const double middle = diceFrom / 2;
        theme::paintFittedText(canvas, "DICE", {middle, size.y / 2 - 22}, diceFrom - 24, Font{30}, gold);
        theme::paintFittedText(canvas, "COLOUR", {middle, size.y / 2 + 12}, diceFrom - 24, Font{24}, gold);
        // A strip of the six colours under the name.
        const double swatch = std::min(18.0, (diceFrom - 40) / 6);
        // Half of six swatches to the left of the middle. With `diceFrom` 200 the swatch is capped
        // at 18 and the strip runs from 46 to 154; with 100 it shrinks to 10 and runs from 20 to
        // 80. Each cell gives up 2 for the gaps, so `diceFrom` must stay above 52.
        const double from = middle - 3 * swatch;
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            const Rect cell{from + static_cast<double>(face) * swatch + 1, size.y / 2 + 34, swatch - 2, swatch - 2};
            canvas.fill(Path::roundRect(cell, 3), kFaces[face].cloth);
            canvas.stroke(Path::roundRect(cell, 3), theme::kGold.withAlpha(0.6), 0.8);
        }
    });
}

Sprite outcomeBanner(Vec2 size, bool won) {
    return makeSprite(
        size,
        [size, won](Canvas& canvas) {
            const Rect area = Rect::ofSize(size).inset(1);
            // A radius of half the height makes the ends full half circles; the inner line takes 2
            // off both inset and radius to stay parallel.
            const Path body = Path::roundRect(area, area.h / 2);
            canvas.shadow(body, 6, kBlack.withAlpha(0.5), {0, 2});
            canvas.fill(body, won ? theme::goldPaint(area) : Paint::vertical(area, rgb(0x3A4658), rgb(0x232C3A)));
            canvas.stroke(Path::roundRect(area.inset(2), area.h / 2 - 2),
                          won ? theme::kGoldLight : theme::kMuted.withAlpha(0.8), 1.2);
            theme::paintFittedText(canvas, won ? "YOU WIN" : "TRY AGAIN", area.center(), area.w - 20,
                                   Font{std::min(20.0, area.h * 0.5)}, won ? theme::kInk : theme::kIvory);
        },
        8);
}

}  // namespace casino::dice::colour
