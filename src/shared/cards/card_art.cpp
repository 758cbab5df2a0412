/*
 * Draws playing cards as vector pictures in a space of fixed width and hands them out as kept
 * sprites. `paintPlayingCard` maps that space onto the rectangle asked for, lays the shadow, then
 * paints either a back or a face. A face goes down in layers: paper and edge, the middle (ace,
 * court figure or pips), and the indexes last. `cardSprite` wraps this painter in one cache shared
 * by its callers, and `cardSprites` builds its named list through the same cache. Painters that
 * move or clip the canvas restore it before they return, so the steps after them can keep using
 * card units.
 */
#include "shared/cards/card_art.h"

#include <cmath>
#include <tuple>

#include "platform/graphics/sprite_cache.h"
#include "shared/art/court_art.h"

namespace casino {
namespace {

// A card is painted 100 units wide and kHeight high, from its top left corner.

constexpr double kHeight = 100 * kCardAspect;
constexpr double kCorner = 8;
constexpr Color kPaper = rgb(0xFFFEFA);
constexpr Color kPaperShade = rgb(0xF1ECE0);
constexpr Color kEdge = rgb(0x9A9384);

/// The index's rank and suit, about their centres.
constexpr Vec2 kIndexRank{16, 21};
constexpr Vec2 kIndexSuit{16, 47};
constexpr double kIndexSize = 35;
constexpr double kIndexPip = 20;

/// Where the pips stand: three columns, and rows from the top one (0) to the bottom one (1).
constexpr double kPipTop = 30;
// The same margin as at the top, so rows r and 1 - r mirror each other about the card's middle.
// With a height of about 157.14 the rows run from 30 to 127.14.
constexpr double kPipBottom = kHeight - 30;
constexpr std::array kPipColumns{36.0, 50.0, 64.0};
constexpr double kPipSize = 19;

struct Pip {
    int column;  ///< 0 to 2, left to right
    double row;  ///< 0 to 1, top to bottom
};

// Serves counts from 2 to 10; any other gives an empty list, and so paints no pips. The order in
// the list is just the painting order.
std::vector<Pip> pipsOf(int count) {
    const std::vector<Pip> pairs{{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    switch (count) {
        case 2: return {{1, 0}, {1, 1}};
        case 3: return {{1, 0}, {1, 0.5}, {1, 1}};
        case 4: return pairs;
        case 5: return {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}};
        case 6: return {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 7: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}};
        case 8: return {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}};
        case 9: {
            std::vector<Pip> pips{{1, 0.5}};
            // Four rows of two, with the single pip above, make nine. The divisors are written as
            // doubles because 1 / 3 in whole numbers would put the second row on the first.
            for (const double row : {0.0, 1 / 3.0, 2 / 3.0, 1.0}) pips.insert(pips.end(), {{0, row}, {2, row}});
            return pips;
        }
        case 10: {
            // The middle pips stand halfway between the outer rows: 1/6 lies between 0 and 1/3,
            // and 5/6 between 2/3 and 1.
            std::vector<Pip> pips{{1, 1 / 6.0}, {1, 5 / 6.0}};
            for (const double row : {0.0, 1 / 3.0, 2 / 3.0, 1.0}) pips.insert(pips.end(), {{0, row}, {2, row}});
            return pips;
        }
        default: return {};
    }
}

/// Paints `paint` upright, then turned half round about the card's centre, as the printing of a card goes.
void bothEnds(Canvas& canvas, const std::function<void()>& paint) {
    // `paint` runs twice, so it must leave the canvas as it found it. Moving to the bottom right
    // corner before the half turn sends (x, y) to (100 - x, kHeight - y): the index rank at (16,
    // 21) lands at about (84, 136.14).
    paint();
    canvas.save();
    canvas.translate({100, kHeight});
    canvas.rotate(180);
    paint();
    canvas.restore();
}

/// A pip in the lower half stands on its head.
void paintPip(Canvas& canvas, Suit suit, Vec2 at, double size) {
    // The middle row falls exactly on half the height, 30 + 0.5 * 97.14 = 78.57. The 0.1 of slack
    // keeps rounding from turning that pip over.
    if (at.y <= kHeight / 2 + 0.1) return paintSuit(canvas, suit, at, size, suitInk(suit));
    canvas.save();
    // With the origin on the pip's centre the half turn leaves it in place, which is why it is
    // then painted at {0, 0}.
    canvas.translate(at);
    canvas.rotate(180);
    paintSuit(canvas, suit, {0, 0}, size, suitInk(suit));
    canvas.restore();
}

void paintIndex(Canvas& canvas, Suit suit, Rank rank) {
    // With `TenAs::Digits` the ten reads "10", the one label longer than a character and so the
    // one that gets squeezed below.
    const std::string rankLabel = rankText(rank, TenAs::Digits);
    bothEnds(canvas, [&] {
        canvas.save();
        canvas.translate(kIndexRank);
        // Two figures are pressed together to the width of one.
        if (rankLabel.size() > 1) canvas.transform(Transform::scaling({0.62, 1}));
        canvas.text(rankLabel, {0, 0}, {.size = kIndexSize}, suitInk(suit));
        canvas.restore();
        // Comes after the restore, so the squeeze of the ten does not reach the suit and
        // `kIndexSuit` counts from the card's corner.
        paintSuit(canvas, suit, kIndexSuit, kIndexPip, suitInk(suit));
    });
}

void paintPips(Canvas& canvas, Suit suit, int count) {
    for (const auto [column, row] : pipsOf(count)) {
        // A row is a share of the span between the outer rows: 0.25 gives 30 + 0.25 * 97.14, about
        // 54.3.
        const Vec2 at{kPipColumns.at(column), kPipTop + row * (kPipBottom - kPipTop)};
        paintPip(canvas, suit, at, kPipSize);
    }
}

void paintAce(Canvas& canvas, Suit suit) {
    const Vec2 center{50, kHeight / 2};
    if (suit == Suit::Spade) canvas.stroke(Path::circle(center, 27), suitInk(suit).withAlpha(0.35), 1.5);
    paintSuit(canvas, suit, center, suit == Suit::Spade ? 44 : 38, suitInk(suit));
}

/// The figure twice, head to foot, in a frame between the indexes.
void paintCourt(Canvas& canvas, Suit suit, Court court) {
    // Centred on the card (29 to 71 across, 15 from either end), so the half turn in `bothEnds`
    // maps the frame onto itself and both figures fit the same clip.
    const Rect frame{29, 15, 42, kHeight - 30};
    const Path outline = Path::roundRect(frame, 3);
    canvas.fill(outline, Paint::vertical(frame, rgb(0xFBF3DC), rgb(0xEBDDB8)));
    canvas.saveClipped(outline);
    bothEnds(canvas, [&] { paintCourtFigure(canvas, {50, kHeight / 2 + 4}, frame.h / 2 + 2, court, suit); });
    // The clip ends before the outline is stroked; otherwise the outer half of that line would be
    // cut away.
    canvas.restore();
    canvas.stroke(Path::line({frame.x + 3, kHeight / 2}, {frame.right() - 3, kHeight / 2}), kEdge.withAlpha(0.5), 0.8);
    canvas.stroke(outline, suitInk(suit).withAlpha(0.7), 1.2);
}

void paintFace(Canvas& canvas, Suit suit, Rank rank) {
    const Rect face{0, 0, 100, kHeight};
    canvas.fill(Path::roundRect(face, kCorner), Paint::vertical(face, kPaper, kPaperShade));
    // The inset is half the line's width, so the stroke's outer side meets the card's edge instead
    // of spilling over it.
    canvas.stroke(Path::roundRect(face.inset(0.6), kCorner), kEdge, 1.2);
    switch (rank) {
        case Rank::Ace: paintAce(canvas, suit); break;
        case Rank::Jack: paintCourt(canvas, suit, Court::Jack); break;
        case Rank::Queen: paintCourt(canvas, suit, Court::Queen); break;
        case Rank::King: paintCourt(canvas, suit, Court::King); break;
        // The values of `Rank` from Two to Ten are the pip counts themselves, so renumbering the
        // enum would change the pictures.
        default: paintPips(canvas, suit, static_cast<int>(rank)); break;
    }
    paintIndex(canvas, suit, rank);
}

struct BackLook {
    Color ground;
    Color ink;
};

/// Four backs that a player tells apart at a glance: the deck's red, the hole card's blue, the swept cards' green and
/// the seats' violet.
BackLook lookOf(CardBack back) {
    switch (back) {
        case CardBack::Deck: return {rgb(0xB3182B), rgb(0xE8707C)};
        case CardBack::Hole: return {rgb(0x1D3F8F), rgb(0x6E93E0)};
        case CardBack::Collected: return {rgb(0x17694A), rgb(0x62B892)};
        case CardBack::Seat: return {rgb(0x4E2C83), rgb(0x9C7AD1)};
    }
    return {kBlack, kWhite};
}

/// A lattice for the deck and the hole card, rings for the swept cards, stripes for the seats.
void paintPattern(Canvas& canvas, CardBack back, const Rect& field, Color ink) {
    const double step = 9;
    switch (back) {
        case CardBack::Deck:
        case CardBack::Hole:
            // The diagonals shift sideways by the field's height on their way down, so the first
            // must start that far to the left to fill the corner. What sticks out is cut by the
            // clip that `paintBack` sets.
            for (double x = field.x - field.h; x < field.right(); x += step) {
                canvas.stroke(Path::line({x, field.y}, {x + field.h, field.bottom()}), ink, 1.1);
                canvas.stroke(Path::line({x + field.h, field.y}, {x, field.bottom()}), ink, 1.1);
            }
            break;
        case CardBack::Collected:
            // The field is taller than wide, so a radius near its height reaches past the corners
            // and leaves none bare.
            for (double r = 6; r < field.h; r += step) canvas.stroke(Path::circle(field.center(), r), ink, 1.1);
            break;
        case CardBack::Seat:
            for (double x = field.x - field.h; x < field.right(); x += step / 2 + 1)
                canvas.stroke(Path::line({x, field.bottom()}, {x + field.h, field.y}), ink, 1.6);
            break;
    }
}

void paintBack(Canvas& canvas, CardBack back) {
    const Rect face{0, 0, 100, kHeight};
    const auto [ground, ink] = lookOf(back);
    canvas.fill(Path::roundRect(face, kCorner), kPaper);
    canvas.stroke(Path::roundRect(face.inset(0.6), kCorner), kEdge, 1.2);
    const Rect field = face.inset(7);
    const Path outline = Path::roundRect(field, kCorner - 3);
    canvas.fill(outline, Paint::vertical(field, ground.lighter(0.12), ground.darker(0.2)));
    canvas.saveClipped(outline);
    paintPattern(canvas, back, field, ink.withAlpha(0.55));
    canvas.restore();
    // The radius shrinks as the outline moves inwards (8, then 5, then 4), which keeps the nested
    // corners looking parallel.
    canvas.stroke(Path::roundRect(field.inset(3), kCorner - 4), ink, 1.4);
    const Vec2 center = field.center();
    const Path medal =
        Path::polygon({center + Vec2{0, -22}, center + Vec2{17, 0}, center + Vec2{0, 22}, center + Vec2{-17, 0}});
    canvas.fill(medal, ground.darker(0.25));
    canvas.stroke(medal, kPaper, 2);
    paintSuit(canvas, back == CardBack::Hole || back == CardBack::Deck ? Suit::Diamond : Suit::Spade, center, 16,
              kPaper);
}

}  // namespace

void paintPlayingCard(Canvas& canvas, const Rect& card, const CardCode& code) {
    const double unit = card.w / 100;
    canvas.save();
    // Moved before it is scaled, so the card's origin counts in the caller's units. A card 42 by
    // 66 is scaled by 0.42 both ways.
    canvas.translate(card.origin());
    // A card of another shape than ours is stretched to it.
    canvas.transform(Transform::scaling({unit, card.h / kHeight}));
    canvas.shadow(Path::roundRect({0, 0, 100, kHeight}, kCorner), 3, kBlack.withAlpha(0.35), {0, 1.5});
    if (code.isBack()) {
        paintBack(canvas, code.backKind());
    } else {
        paintFace(canvas, code.suit(), code.rank());
    }
    canvas.restore();
}

Sprite cardSprite(const CardCode& code, Vec2 size) {
    using Key = std::tuple<std::string, long, long>;
    // Sizes are keyed in quarter units: widths 42 and 42.1 both round to 168, so the second
    // request gets the picture made for the first. Faces and backs have distinct texts, so they
    // cannot share an entry.
    static SpriteCache<Key> made;
    return made.get({code.text(), std::lround(size.x * 4), std::lround(size.y * 4)}, [&] {
        return makeSprite(
            size, [code, size](Canvas& canvas) { paintPlayingCard(canvas, Rect::ofSize(size), code); }, 0.05 * size.x);
    });
}

std::vector<NamedSprite> cardSprites(Vec2 size) {
    std::vector<NamedSprite> sprites;
    for (const CardCode& code : allFaces()) {
        sprites.push_back({code.text(TenAs::T), cardSprite(code, size)});
        // The cache key uses the default text, so both names of a ten get the same picture. The
        // list holds 52 faces, 4 second names and 4 backs, 60 entries.
        if (code.rank() == Rank::Ten) sprites.push_back({code.text(TenAs::Digits), cardSprite(code, size)});
    }
    for (const CardBack back : {CardBack::Deck, CardBack::Hole, CardBack::Collected, CardBack::Seat}) {
        const CardCode code = CardCode::back(back);
        sprites.push_back({code.text(), cardSprite(code, size)});
    }
    return sprites;
}

}  // namespace casino
