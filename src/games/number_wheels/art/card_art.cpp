/*
 * Draws the thirteen results of the card game for the wheel, the board and the strip, and offers
 * the painters, the board's layout and the keys through kCardArt. A result from 0 to 11 is three
 * times its suit plus its court, which suitOf and courtOf take apart again. The joker follows as
 * 12 and has no suit, so the painters branch off for it before they ask for one.
 */
#include "games/number_wheels/art/game_art.h"
#include "shared/art/court_art.h"

namespace casino::number_wheels {
namespace {

constexpr Color kJokerColor = rgb(0x5B2C96);
constexpr Color kPrint = rgb(0xFFFCF3);

// Not for the joker, whose quotient 4 lies past the four suits. Result 7 gives suit 2 and, in
// courtOf, court 1.
Suit suitOf(int result) {
    return static_cast<Suit>(result / 3);
}
Court courtOf(int result) {
    return static_cast<Court>(result % 3);
}

Color slotColor(int result) {
    if (result == kJoker) return kJokerColor;
    return isRed(suitOf(result)) ? rgb(0xB81E2D) : rgb(0x1B1D26);
}

void paintSpot(Canvas& canvas, int result, const Rect& rect) {
    if (result == kJoker) return paintJokerCard(canvas, rect);
    paintCourtCard(canvas, rect, courtOf(result), suitOf(result));
}

void paintSlot(Canvas& canvas, int result, double radius) {
    const Rect card = Rect::around({0, -0.755 * radius}, Vec2{0.265, 0.374} * radius);
    // A dark shape one unit larger than the card and 1.5 lower; it must come before the card to
    // show only as its shadow.
    canvas.fill(Path::roundRect(card.moved({0, 1.5}).inset(-1), 5), kBlack.withAlpha(0.4));
    paintSpot(canvas, result, card);
    const Vec2 mark{0, -0.46 * radius};
    if (result == kJoker) return paintJokerCap(canvas, mark, 0.17 * radius);
    paintSuit(canvas, suitOf(result), mark, 0.115 * radius, kPrint);
}

/// Too small for the figure: the cap over a star, in the joker's colour, where a court card has its letter and suit.
void paintJokerCell(Canvas& canvas, const Rect& rect) {
    const Vec2 center = rect.center();
    paintJokerCap(canvas, center - Vec2{0, 0.2 * rect.h}, 0.94 * rect.w);
    std::vector<Vec2> points;
    // Ten points, 36 degrees apart, alternate between a long and a short reach, which makes a star
    // of five tips.
    for (int corner = 0; corner < 10; ++corner)
        points.push_back(center + Vec2{0, 0.17 * rect.h} +
                         polar(corner % 2 == 0 ? 0.36 * rect.w : 0.15 * rect.w, corner * 36.0));
    canvas.fill(Path::polygon(std::move(points)), kJokerColor);
}

void paintCell(Canvas& canvas, int result, const Rect& rect) {
    canvas.fill(Path::roundRect(rect, kCellCorner), Paint::vertical(rect, kPrint, rgb(0xE3D7BA)));
    const Vec2 center = rect.center();
    if (result == kJoker) return paintJokerCell(canvas, rect);
    const Color ink = suitInk(suitOf(result));
    canvas.text(courtLetter(courtOf(result)), center - Vec2{0, 0.22 * rect.h}, {.size = 0.42 * rect.h}, ink);
    paintSuit(canvas, suitOf(result), center + Vec2{0, 0.2 * rect.h}, 0.36 * rect.h, ink);
}

Rect gridPlace(int column, int row) {
    // The steps leave gaps of 7 and fill the board exactly: 4 * 75 + 68 = 368 across and 2 * 103 +
    // 96 = 302 down.
    return {column * 75.0, row * 103.0, 68, 96};
}

/// A column a suit and a row a rank; the last column holds the joker and the two shortcuts.
Rect spotRect(int result) {
    return gridPlace(result / 3, result % 3);
}
Rect parityRect(Parity parity) {
    return gridPlace(4, parity == Parity::Odd ? 1 : 2);
}

/// A row of keys for each rank, and J for the joker.
std::vector<Key> spotKeys(int result) {
    using enum Key;
    // In result order, so each group of three is one column of the board: result 7 lies in column
    // 2, row 1, and answers to E.
    constexpr std::array kKeys{Digit1, Q, U, Digit2, W, I, Digit3, E, O, Digit4, R, P, J};
    return {kKeys.at(result)};
}

}  // namespace

const GameArt kCardArt{.game = kJQK,
                       .introduction =
                           "The wheel stops on a jack, queen or king of one of the four suits, or on the joker, and a "
                           "bet on that card wins.",
                       .slotColor = slotColor,
                       .paintSlot = paintSlot,
                       .paintSpot = paintSpot,
                       .paintCell = paintCell,
                       .spotRect = spotRect,
                       .parityRect = parityRect,
                       .chipPlace = {34, 75},
                       .spotKeys = spotKeys};

}  // namespace casino::number_wheels
