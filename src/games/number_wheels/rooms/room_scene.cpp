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

void paintEmblem(Canvas& canvas, const GameArt& art) {
    canvas.save();
    canvas.translate({kTileSize.x / 2, 92});
    canvas.scale(0.44);
    paintNumberWheel(canvas, art.wheelSlots(), 7, [](Canvas& hub) { paintBonusBall(hub, 2, kWheelHubRadius - 9); });
    canvas.restore();
    paintTiltedSpot(canvas, art, 3, {30, 102}, -14);
    paintTiltedSpot(canvas, art, 8, {170, 102}, 14);
}

}  // namespace

Sprite roomTile(const WheelRoom& room) {
    return lobbyTile({.title = std::string(room.title),
                      .badge = std::string(room.badge),
                      .felt = room.furniture.felt,
                      .emblem = [art = room.art](Canvas& canvas) { paintEmblem(canvas, *art); },
                      .timed = !room.badge.empty()});
}

}  // namespace casino::number_wheels
