/*
 * Draws the twelve signs as stroked line paths and gathers the zodiac game's look in one table,
 * kZodiacArt. A result from 0 to 11 picks everything: its element gives the colour of slot and
 * tile, its number the glyph, the place on the board and the keys. The slot, spot and cell
 * painters all go through paintSignGlyph, which scales a unit-sized path to its place. Renumbering
 * the signs means changing the elements, the glyphs and the keys together.
 */
#include "games/number_wheels/art/zodiac_art.h"

#include "games/number_wheels/rules/zodiac.h"

namespace casino::number_wheels {
namespace {

constexpr Color kPrint = rgb(0xFFFCF3);

enum class Element { Fire, Earth, Air, Water };

/// By the server's numbers, Libra first.
constexpr std::array kElements{Element::Air,  Element::Earth, Element::Air,   Element::Water,
                               Element::Fire, Element::Earth, Element::Air,   Element::Water,
                               Element::Fire, Element::Earth, Element::Water, Element::Fire};

Color slotColor(int result) {
    // at() throws for a result outside 0 to 11, so a bad number never reaches the switch.
    switch (kElements.at(result)) {
        case Element::Fire: return rgb(0xB83A26);
        case Element::Earth: return rgb(0x3F7431);
        case Element::Air: return rgb(0x2A6BA8);
        case Element::Water: return rgb(0x3A327F);
    }
    return kBlack;
}

// Each hump is a stroke of its own: up from the foot at x, over the top and down only to -0.35 at
// x + step, where the next hump's upright passes. With three humps from -0.75 at steps of 0.37,
// the uprights stand at -0.75, -0.38 and -0.01, and the last arch ends at 0.36, where Virgo's tail
// takes over.
Path humps(int count, double from, double step, double foot) {
    Path path;
    for (int hump = 0; hump < count; ++hump) {
        const double x = from + hump * step;
        path.moveTo({x, foot}).lineTo({x, -0.35}).curveTo({x, -0.8}, {x + step, -0.8}, {x + step, -0.35});
    }
    return path;
}

/// The glyph in units of -1 to 1 each way.
Path glyph(int sign) {
    switch (sign) {
        case 0:  // Libra: the scales' beam over the ground
            return Path()
                .moveTo({-0.85, 0.6})
                .lineTo({0.85, 0.6})
                .moveTo({-0.85, 0.2})
                .lineTo({-0.38, 0.2})
                .curveTo({-0.62, -0.65}, {0.62, -0.65}, {0.38, 0.2})
                .lineTo({0.85, 0.2});
        case 1:  // Capricorn
            return Path()
                .moveTo({-0.85, -0.6})
                .curveTo({-0.6, -0.75}, {-0.5, -0.45}, {-0.45, -0.2})
                .lineTo({-0.3, 0.55})
                .lineTo({0.05, -0.55})
                .curveTo({0.1, 0.2}, {0.2, 0.6}, {0.5, 0.6})
                .curveTo({0.85, 0.6}, {0.85, 0.1}, {0.55, 0.1})
                .curveTo({0.3, 0.1}, {0.25, 0.5}, {0.1, 0.85});
        case 2: {  // Aquarius: two waves
            Path path;
            for (const double y : {-0.25, 0.3}) {
                path.moveTo({-0.85, y + 0.15});
                // Five steps of 0.34 carry the line from -0.85 to 0.85; the odd corners are the
                // crests, since y grows downward.
                for (int corner = 1; corner < 6; ++corner)
                    path.lineTo({-0.85 + corner * 0.34, corner % 2 == 1 ? y - 0.2 : y + 0.15});
            }
            return path;
        }
        case 3:  // Pisces: two fish back to back, tied
            return Path()
                .moveTo({-0.65, -0.85})
                .curveTo({-0.15, -0.4}, {-0.15, 0.4}, {-0.65, 0.85})
                .moveTo({0.65, -0.85})
                .curveTo({0.15, -0.4}, {0.15, 0.4}, {0.65, 0.85})
                .moveTo({-0.62, 0})
                .lineTo({0.62, 0});
        case 4:  // Aries: the ram's horns
            return Path()
                .moveTo({0, 0.85})
                .lineTo({0, -0.3})
                .curveTo({-0.05, -0.85}, {-0.75, -0.95}, {-0.8, -0.45})
                .curveTo({-0.82, -0.2}, {-0.6, -0.05}, {-0.45, -0.15})
                .moveTo({0, -0.3})
                .curveTo({0.05, -0.85}, {0.75, -0.95}, {0.8, -0.45})
                .curveTo({0.82, -0.2}, {0.6, -0.05}, {0.45, -0.15});
        case 5:  // Taurus: the bull's head
            return Path::circle({0, 0.35}, 0.45).add(Path().arc({0, -0.7}, 0.6, 90, 270));
        case 6:  // Gemini: the twins
            return Path()
                .moveTo({-0.35, -0.62})
                .lineTo({-0.35, 0.62})
                .moveTo({0.35, -0.62})
                .lineTo({0.35, 0.62})
                .moveTo({-0.8, -0.85})
                .curveTo({-0.3, -0.55}, {0.3, -0.55}, {0.8, -0.85})
                .moveTo({-0.8, 0.85})
                .curveTo({-0.3, 0.55}, {0.3, 0.55}, {0.8, 0.85});
        case 7:  // Cancer: the claws
            // The second half is the first turned by 180 degrees: every x and y changes sign. Each
            // curve starts on its circle's edge, as -0.25 - 0.24 = -0.49.
            return Path::circle({-0.45, -0.25}, 0.24)
                .add(Path().moveTo({-0.45, -0.49}).curveTo({0.1, -0.75}, {0.6, -0.6}, {0.85, -0.3}))
                .add(Path::circle({0.45, 0.25}, 0.24))
                .add(Path().moveTo({0.45, 0.49}).curveTo({-0.1, 0.75}, {-0.6, 0.6}, {-0.85, 0.3}));
        case 8:  // Leo: the mane
            return Path::circle({-0.45, 0.4}, 0.28)
                .add(Path()
                         .moveTo({-0.22, 0.24})
                         .curveTo({-0.6, -0.4}, {-0.2, -0.9}, {0.2, -0.8})
                         .curveTo({0.7, -0.65}, {0.5, -0.1}, {0.25, 0.3})
                         .curveTo({0.05, 0.65}, {0.35, 0.95}, {0.78, 0.7}));
        case 9:  // Virgo
            return humps(3, -0.75, 0.37, 0.75)
                .moveTo({0.36, -0.35})
                .lineTo({0.36, 0.35})
                .curveTo({0.36, 0.9}, {0.92, 0.6}, {0.72, 0.2})
                .curveTo({0.55, -0.05}, {0.3, 0.3}, {0.16, 0.9});
        case 10:  // Scorpio: the sting
            return humps(3, -0.8, 0.37, 0.75)
                .moveTo({0.31, -0.35})
                .lineTo({0.31, 0.45})
                .curveTo({0.31, 0.75}, {0.55, 0.78}, {0.82, 0.55})
                .moveTo({0.55, 0.45})
                .lineTo({0.84, 0.52})
                .lineTo({0.8, 0.8});
        case 11:  // Sagittarius: the arrow
            return Path()
                .moveTo({-0.8, 0.8})
                .lineTo({0.8, -0.8})
                .moveTo({0.1, -0.8})
                .lineTo({0.8, -0.8})
                .lineTo({0.8, -0.1})
                .moveTo({-0.62, -0.2})
                .lineTo({0.2, 0.62});
    }
    return {};
}

// Works in the slot's own frame, with the wheel's middle at 0,0 and the slot straight up, hence
// the negative y.
void paintSlot(Canvas& canvas, int result, double radius) {
    const Vec2 center{0, -0.75 * radius};
    const double size = 0.17 * radius;
    paintSignGlyph(canvas, result, center + Vec2{0, size / 14}, size, kBlack.withAlpha(0.45));
    paintSignGlyph(canvas, result, center, size, kPrint);
    const Vec2 star{0, -0.5 * radius};
    const double reach = 0.035 * radius;
    std::vector<Vec2> points;
    // Eight corners 45 degrees apart, alternately at full reach and at a third of it, make a star
    // of four points.
    for (int corner = 0; corner < 8; ++corner)
        points.push_back(star + polar(corner % 2 ? reach / 3 : reach, corner * 45.0));
    canvas.fill(Path::polygon(std::move(points)), kPrint.withAlpha(0.6));
}

// On a spot of 86 by 72 the glyph is about 24 wide around x = 25 and ends near 37, while the chip
// ring, 17 around x = 62, starts at 45, so a chip leaves the sign visible.
void paintSpot(Canvas& canvas, int result, const Rect& rect) {
    paintSpotTile(canvas, slotColor(result), rect, kZodiacArt.chipPlace, 17);
    paintSignGlyph(canvas, result, {rect.x + 0.29 * rect.w, rect.y + 0.4 * rect.h}, 0.34 * rect.h, kPrint);
    canvas.text(kZodiac.getResultName(result), {rect.center().x, rect.y + 0.83 * rect.h}, {.size = 12}, kPrint);
}

void paintCell(Canvas& canvas, int result, const Rect& rect) {
    paintResultTile(canvas, slotColor(result), rect, kCellCorner);
    paintSignGlyph(canvas, result, rect.center(), 0.5 * std::min(rect.w, rect.h), kPrint);
}

constexpr double kColumnStep = 94;
constexpr double kRowStep = 80;

/// By number, four to a row, and the two shortcuts below.
Rect spotRect(int result) {
    // Steps of 94 by 80 leave gaps of 8 between spots of 86 by 72. Sagittarius, 11, falls in row
    // 2, column 3, at 282,160.
    const int row = result / 4;
    return {result % 4 * kColumnStep, row * kRowStep, 86, 72};
}

Rect parityRect(Parity parity) {
    // Each button spans two columns, 94 + 86 = 180, and the second starts at the third column, 2 *
    // 94 = 188, so this row ends at 368 as the signs do.
    return {parity == Parity::Odd ? 0.0 : 188.0, 3 * kRowStep, 180, 58};
}

/// The digits for the first ten, and the keypad's minus and plus for Scorpio and Sagittarius.
std::vector<Key> spotKeys(int result) {
    if (result == 10) return {Key::KeypadMinus, Key::S};
    if (result == 11) return {Key::KeypadPlus, Key::A};
    // Counts on from the zero key, so the digits must be consecutive in Key, on the main row and
    // on the keypad; 10 and 11 have to be handled before this.
    const auto from = [result](Key zero) { return static_cast<Key>(static_cast<int>(zero) + result); };
    return {from(Key::Digit0), from(Key::Keypad0)};
}

}  // namespace

// The translation comes before the scaling, or the centre would be scaled too. The line width is
// in glyph units as well: at size 28 a unit is 14 and the line about 2.4 wide. The restore keeps
// both changes out of the caller's later painting.
void paintSignGlyph(Canvas& canvas, int sign, Vec2 center, double size, Color ink) {
    canvas.save();
    canvas.translate(center);
    canvas.scale(size / 2);
    canvas.stroke(glyph(sign), ink, 0.17);
    canvas.restore();
}

const GameArt kZodiacArt{.game = kZodiac,
                         .introduction =
                             "The wheel stops on one of the twelve signs of the zodiac, and a bet on that "
                             "sign wins.",
                         .slotColor = slotColor,
                         .paintSlot = paintSlot,
                         .paintSpot = paintSpot,
                         .paintCell = paintCell,
                         .spotRect = spotRect,
                         .parityRect = parityRect,
                         .chipPlace = {62, 29},
                         .spotKeys = spotKeys};

}  // namespace casino::number_wheels
