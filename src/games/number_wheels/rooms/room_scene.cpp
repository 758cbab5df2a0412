#include "games/number_wheels/rooms/room_scene.h"

#include "games/number_wheels/art/bonus_ball.h"
#include "shared/art/lobby_tile.h"
#include "shared/number_wheel/number_wheel_art.h"

namespace casino::number_wheels {
namespace {

void paintTiltedSpot(Canvas& canvas, const GameArt& art, int result, Vec2 center, double degrees) {
    const Rect area = Rect::around({}, art.spotRect(result).size());
    canvas.save();
    canvas.translate(center);
    canvas.rotate(degrees);
    canvas.scale(60 / area.h);
    canvas.shadow(Path::roundRect(area, kSpotCorner), 8, kBlack.withAlpha(0.7), {0, 4});
    art.paintSpot(canvas, result, area);
    canvas.restore();
}

void paintWheel(Canvas& canvas, const GameArt& art, Vec2 hub, double scale, int result) {
    canvas.save();
    canvas.translate(hub);
    canvas.scale(scale);
    paintNumberWheel(canvas, art.wheelSlots(), result, [](Canvas& on) { paintBonusBall(on, 2, kWheelHubRadius - 9); });
    canvas.restore();
}

/// The rotor at speed: streaks of light round it, thickest behind the pointer.
void paintSpinStreaks(Canvas& canvas, Vec2 hub, double scale) {
    for (const double ring : {0.62, 0.78}) {
        const double radius = ring * kWheelRotorRadius * scale;
        for (const double from : {20.0, 200.0}) {
            canvas.stroke(Path::sector(hub, radius - 1.2, radius + 1.2, from, from + 110),
                          Paint::linear(hub + polar(radius, from), hub + polar(radius, from + 110),
                                        {{0, kWhite.withAlpha(0)}, {1, kWhite.withAlpha(0.7)}}),
                          1.5);
        }
    }
}

/// The tile of a room of each kind sees the wheel its own way: at rest between two spots, spinning with one spot
/// beside it, or the top of it large with the spot the room pays.
void paintEmblem(Canvas& canvas, const GameArt& art, std::string_view badge) {
    if (badge == "TIMER") {
        const Vec2 hub{128, 100};
        paintWheel(canvas, art, hub, 0.52, 5);
        paintSpinStreaks(canvas, hub, 0.52);
        paintTiltedSpot(canvas, art, 1, {36, 108}, -10);
    } else if (badge.empty()) {
        paintWheel(canvas, art, {kTileSize.x / 2, 92}, 0.44, 7);
        paintTiltedSpot(canvas, art, 3, {30, 102}, -14);
        paintTiltedSpot(canvas, art, 8, {170, 102}, 14);
    } else {
        paintWheel(canvas, art, {80, 150}, 0.66, 6);
        paintTiltedSpot(canvas, art, 6, {164, 84}, 8);
    }
}

}  // namespace

Sprite roomTile(const WheelRoom& room) {
    return lobbyTile(
        {.title = std::string(room.title),
         .badge = std::string(room.badge),
         .felt = room.furniture.felt,
         .emblem = [art = room.art, badge = room.badge](Canvas& canvas) { paintEmblem(canvas, *art, badge); },
         .timed = !room.badge.empty()});
}

}  // namespace casino::number_wheels
