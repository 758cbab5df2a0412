/*
 * Paints the blackjack table's pictures from vector shapes. paintTablePrint draws straight onto
 * the given canvas: its arcs and curved text share the centre kArcCenter, and the shoe and the
 * tray stand where shoeCenter and trayCenter put them for the same spread. The sprite functions
 * hand makeSprite a lambda that draws into a picture of the wanted size, and blackjackTile passes
 * its emblem to lobbyTile.
 */
#include "games/cards/blackjack/art/blackjack_art.h"

#include <cmath>
#include <numbers>

#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"
#include "shared/cards/card_art.h"

namespace casino::cards::blackjack {
namespace {

constexpr Vec2 kArcCenter{400, 0};
/// Of the spread, the shoe and the tray move out by this share each, the rail by half.
constexpr double kShoeShare = 0.4;

/// An arc about `kArcCenter`, drawn out sideways by `wider` units at each end.
Path wideArc(double radius, double wider, double fromDegrees, double toDegrees) {
    // The rightmost transform applies first: the centre goes to the origin, x is scaled, and the
    // centre goes back. With a radius of 548 and 50 wider, x grows by 598 / 548, so a point level
    // with the centre moves out by 50, one nearer the middle by less, and heights stay.
    Path arc;
    arc.arc(kArcCenter, radius, fromDegrees, toDegrees);
    return arc.transformed(Transform::translation(kArcCenter) * Transform::scaling({(radius + wider) / radius, 1}) *
                           Transform::translation(kArcCenter * -1));
}

/// Text set along an arc about `kArcCenter`, each letter upright to it.
void arcText(Canvas& canvas, std::string_view text, double radius, const Font& font, Color color) {
    // Letters go one char at a time, so the text must hold single-byte characters. With y pointing
    // down, pi / 2 is the lowest point of the circle and larger angles lie to its left, so the
    // text starts half its span to the left and the angle falls. The factor 1.08 spaces the
    // letters and must be the same here and in step, or the text would sit off centre.
    const double width = canvas.textWidth(text, font) * 1.08;
    const double span = width / radius;
    double angle = std::numbers::pi / 2 + span / 2;
    for (const char letter : text) {
        const std::string glyph(1, letter);
        const double step = canvas.textWidth(glyph, font) * 1.08 / radius;
        const double at = angle - step / 2;
        canvas.save();
        canvas.translate(kArcCenter + Vec2{std::cos(at), std::sin(at)} * radius);
        // cos and sin take radians, rotate takes degrees. A letter at the very bottom gets no
        // turn.
        canvas.rotate((at - std::numbers::pi / 2) * 180 / std::numbers::pi);
        canvas.text(glyph, {0, 0}, font, color);
        canvas.restore();
        angle -= step;
    }
}

void paintShoe(Canvas& canvas, Vec2 center) {
    const Rect box = Rect::around(center, {70, 54});
    canvas.shadow(Path::roundRect(box, 8), 8, kBlack.withAlpha(0.5), {0, 4});
    canvas.fill(Path::roundRect(box, 8), Paint::vertical(box, rgb(0x3B2A1E), rgb(0x1E140D)));
    canvas.stroke(Path::roundRect(box.inset(1), 7), theme::kGoldDark, 1.5);
    const Rect slot = Rect::around(center + Vec2{-6, -2}, {40, 40 * kCardAspect * 0.55});
    // The card keeps its proportions in the sprite and is pressed into a slot of little more than
    // half that height, as if seen lying down.
    canvas.draw(cardSprite(CardCode::back(CardBack::Collected), {34, 34 * kCardAspect}), slot);
}

void paintTray(Canvas& canvas, Vec2 center) {
    const Rect box = Rect::around(center, {64, 50});
    canvas.shadow(Path::roundRect(box, 6), 6, kBlack.withAlpha(0.4), {0, 3});
    canvas.fill(Path::roundRect(box, 6), theme::kInk.withAlpha(0.55));
    canvas.stroke(Path::roundRect(box.inset(1), 5), theme::kGoldDark.withAlpha(0.8), 1.2);
}

}  // namespace

Vec2 shoeCenter(double spread) {
    // At a spread of 100 the shoe stands at x = 668 and the tray at 132, both 268 from the middle
    // at 400.
    return {628 + kShoeShare * spread, 126};
}

Vec2 trayCenter(double spread) {
    return {172 - kShoeShare * spread, 126};
}

void paintTablePrint(Canvas& canvas, double spread) {
    // The rail along the player's side; a path's arc counts its degrees clockwise from the top.
    const Path rail = wideArc(548, spread / 2, 92, 268);
    // One path is stroked three times, wide to narrow: 20 over 26 leaves a dark border of 3 on
    // either side. In the reverse order the wide stroke would hide the others.
    canvas.stroke(rail, rgb(0x3A2416), 26);
    canvas.stroke(rail, rgb(0x5A3A22), 20);
    canvas.stroke(rail, theme::kGoldDark.withAlpha(0.7), 1.5);
    // This line widens by the share by which the shoe and the tray move, while the curved texts
    // keep their place.
    canvas.stroke(wideArc(300, kShoeShare * spread, 121, 239), theme::kGold.withAlpha(0.45), 1.5);
    arcText(canvas, "BLACKJACK PAYS 6 TO 5", 282, {.size = 17, .weight = Weight::Bold}, theme::kGold);
    arcText(canvas, "DEALER STANDS ON ALL 17s         INSURANCE PAYS 2 TO 1", 254,
            {.size = 11, .weight = Weight::SemiBold}, theme::kIvory.withAlpha(0.75));
    // The dealer's place, named below it: the dealer stands behind it.
    const Rect dealer = Rect::around({400, 150}, {250, 96});
    canvas.stroke(Path::roundRect(dealer, 14), theme::kGold.withAlpha(0.35), 1.5);
    canvas.text("DEALER", {400, 210}, {.size = 11, .weight = Weight::SemiBold}, theme::kGold.withAlpha(0.8));
    paintShoe(canvas, shoeCenter(spread));
    paintTray(canvas, trayCenter(spread));
}

Sprite spotSprite(Vec2 size, bool lit) {
    return makeSprite(size, [size, lit](Canvas& canvas) {
        const Vec2 center = size / 2;
        // The inner ring has a radius of size.x / 2 - 9, so the spot must be wider than 18.
        const double radius = size.x / 2 - 3;
        if (lit) canvas.shadow(Path::circle(center, radius), 6, theme::kGoldLight.withAlpha(0.8));
        canvas.fill(Path::circle(center, radius),
                    Paint::radial(center, radius, {{0, kWhite.withAlpha(0.10)}, {1, kBlack.withAlpha(0.15)}}));
        canvas.stroke(Path::circle(center, radius), lit ? theme::kGoldLight : theme::kGold.withAlpha(0.8), lit ? 3 : 2);
        canvas.stroke(Path::circle(center, radius - 6), theme::kGold.withAlpha(0.35), 1);
    });
}

Sprite resultSprite(BJResult result, Vec2 size) {
    struct Look {
        const char* text;
        Color color;
    };
    // A result not named here falls to a black badge without text.
    const Look look = [result]() -> Look {
        switch (result) {
            case BJResult::BLACKJACK: return {"BLACKJACK", theme::kGold};
            case BJResult::PUSH: return {"PUSH", rgb(0x6F7A86)};
            case BJResult::WIN: return {"WIN", theme::kGreen};
            case BJResult::LOOSE: return {"LOSE", theme::kRed};
            case BJResult::BURST: return {"BUST", rgb(0x8E2433)};
            default: return {"", kBlack};
        }
    }();
    return makeSprite(
        size,
        [size, look](Canvas& canvas) {
            const Rect box = Rect::ofSize(size).inset(2);
            canvas.shadow(Path::roundRect(box, box.h / 2), 4, kBlack.withAlpha(0.5), {0, 2});
            canvas.fill(Path::roundRect(box, box.h / 2), Paint::vertical(box, look.color.lighter(0.15), look.color));
            canvas.stroke(Path::roundRect(box.inset(0.5), box.h / 2), theme::kIvory.withAlpha(0.7), 1);
            // The ink is chosen by the badge's colour, so another result given the same gold would
            // get dark ink too.
            const Color ink = look.color == theme::kGold ? theme::kInk : theme::kIvory;
            canvas.text(look.text, box.center(), {.size = box.h * 0.55, .weight = Weight::Bold}, ink);
        },
        4);
}

Sprite arrowSprite(Vec2 size) {
    return makeSprite(
        size,
        [size](Canvas& canvas) {
            const Path arrow = Path::polygon({{0, 0}, {size.x, 0}, {size.x / 2, size.y}});
            canvas.shadow(arrow, 4, theme::kGoldLight.withAlpha(0.7));
            canvas.fill(arrow, Paint::vertical(Rect::ofSize(size), theme::kGoldLight, theme::kGold));
        },
        4);
}

Sprite blackjackTile() {
    return lobbyTile({.title = "Blackjack", .felt = kBlackjackFelt, .emblem = [](Canvas& canvas) {
                          const Vec2 size{50, 50 * kCardAspect};
                          // The card is drawn about the origin after the move and the turn, so it
                          // turns about its own centre. The code is dereferenced unchecked and
                          // must be one that CardCode::read can read.
                          const auto card = [&](const char* code, Vec2 center, double degrees) {
                              canvas.save();
                              canvas.translate(center);
                              canvas.rotate(degrees);
                              canvas.shadow(Path::roundRect(Rect::around({}, size), 5), 5, kBlack.withAlpha(0.5));
                              canvas.draw(cardSprite(*CardCode::read(code), size), Rect::around({}, size));
                              canvas.restore();
                          };
                          card("SA", {82, 70}, -12);
                          card("HK", {116, 66}, 10);
                          paintChip(canvas, {150, 100}, 17, chipColor(100), "100");
                          canvas.text("21", {46, 106}, {.size = 22, .weight = Weight::Bold}, theme::kGold);
                      }});
}

}  // namespace casino::cards::blackjack
