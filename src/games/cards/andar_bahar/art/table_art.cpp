/*
 * Paints the fixed parts of the table as sprites: the house card's panel, a row and a betting spot
 * for either side, and the lobby tile. Each builder takes its size and hands a painter to a sprite
 * or tile helper, and no state is kept between calls. The side's colour and the dashed-off card
 * outline come from shared helpers, so a row and its spot match.
 */
#include "games/cards/andar_bahar/art/table_art.h"

#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"

namespace casino::cards::andar_bahar {
namespace {

// Anything other than Andar takes Bahar's colour, and `sideName` splits the same way; a third side
// would need both changed.
Color sideColor(Side side) {
    return side == Side::Andar ? kAndarColor : kBaharColor;
}

const char* sideName(Side side) {
    return side == Side::Andar ? "ANDAR" : "BAHAR";
}

/// A card's outline, printed on the cloth where the cards go.
void paintCardPlace(Canvas& canvas, const Rect& place, Color color) {
    const Path outline = Path::roundRect(place, place.w * 0.12);
    canvas.fill(outline, kBlack.withAlpha(0.14));
    canvas.stroke(outline, color.withAlpha(0.5), 1.2);
}

}  // namespace

Sprite houseAreaSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        theme::paintPanel(canvas, area);
        // Centred 4 units below the panel's middle.
        const Rect place = Rect::around(area.center() + Vec2{0, 4}, {66, 66 * kCardAspect + 4});
        paintCardPlace(canvas, place, theme::kGold);
        const Font font{.size = 13, .weight = Weight::SemiBold};
        // This and the next text are two halves of one sentence, read across the card place from
        // the left edge to the right, so they must keep the same height and font.
        canvas.text("the first card of its rank", {area.x + 16, area.bottom() - 16}, font, theme::kMuted.withAlpha(0.9),
                    Align::Left);
        canvas.text("wins its side", {area.right() - 16, area.bottom() - 16}, font, theme::kMuted.withAlpha(0.9),
                    Align::Right);
    });
}

Sprite sideRowSprite(Vec2 size, Side side) {
    return makeSprite(size, [size, side](Canvas& canvas) {
        // The inset keeps the outer half of the 1.5 stroke inside the sprite; without it the edge
        // would be cut.
        const Rect area = Rect::ofSize(size).inset(1);
        const Path outline = Path::roundRect(area, 14);
        canvas.fill(outline, Paint::vertical(area, kBlack.withAlpha(0.18), kBlack.withAlpha(0.32)));
        canvas.stroke(outline, sideColor(side).withAlpha(0.55), 1.5);
        // The place of the first card, and a faint line where the rest go.
        const double cardHeight = kCardWidth * kCardAspect;
        // With a card 42 wide the centre is x = 150 + 22 + 21 = 193, and the place runs from 170
        // to 216, 2 units beyond the card on either side. The faint line then starts at 224, so
        // the row must be wider than 242 for it to run rightwards.
        const Rect first = Rect::around({150 + 22 + kCardWidth / 2, size.y / 2}, {kCardWidth + 4, cardHeight + 4});
        paintCardPlace(canvas, first, sideColor(side));
        canvas.stroke(Path::line({first.right() + 8, size.y / 2}, {size.x - 18, size.y / 2}),
                      sideColor(side).withAlpha(0.18), 1);
    });
}

Sprite spotSprite(Vec2 size, Side side) {
    return makeSprite(size, [size, side](Canvas& canvas) {
        const Rect area = Rect::ofSize(size).inset(5);
        const Color color = sideColor(side);
        const Path outline = Path::roundRect(area, 11);
        canvas.fill(outline,
                    Paint::vertical(area, color.darker(0.45).withAlpha(0.9), color.darker(0.7).withAlpha(0.9)));
        canvas.stroke(outline, color, 1.6);
        // Both texts sit at fixed distances from the top, so a lower spot does not move them
        // closer together.
        canvas.text(sideName(side), {area.center().x, area.y + 24}, {.size = 22, .weight = Weight::Bold},
                    theme::kIvory);
        canvas.text("pays 1 to 1", {area.center().x, area.y + 46}, {.size = 12, .weight = Weight::SemiBold},
                    color.lighter(0.4));
    });
}

Sprite andarBaharTile() {
    const Painter emblem = [](Canvas& canvas) {
        const Vec2 card{30, 30 * kCardAspect};
        // The house card in the middle, Andar's row below it to the left and Bahar's to the right.
        paintPlayingCard(canvas, Rect::around({100, 54}, card * 1.2), CardCode::face(Suit::Heart, Rank::Seven));
        // Andar's last card is a seven like the house card and Bahar has none, so the picture
        // shows a hand that Andar wins; new cards should keep one match.
        const CardCode left[] = {CardCode::face(Suit::Spade, Rank::King), CardCode::face(Suit::Club, Rank::Seven)};
        const CardCode right[] = {CardCode::face(Suit::Diamond, Rank::Two), CardCode::face(Suit::Club, Rank::Ten)};
        for (int i = 0; i < 2; ++i) {
            // Centres are 50 and 64 for cards 30 wide, so the second covers all but 14 units of
            // the first. The letters stand at the pairs' midpoints, 57 and 143.
            paintPlayingCard(canvas, Rect::around({50 + 14.0 * i, 104}, card), left[i]);
            paintPlayingCard(canvas, Rect::around({136 + 14.0 * i, 104}, card), right[i]);
        }
        const Font letter{.size = 20, .weight = Weight::Bold};
        canvas.text("A", {57, 62}, letter, kAndarColor);
        canvas.text("B", {143, 62}, letter, kBaharColor);
    };
    return lobbyTile({.title = "Andar Bahar", .badge = "TIMER", .felt = kCardFelt, .emblem = emblem, .timed = true});
}

}  // namespace casino::cards::andar_bahar
