#include "games/digit_wheels/art/tiles.h"

#include <string>
#include <vector>

#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

constexpr Color kOuterRing = rgb(0xA3202F);
constexpr Color kMiddleRing = rgb(0x17804F);
constexpr Color kInnerRing = rgb(0x1E5AA8);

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
};

void paintRing(Canvas& canvas, const DigitRing& ring) {
    const double middle = (ring.inner + ring.outer) / 2;
    const Font font{(ring.outer - ring.inner) * 0.62};
    for (int digit = 0; digit < 10; ++digit) {
        const double angle = (digit - ring.shown) * 36.0;
        const Color color = digit % 2 == 0 ? ring.color : ring.color.darker(0.4);
        canvas.fill(Path::sector({}, ring.inner, ring.outer, angle - 18, angle + 18),
                    Paint::radial({}, ring.outer, {{0, color.darker(0.3)}, {0.8, color}, {1, color.lighter(0.1)}}));
        canvas.stroke(Path::line(polar(ring.inner, angle + 18), polar(ring.outer, angle + 18)),
                      theme::kGold.withAlpha(0.7), 0.8);
        canvas.save();
        canvas.rotate(angle);
        canvas.text(std::to_string(digit), {0, -middle}, font, theme::kIvory);
        canvas.restore();
    }
    const Rect bounds = Rect::around({}, {2 * ring.outer, 2 * ring.outer});
    canvas.stroke(Path::circle({}, ring.outer), theme::goldPaint(bounds), 1.6);
    canvas.stroke(Path::circle({}, ring.inner), theme::goldPaint(bounds), 1.2);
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
    const Rect bounds = Rect::around({}, {2 * radius, 2 * radius});
    canvas.shadow(Path::circle({}, radius), 4, kBlack.withAlpha(0.7), {0, 1.5});
    canvas.fill(Path::circle({}, radius), theme::goldPaint(bounds));
    canvas.fill(Path::circle({}, radius - 3),
                Paint::radial({}, radius, {{0, rgb(0x2A3547)}, {1, theme::kInk}}, {0, -radius / 3}));
    canvas.text(multiplier, {0, 0}, {radius * 0.8}, theme::goldPaint(bounds));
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
    canvas.translate({kTileSize.x / 2 + (picture.secondsLeft > 0 ? 4 : 0), 80});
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
    return digitTile("Double Chance", theme::kTealFelt,
                     {.rings = {{42, 66, kOuterRing, 3}, {20, 42, kInnerRing, 7}}, .multiplier = "2X"});
}

Sprite doubleChanceTimerTile() {
    return digitTile("Double Chance", theme::kNightFelt,
                     {.rings = {{36, 57, kOuterRing, 5}, {17, 36, kInnerRing, 2}},
                      .multiplier = "3X",
                      .secondsLeft = 0.35,
                      .zone = rgb(0xF2D21B)});
}

Sprite tripleWheelTile() {
    return digitTile(
        "Triple Wheel", theme::kVioletFelt,
        {.rings = {{48, 66, kOuterRing, 3}, {32, 48, kMiddleRing, 0}, {17, 32, kInnerRing, 5}}, .multiplier = "2X"});
}

Sprite tripleWheelTimerTile() {
    return digitTile("Triple Wheel", theme::kBlueFelt,
                     {.rings = {{43, 57, kOuterRing, 7}, {29, 43, kMiddleRing, 4}, {16, 29, kInnerRing, 1}},
                      .multiplier = "2X",
                      .secondsLeft = 0.7});
}

}  // namespace casino::digit_wheels
