/*
 * Paints the pictures of the casino war table in code, with no image files. Each public function
 * returns a sprite whose painter works from the size it is given, apart from the lobby tile, which
 * has a fixed layout. The painters share one print colour at different strengths, and only the
 * blank card is cached here.
 */
#include "games/cards/casino_war/war_art.h"

#include <cmath>
#include <tuple>

#include "platform/graphics/sprite_cache.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"

namespace casino::cards::casino_war {
namespace {

constexpr Color kPrint = rgb(0xF3D58A);

void paintRing(Canvas& canvas, Vec2 center, double radius) {
    canvas.fill(Path::circle(center, radius), kBlack.withAlpha(0.16));
    // The line is 2.4 wide and centred 1.5 inside the rim, so its outer side ends 0.3 short of the
    // disc's edge.
    canvas.stroke(Path::circle(center, radius - 1.5), kPrint.withAlpha(0.85), 2.4);
    canvas.stroke(Path::circle(center, radius - 6), kPrint.withAlpha(0.35), 1);
}

/// A card lying turned by `degrees` about its centre.
void paintTurnedCard(Canvas& canvas, Vec2 center, double width, double degrees, const CardCode& code) {
    const Vec2 size{width, width * kCardAspect};
    canvas.save();
    // Moved before it is turned, so that the card, drawn around the origin, turns about its own
    // centre. The restore below keeps the turn from whatever is painted next.
    canvas.translate(center);
    canvas.rotate(degrees);
    canvas.shadow(Path::roundRect(Rect::around({}, size), width * 0.08), 6, kBlack.withAlpha(0.55), {0, 3});
    paintPlayingCard(canvas, Rect::around({}, size), code);
    canvas.restore();
}

}  // namespace

Sprite spotSprite(Vec2 size, std::string caption, std::string note) {
    return makeSprite(size, [size, caption = std::move(caption), note = std::move(note)](Canvas& canvas) {
        const Vec2 center = size / 2;
        // The shorter side sets the ring. In a spot of 100 by 100 the caption lies at y 50 - 29 =
        // 21 and the note at 81.
        paintRing(canvas, center, std::min(size.x, size.y) / 2);
        // The chips stack in the middle, between the caption and the note.
        theme::paintFittedText(canvas, caption, center - Vec2{0, size.y * 0.29}, size.x * 0.5, Font{14}, kPrint);
        if (!note.empty()) {
            theme::paintFittedText(canvas, note, center + Vec2{0, size.y * 0.31}, size.x * 0.62,
                                   Font{10, Weight::SemiBold}, kPrint.withAlpha(0.85));
        }
    });
}

Sprite cardPlaceSprite(Vec2 size, std::string caption) {
    return makeSprite(size, [size, caption = std::move(caption)](Canvas& canvas) {
        // The top 22 units belong to the caption, so a height of 148 leaves 126 for the outline; a
        // caller has to count them in.
        const Rect place{0, 22, size.x, size.y - 22};
        canvas.fill(Path::roundRect(place.inset(1), 8), kBlack.withAlpha(0.14));
        canvas.stroke(Path::roundRect(place.inset(1), 8), kPrint.withAlpha(0.6), 1.6);
        canvas.text(caption, {size.x / 2, 9}, Font{12, Weight::SemiBold}, kPrint.withAlpha(0.9));
    });
}

Sprite titleSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Rect area = Rect::ofSize(size);
        const Paint gold = theme::goldPaint(area);
        theme::paintFittedText(canvas, "CASINO", {size.x / 2, 30}, size.x, Font{34}, gold);
        theme::paintFittedText(canvas, "WAR", {size.x / 2, 72}, size.x, Font{40}, gold);
        canvas.stroke(Path::line({size.x * 0.2, 104}, {size.x * 0.8, 104}), kPrint.withAlpha(0.5), 1.2);
        const Font small{12, Weight::SemiBold};
        canvas.text("HIGHER CARD WINS", {size.x / 2, 126}, small, kPrint.withAlpha(0.85));
        canvas.text("TIE BET PAYS 10 TO 1", {size.x / 2, 148}, small, kPrint.withAlpha(0.85));
        canvas.text("WAR OR FOLD ON A TIE", {size.x / 2, 170}, small, kPrint.withAlpha(0.85));
    });
}

Sprite deckSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            // The 8 units kept back are four steps of 2, so the rearmost card ends exactly at the
            // right edge. The height has to hold a card and the same 8.
            const Vec2 card{size.x - 8, (size.x - 8) * kCardAspect};
            // Painted from back to front: layer 0, the lowest and leftmost, comes last and lies on
            // top. Only the rearmost casts a shadow, so none falls on the cards of the pile.
            for (int layer = 4; layer >= 0; --layer) {
                const Rect place{layer * 2.0, size.y - card.y - layer * 2.0, card.x, card.y};
                if (layer == 4) canvas.shadow(Path::roundRect(place, 5), 6, kBlack.withAlpha(0.6), {0, 3});
                paintPlayingCard(canvas, place, CardCode::back(CardBack::Deck));
            }
        },
        8);
}

Sprite warBannerSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            const Rect ribbon = Rect::ofSize(size);
            canvas.shadow(Path::roundRect(ribbon, size.y / 2), 10, theme::kGold.withAlpha(0.55));
            canvas.fill(Path::roundRect(ribbon, size.y / 2), Paint::vertical(ribbon, theme::kSlate, theme::kInk));
            // Half the line, 1.25, is less than the inset of 1.5, so the border stays within the
            // ribbon.
            canvas.stroke(Path::roundRect(ribbon.inset(1.5), size.y / 2 - 1.5), theme::goldPaint(ribbon), 2.5);
            canvas.text("WAR!", ribbon.center(), Font{size.y * 0.56}, theme::goldPaint(ribbon));
        },
        14);
}

Sprite blankCardSprite(Vec2 size) {
    static SpriteCache<std::tuple<long, long>> made;
    // The key is the size in quarter units: widths of 70 and 70.1 both give 280 and can share a
    // sprite, while 70.2 gives 281. The static cache keeps the sprites between calls.
    return made.get({std::lround(size.x * 4), std::lround(size.y * 4)}, [size] {
        return makeSprite(
            size,
            [size](Canvas& canvas) {
                const Path card = Path::roundRect(Rect::ofSize(size), size.x * 0.08);
                canvas.shadow(card, 3, kBlack.withAlpha(0.35), {0, 1.5});
                canvas.fill(card, theme::kIvory);
                canvas.stroke(card, kBlack.withAlpha(0.2), 1);
            },
            0.05 * size.x);
    });
}

Sprite casinoWarTile() {
    return lobbyTile(
        {.title = "Casino War", .felt = kWarFelt, .emblem = [](Canvas& canvas) {
             const Vec2 middle{kTileSize.x / 2, 70};
             paintTurnedCard(canvas, middle + Vec2{-30, 4}, 50, -14, CardCode::face(Suit::Spade, Rank::King));
             paintTurnedCard(canvas, middle + Vec2{30, 4}, 50, 14, CardCode::face(Suit::Heart, Rank::Queen));
             // The cards are 50 wide with centres 60 apart, which leaves a gap of 10 before they
             // are turned. The badge, 40 across and painted last, covers it.
             const Rect badge = Rect::around(middle + Vec2{0, 6}, {40, 40});
             canvas.shadow(Path::circle(badge.center(), 20), 6, kBlack.withAlpha(0.7), {0, 2});
             canvas.fill(Path::circle(badge.center(), 20), theme::kInk);
             canvas.stroke(Path::circle(badge.center(), 19), theme::goldPaint(badge), 2);
             canvas.text("VS", badge.center(), Font{15}, theme::kGoldLight);
         }});
}

}  // namespace casino::cards::casino_war
