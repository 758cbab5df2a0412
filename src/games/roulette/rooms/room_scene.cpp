#include "games/roulette/rooms/room_scene.h"

#include "games/roulette/racetrack/racetrack_art.h"
#include "games/roulette/rules/racetrack.h"
#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"

namespace casino::roulette {
namespace {

void paintTileWheel(Canvas& canvas, const RouletteRoom& room, double y, double radius) {
    canvas.save();
    canvas.translate({kTileSize.x / 2, y});
    paintWheel(canvas, *room.layout, room.furniture.finish, radius);
    canvas.restore();
}

void paintTileRacetrack(Canvas& canvas, const RouletteFurniture& furniture) {
    const RacetrackGeometry track({440, 128});
    canvas.save();
    canvas.translate({kTileSize.x / 2, 104});
    canvas.rotate(-7);
    canvas.scale(0.41);
    canvas.translate(track.size() / -2);
    canvas.shadow(track.oval(0), 16, kBlack.withAlpha(0.8), {0, -6});
    paintRacetrack(canvas, track, furniture.felt);
    if (furniture.racetrack == Racetrack::WithAmounts) {
        for (const int number : NeighbourbetsList(31)) paintChip(canvas, track.pocketOf(number), 12, chipColor(50), "");
    }
    canvas.restore();
}

void paintEmblem(Canvas& canvas, const RouletteRoom& room) {
    if (room.furniture.racetrack == Racetrack::None) {
        paintTileWheel(canvas, room, 86, 80);
        if (room.tileMotif) {
            room.tileMotif(canvas);
        } else {
            paintChip(canvas, {166, 112}, 17, chipColor(10), "10");
            paintChip(canvas, {176, 88}, 17, chipColor(50), "50");
        }
    } else {
        paintTileWheel(canvas, room, 68, 62);
        paintTileRacetrack(canvas, room.furniture);
    }
}

}  // namespace

Sprite roomTile(const RouletteRoom& room) {
    return lobbyTile({.title = std::string(room.title),
                      .badge = std::string(room.badge),
                      .felt = room.furniture.felt,
                      .emblem = [&room](Canvas& canvas) { paintEmblem(canvas, room); },
                      .timed = room.furniture.sidePanel == SidePanel::Countdown});
}

}  // namespace casino::roulette
