/*
 * Draws the ten digits for the wheel, the board and the strip, and offers the painters, the layout
 * and the keys through kDigitArt. A result is the digit itself, and it also serves as the place in
 * the colour table, on the board and among the number keys.
 */
#include "games/number_wheels/art/game_art.h"
#include "games/number_wheels/art/printed_number.h"

namespace casino::number_wheels {
namespace {

constexpr std::array kNumberColors{rgb(0x15894F), rgb(0xC22335), rgb(0x1F62C4), rgb(0xDB7A17), rgb(0x7439B5),
                                   rgb(0x12939B), rgb(0xC42C7C), rgb(0x5F9420), rgb(0x3944A8), rgb(0xBE941A)};

Color slotColor(int result) {
    return kNumberColors.at(result);
}

void paintDigit(Canvas& canvas, int digit, Vec2 center, double size) {
    paintPrintedNumber(canvas, std::to_string(digit), center, size);
}

void paintSlot(Canvas& canvas, int result, double radius) {
    paintSlotNumber(canvas, std::to_string(result), {0, -0.74 * radius}, 0.31 * radius);
    // A small diamond between the number and the hub, 0.7 as wide as it is high.
    const Vec2 gem{0, -0.47 * radius};
    const double reach = 0.04 * radius;
    canvas.fill(Path::polygon({gem + Vec2{0, -reach}, gem + Vec2{reach * 0.7, 0}, gem + Vec2{0, reach},
                               gem + Vec2{-reach * 0.7, 0}}),
                kPrint.withAlpha(0.55));
}

void paintSpot(Canvas& canvas, int result, const Rect& rect) {
    paintSpotTile(canvas, slotColor(result), rect, kDigitArt.chipPlace, 19);
    // The digit keeps to the upper part: on a spot of 68 by 115 its middle is 32 down, above the
    // chip's ring, which starts at 84 - 19 = 65.
    paintDigit(canvas, result, {rect.center().x, rect.y + 0.28 * rect.h}, 0.62 * rect.w);
}

void paintCell(Canvas& canvas, int result, const Rect& rect) {
    paintResultTile(canvas, slotColor(result), rect, kCellCorner);
    paintDigit(canvas, result, rect.center(), 0.6 * rect.h);
}

Rect spotRect(int result) {
    // Two rows of five: digit 7 lies in row 1, column 2, at 150,122.
    const int row = result / 5;
    return {result % 5 * 75.0, row * 122.0, 68, 115};
}

Rect parityRect(Parity parity) {
    // The rows end at 122 + 115 = 237, so the shortcuts start 7 below them and end at the board's
    // 302. Two widths of 180.5 and a gap of 7 make up its 368.
    return {parity == Parity::Odd ? 0 : 187.5, 244, 180.5, 58};
}

std::vector<Key> spotKeys(int result) {
    // Counts on from the zero key, so the digits must have consecutive values in Key.
    const auto from = [result](Key zero) { return static_cast<Key>(static_cast<int>(zero) + result); };
    return {from(Key::Digit0), from(Key::Keypad0)};
}

}  // namespace

const GameArt kDigitArt{.game = kSingleChance,
                        .introduction = "The wheel stops on one of the digits 0 to 9, and a bet on that digit wins.",
                        .slotColor = slotColor,
                        .paintSlot = paintSlot,
                        .paintSpot = paintSpot,
                        .paintCell = paintCell,
                        .spotRect = spotRect,
                        .parityRect = parityRect,
                        .chipPlace = {34, 84},
                        .spotKeys = spotKeys};

}  // namespace casino::number_wheels
