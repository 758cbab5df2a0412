#include "games/digit_wheels/art/tiles.h"

#include "games/digit_wheels/art/digit_art.h"

#include <string>
#include <vector>

#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

// As the rooms' rings, from the outside in: red, blue and green.
constexpr Color kFirstRing = rgb(0x8E1B2A);
constexpr Color kSecondRing = rgb(0x1D5C8C);
constexpr Color kThirdRing = rgb(0x2C7A3F);

/// One ring of the ten digits, turned so that `shown` stands under the pointer.
struct DigitRing {
    double inner;
    double outer;
    Color color;
    int shown;
};

struct TilePicture {
    std::vector<DigitRing> rings;  ///< outermost first
    std::string multiplier;        ///< on the hub
    double secondsLeft = 0;        ///< a timed room's countdown around the rings, as a share of the round; 0: none
    Color zone = theme::kGreen;
    Vec2 hub{kTileSize.x / 2, 84};  ///< a timed room's rings are seen closer, off the middle
};

void paintRing(Canvas& canvas, const DigitRing& ring) {
    canvas.save();
    canvas.rotate(-36.0 * ring.shown);
    paintDigitRing(canvas, ring.outer, ring.inner, ring.color);
    canvas.restore();
}

/// The digits under the pointer, lit as the room lights a result.
void paintLitColumn(Canvas& canvas, const TilePicture& picture) {
    for (const DigitRing& ring : picture.rings) {
        const Path slot = Path::sector({}, ring.inner + 0.8, ring.outer - 0.8, -17, 17);
        canvas.fill(slot, theme::kGoldLight.withAlpha(0.22));
        canvas.stroke(slot, theme::kGoldLight, 1.4);
    }
}

void paintHub(Canvas& canvas, double radius, const std::string& multiplier) {
    canvas.shadow(Path::circle({}, radius), 4, kBlack.withAlpha(0.7), {0, 1.5});
    canvas.fill(Path::circle({}, radius), theme::kInk);
    paintMultiplier(canvas, Rect::around({}, {2 * radius - 2, 2 * radius - 2}), multiplier);
}

void paintPointer(Canvas& canvas, double radius) {
    const Path pointer = Path::polygon({{-6, -radius - 6}, {6, -radius - 6}, {0, -radius + 5}});
    canvas.shadow(pointer, 3, kBlack.withAlpha(0.7), {0, 1.5});
    canvas.fill(pointer, theme::goldPaint(Rect::around({0, -radius}, {12, 12})));
}

/// The round's clock as a bezel: a tick for each second, and what is left of the betting time in its zone's colour.
void paintCountdown(Canvas& canvas, double radius, double secondsLeft, Color zone) {
    const double outer = radius + 9;
    canvas.fill(Path::sector({}, radius + 1, outer, 0, 360), theme::kInk);
    const Path left = Path::sector({}, radius + 2.5, outer - 1.5, 0, 360 * secondsLeft);
    canvas.shadow(left, 3, zone.withAlpha(0.8));
    canvas.fill(left, zone.lighter(0.2));
    for (int tick = 0; tick < 60; ++tick) {
        const double angle = tick * 6.0;
        const double length = tick % 5 == 0 ? 4 : 2;
        canvas.stroke(Path::line(polar(outer - 1 - length, angle), polar(outer - 1, angle)),
                      theme::kIvory.withAlpha(0.55), 0.8);
    }
    canvas.stroke(Path::circle({}, outer), theme::goldPaint(Rect::around({}, {2 * outer, 2 * outer})), 1.4);
}

void paintEmblem(Canvas& canvas, const TilePicture& picture) {
    const double outer = picture.rings.front().outer;
    canvas.translate(picture.hub);
    canvas.shadow(Path::circle({}, outer + (picture.secondsLeft > 0 ? 9 : 0)), 10, kBlack.withAlpha(0.6), {0, 4});
    if (picture.secondsLeft > 0) paintCountdown(canvas, outer, picture.secondsLeft, picture.zone);
    for (const DigitRing& ring : picture.rings) paintRing(canvas, ring);
    paintLitColumn(canvas, picture);
    paintHub(canvas, picture.rings.back().inner, picture.multiplier);
    paintPointer(canvas, outer);
}

Sprite digitTile(std::string title, Color felt, TilePicture picture) {
    const bool timed = picture.secondsLeft > 0;
    return lobbyTile({.title = std::move(title),
                      .badge = timed ? "TIMER" : "",
                      .felt = felt,
                      .emblem = [picture = std::move(picture)](Canvas& canvas) { paintEmblem(canvas, picture); },
                      .timed = timed});
}

}  // namespace

Sprite doubleChanceTile() {
    return digitTile("Double Chance", kDoubleChanceFelt,
                     {.rings = {{48, 76, kFirstRing, 3}, {23, 48, kSecondRing, 7}}, .multiplier = "2X"});
}

Sprite doubleChanceTimerTile() {
    return digitTile("Double Chance", kDoubleChanceFelt,
                     {.rings = {{58, 92, kFirstRing, 5}, {28, 58, kSecondRing, 2}},
                      .multiplier = "3X",
                      .secondsLeft = 0.35,
                      .zone = rgb(0xF2D21B),
                      .hub = {134, 104}});
}

Sprite tripleWheelTile() {
    return digitTile(
        "Triple Wheel", kTripleWheelFelt,
        {.rings = {{56, 76, kFirstRing, 3}, {37, 56, kSecondRing, 0}, {20, 37, kThirdRing, 5}}, .multiplier = "2X"});
}

Sprite tripleWheelTimerTile() {
    return digitTile("Triple Wheel", kTripleWheelFelt,
                     {.rings = {{70, 92, kFirstRing, 7}, {48, 70, kSecondRing, 4}, {26, 48, kThirdRing, 1}},
                      .multiplier = "2X",
                      .secondsLeft = 0.7,
                      .hub = {134, 104}});
}

}  // namespace casino::digit_wheels
