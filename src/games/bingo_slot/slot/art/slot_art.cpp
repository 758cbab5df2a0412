/*
 * Draws the slot's static pictures in code, each function returning a sprite whose painter works
 * in the sprite's own units. Positions are derived from the size or window passed in, so the art
 * follows the layout given by the caller. The cabinet and the payline are separate sprites, which
 * lets the cards lie between them. The lobby tile paints its own small frame and cards instead of
 * reusing the cabinet.
 */
#include "games/bingo_slot/slot/art/slot_art.h"

#include "shared/art/lobby_tile.h"
#include "shared/art/suit_art.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"

namespace casino::bingo_slot::slot {
namespace {

// `direction` is 1 for an arrow pointing right and -1 for one pointing left: the base lies 14
// behind the tip and 20 high.
void paintArrow(Canvas& canvas, Vec2 tip, double direction, const Paint& paint) {
    canvas.fill(Path::polygon({tip, tip + Vec2{-direction * 14, -10}, tip + Vec2{-direction * 14, 10}}), paint);
}

}  // namespace

Sprite cabinetSprite(Vec2 size, const Rect& window, double laneWidth, double laneGap) {
    // The painter captures copies, so it keeps no reference to the caller's `window`.
    return makeSprite(
        size,
        [size, window, laneWidth, laneGap](Canvas& canvas) {
            const Rect body = Rect::ofSize(size);
            const Path outline = Path::roundRect(body.inset(1), 22);
            canvas.shadow(outline, 18, kBlack.withAlpha(0.6), {0, 6});
            canvas.fill(outline, Paint::vertical(body, theme::kSlate, theme::kInk));
            canvas.stroke(outline, theme::goldPaint(body), 2.5);
            canvas.stroke(Path::roundRect(body.inset(9), 16), theme::kGold.withAlpha(0.35), 1);

            const Path glass = Path::roundRect(window.inset(-4), 12);
            canvas.fill(glass, kBlack.withAlpha(0.55));
            canvas.stroke(glass, theme::goldPaint(window), 2);
            // Centres three lanes and two gaps in the window. With a window 400 wide, lanes of 120
            // and gaps of 10, the rest is 20, so the lanes start 10, 140 and 270 in from its left
            // edge.
            const double left = window.x + (window.w - 3 * laneWidth - 2 * laneGap) / 2;
            for (int lane = 0; lane < 3; ++lane) {
                // Each strip reaches 4 past its lane on both sides, so a dark rim shows beside the
                // cards; gaps under 8 would make strips overlap.
                const Rect strip{left + lane * (laneWidth + laneGap) - 4, window.y, laneWidth + 8, window.h};
                canvas.fill(Path::rect(strip),
                            Paint::linear({strip.x, 0}, {strip.right(), 0},
                                          {{0, rgb(0x0E1420)}, {0.5, rgb(0x2B3648)}, {1, rgb(0x0E1420)}}));
            }
            // The arrows mark the window's middle height, which is where the result cards come to
            // rest.
            const double middle = window.y + window.h / 2;
            paintArrow(canvas, {window.x - 6, middle}, 1, theme::goldPaint(window));
            paintArrow(canvas, {window.right() + 6, middle}, -1, theme::goldPaint(window));
            theme::paintFittedText(canvas, "THREE REEL SLOTS", {size.x / 2, window.y / 2 + 2}, size.x - 60, Font{20},
                                   theme::goldPaint(body));
        },
        24);
}

Sprite paylineSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const double y = size.y / 2;
        canvas.stroke(Path::line({0, y}, {size.x, y}), theme::kGold.withAlpha(0.35), 2);
    });
}

Sprite winEmblemSprite(Vec2 size) {
    return makeSprite(size, [size](Canvas& canvas) {
        const Vec2 centre = size / 2;
        // The height is capped by both sides of the sprite: half its height, or the height at
        // which a card is 0.36 of its width. The card keeps its proportions either way.
        const double high = std::min(size.y * 0.5, size.x * 0.36 * kCardAspect);
        const Vec2 card{high / kCardAspect, high};
        const Rect area = Rect::around({0, 0}, card);
        constexpr std::array suits{Suit::Spade, Suit::Heart, Suit::Diamond};
        canvas.fill(Path::circle(centre, std::min(size.x, size.y) * 0.45),
                    Paint::radial(centre, std::min(size.x, size.y) * 0.45,
                                  {{0, theme::kGold.withAlpha(0.12)}, {1, theme::kGold.withAlpha(0)}}));
        // i - 1 runs -1, 0, 1: the outer cards move 0.55 of a card's width sideways, drop 0.06 of
        // its height and turn 14 either way, while the middle one stays upright. Save and restore
        // keep one card's transform from adding to the next.
        for (int i = 0; i < 3; ++i) {
            canvas.save();
            canvas.translate(centre + Vec2{(i - 1) * card.x * 0.55, card.y * 0.06 * std::abs(i - 1)});
            canvas.rotate((i - 1) * 14.0);
            const Path outline = Path::roundRect(area, card.x * 0.1);
            canvas.fill(outline, theme::kInk.withAlpha(0.55));
            canvas.stroke(outline, theme::kGold.withAlpha(0.45), 1.5);
            canvas.stroke(Path::roundRect(area.inset(card.x * 0.08), card.x * 0.07), theme::kGold.withAlpha(0.2), 1);
            paintSuit(canvas, suits[static_cast<std::size_t>(i)], {0, 0}, card.x * 0.5, theme::kGold.withAlpha(0.3));
            canvas.restore();
        }
    });
}

Sprite slotTile() {
    return lobbyTile(
        {.title = "Three Reel Slots", .felt = kSlotFelt, .emblem = [](Canvas& canvas) {
             const Rect frame = Rect::around({kTileSize.x / 2, 68}, {176, 100});
             canvas.shadow(Path::roundRect(frame, 12), 8, kBlack.withAlpha(0.7), {0, 3});
             canvas.fill(Path::roundRect(frame, 12), Paint::vertical(frame, theme::kSlate, theme::kInk));
             canvas.stroke(Path::roundRect(frame.inset(1), 11), theme::goldPaint(frame), 2);
             const std::array cards{CardCode::face(Suit::Spade, Rank::Ace), CardCode::face(Suit::Spade, Rank::King),
                                    CardCode::face(Suit::Spade, Rank::Queen)};
             for (int i = 0; i < 3; ++i) {
                 // Cards 44 wide at steps of 52 leave gaps of 8. The row is 148 wide, so 14
                 // remains on each side of the 176 frame.
                 const Rect card =
                     Rect::around({frame.center().x + (i - 1) * 52.0, frame.center().y}, {44, 44 * kCardAspect});
                 paintPlayingCard(canvas, card, cards[static_cast<std::size_t>(i)]);
             }
             // Stroked last, so that the payline crosses the cards.
             canvas.stroke(Path::line({frame.x + 6, frame.center().y}, {frame.right() - 6, frame.center().y}),
                           theme::kGold.withAlpha(0.8), 1.5);
         }});
}

}  // namespace casino::bingo_slot::slot
