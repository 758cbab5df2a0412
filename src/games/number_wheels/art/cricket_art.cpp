#include "games/number_wheels/art/game_art.h"
#include "games/number_wheels/art/printed_number.h"

namespace casino::number_wheels {
namespace {

// A colour a shirt number, so that neighbours on the wheel differ.
constexpr std::array kShirtColors{rgb(0x1D6FB8), rgb(0xC7412B), rgb(0x1F8A4D), rgb(0xD39B1E),
                                  rgb(0x6A3CB0), rgb(0x138A91), rgb(0xB8326E), rgb(0x557F1F),
                                  rgb(0x2F49A3), rgb(0xC0621A), rgb(0x7A2636)};
constexpr Color kWillow = rgb(0xE8CF9A);
constexpr Color kLeather = rgb(0xB3202A);

Color slotColor(int result) {
    return kShirtColors.at(result);
}

std::string shirt(int result) {
    return std::to_string(result + 1);
}

void paintBall(Canvas& canvas, Vec2 center, double radius) {
    canvas.fill(Path::circle(center, radius),
                Paint::radial(center, radius, {{0, kLeather.lighter(0.3)}, {1, kLeather.darker(0.3)}},
                              {-radius / 3, -radius / 3}));
    Path seam;
    seam.arc(center + Vec2{-radius * 1.5, 0}, radius * 1.25, -38, 38);
    canvas.stroke(seam, kPrint.withAlpha(0.8), std::max(0.8, radius / 6));
}

/// A batter at the crease, in the shirt's colour, with the number on the chest: pads, body, helmet, and the bat
/// raised over the right shoulder.
void paintBatter(Canvas& canvas, int result, const Rect& area) {
    const double unit = area.h / 12;
    const double middle = area.center().x;
    const Color shirtColor = slotColor(result);
    const Color pads = kPrint.darker(0.06);
    // Pads.
    for (const double side : {-1.0, 1.0}) {
        const Rect pad =
            Rect::around({middle + side * 1.05 * unit, area.bottom() - 1.9 * unit}, {1.7 * unit, 3.6 * unit});
        canvas.fill(Path::roundRect(pad, 0.7 * unit), Paint::vertical(pad, pads, pads.darker(0.18)));
    }
    // The bat, held high behind the shoulder.
    const Vec2 grip{middle + 2.2 * unit, area.y + 5.2 * unit};
    const Path bat = Path::polygon({grip + Vec2{-0.45 * unit, 0.3 * unit}, grip + Vec2{0.45 * unit, 0.3 * unit},
                                    grip + Vec2{2.3 * unit, -3.1 * unit}, grip + Vec2{1.3 * unit, -3.6 * unit}});
    canvas.fill(bat, kWillow);
    canvas.stroke(bat, kBlack.withAlpha(0.25), 1);
    // Body.
    const Rect body{middle - 2.6 * unit, area.y + 3.7 * unit, 5.2 * unit, 5.4 * unit};
    canvas.fill(Path::roundRect(body, 1.8 * unit),
                Paint::vertical(body, shirtColor.lighter(0.3), shirtColor.darker(0.15)));
    canvas.stroke(Path::roundRect(body.inset(0.5), 1.8 * unit), kWhite.withAlpha(0.4), 1);
    // Gloves at the grip.
    canvas.fill(Path::circle(grip + Vec2{0, 0.5 * unit}, 0.75 * unit), pads);
    // Head in a helmet with its grille.
    const Vec2 head{middle, area.y + 2.1 * unit};
    const double headRadius = 1.55 * unit;
    canvas.fill(Path::circle(head, headRadius), rgb(0xE2B48C));
    Path helmet;
    helmet.arc(head, headRadius + 0.2 * unit, -95, 95).close();
    canvas.fill(helmet, shirtColor.darker(0.45));
    for (const double y : {0.35, 0.85}) {
        canvas.stroke(Path::line(head + Vec2{-headRadius, y * unit}, head + Vec2{headRadius, y * unit}),
                      kPrint.withAlpha(0.75), 1);
    }
    paintPrintedNumber(canvas, shirt(result), body.center() + Vec2{0, 0.1 * unit}, 2.6 * unit);
}

void paintSlot(Canvas& canvas, int result, double radius) {
    paintSlotNumber(canvas, shirt(result), {0, -0.74 * radius}, 0.26 * radius);
    paintBall(canvas, {0, -0.44 * radius}, 0.045 * radius);
}

void paintSpot(Canvas& canvas, int result, const Rect& rect) {
    paintSpotTile(canvas, slotColor(result), rect, kCricketArt.chipPlace, 17);
    // The pitch's crease under the batter.
    const Rect pitch{rect.x + 6, rect.bottom() - 22, rect.w - 12, 16};
    canvas.fill(Path::roundRect(pitch, 4), kBlack.withAlpha(0.18));
    canvas.stroke(Path::line({pitch.x + 4, pitch.y + 4}, {pitch.right() - 4, pitch.y + 4}), kPrint.withAlpha(0.4), 1);
    canvas.save();
    canvas.clip(Path::roundRect(rect, kSpotCorner));
    paintBatter(canvas, result, {rect.x + 4, rect.y + 6, rect.w * 0.62, rect.h - 12});
    canvas.restore();
}

void paintCell(Canvas& canvas, int result, const Rect& rect) {
    paintResultTile(canvas, slotColor(result), rect, kCellCorner);
    paintPrintedNumber(canvas, shirt(result), rect.center() - Vec2{0, 0.06 * rect.h}, 0.5 * rect.h);
}

/// Four columns of three; the last place holds the two shortcuts, one over the other.
Rect gridPlace(int column, int row) {
    return {column * 93.5, row * 103.0, 87, 96};
}

Rect spotRect(int result) {
    return gridPlace(result % 4, result / 4);
}

Rect parityRect(Parity parity) {
    const Rect place = gridPlace(3, 2);
    return {place.x, place.y + (parity == Parity::Odd ? 0 : 50), place.w, 46};
}

/// 1 to 9 and 0 for the first ten shirts, the keypad's plus for the eleventh.
std::vector<Key> spotKeys(int result) {
    using enum Key;
    if (result == 10) return {KeypadPlus};
    const auto from = [](Key zero, int digit) { return static_cast<Key>(static_cast<int>(zero) + digit); };
    const int digit = (result + 1) % 10;
    return {from(Digit0, digit), from(Keypad0, digit)};
}

}  // namespace

const GameArt kCricketArt{
    .game = kCricket,
    .introduction = "The wheel stops on one of the eleven players of your team, and a bet on that player wins.",
    .slotColor = slotColor,
    .paintSlot = paintSlot,
    .paintSpot = paintSpot,
    .paintCell = paintCell,
    .spotRect = spotRect,
    .parityRect = parityRect,
    .chipPlace = {66, 74},
    .spotKeys = spotKeys,
    .multiplierRule = "A ring of multipliers around the middle of the wheel lights the round's: 1X, 2X, 3X, 4X or 6X.",
    .stripCells = 8};

}  // namespace casino::number_wheels
