/*
 * Paints a room's lobby tile from the same description the table uses, so layout, finish and felt
 * agree between the two. roomTile hands lobbyTile a painter, and paintEmblem picks the picture by
 * racetrack first, then by tile shot and motif. Helpers that move or turn the canvas save and
 * restore it, so each next piece is placed in plain tile coordinates. Later pieces cover earlier
 * ones.
 */
#include "games/roulette/rooms/room_scene.h"

#include "games/roulette/racetrack/racetrack_art.h"
#include "games/roulette/rules/racetrack.h"
#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

void paintTileWheel(Canvas& canvas, const RouletteRoom& room, double y, double radius) {
    canvas.save();
    canvas.translate({kTileSize.x / 2, y});
    paintWheel(canvas, *room.layout, room.furniture.finish, radius);
    canvas.restore();
}

struct TrackShot {
    double y;
    double degrees;
    double scale;
};

void paintTileRacetrack(Canvas& canvas, const RouletteFurniture& furniture, TrackShot shot) {
    // Measured in the track's own units; at a scale of 0.42 it covers about 185 by 54 on the tile.
    const RacetrackGeometry track({440, 128});
    canvas.save();
    canvas.translate({kTileSize.x / 2, shot.y});
    canvas.rotate(shot.degrees);
    canvas.scale(shot.scale);
    // Shifts by half the track's size, innermost of the transforms, so that it turns and scales
    // about its middle and not its corner.
    canvas.translate(track.size() / -2);
    canvas.shadow(track.oval(0), 16, kBlack.withAlpha(0.8), {0, -6});
    paintRacetrack(canvas, track, furniture.felt);
    if (furniture.racetrack == Racetrack::WithAmounts) {
        for (const int number : NeighbourbetsList(31)) paintChip(canvas, track.pocketOf(number), 12, chipColor(50), "");
    } else {
        for (const int number : NeighbourbetsList(5)) paintChip(canvas, track.pocketOf(number), 12, chipColor(10), "");
    }
    canvas.restore();
}

/// A table clock, its hand at what is left of the betting time.
void paintTableClock(Canvas& canvas, Vec2 at, double radius, double share) {
    canvas.shadow(Path::circle(at, radius), 6, kBlack.withAlpha(0.7), {0, 2});
    canvas.fill(Path::circle(at, radius), theme::kIvory);
    // A share of 0.4 fills the sector up to 144 degrees, the same angle the hand gets below.
    canvas.fill(Path::sector(at, 0, radius - 3, 0, 360 * share), theme::kGreen.withAlpha(0.55));
    for (int tick = 0; tick < 12; ++tick) {
        const double angle = tick * 30.0;
        // Every third tick is longer: at radius 24 it runs from 17 to 21.5, the others from 19.
        canvas.stroke(Path::line(at + polar(radius - (tick % 3 == 0 ? 7 : 5), angle), at + polar(radius - 2.5, angle)),
                      theme::kInk, tick % 3 == 0 ? 1.8 : 1);
    }
    canvas.stroke(Path::line(at, at + polar(radius - 6, 360 * share)), theme::kRed, 2);
    canvas.fill(Path::circle(at, 2.5), theme::kInk);
    canvas.stroke(Path::circle(at, radius), theme::goldPaint(Rect::around(at, {2 * radius, 2 * radius})), 2.4);
}

void paintSpinningShot(Canvas& canvas, const RouletteRoom& room) {
    canvas.save();
    canvas.translate({kTileSize.x / 2 - 6, 76});
    // Squeezes the wheel so that it seems tilted: a radius of 96 becomes about 60 in height. The
    // clock is painted after the restore and stays round.
    canvas.transform(Transform::scaling({1, 0.62}));
    canvas.shadow(Path::circle({}, 96), 14, kBlack.withAlpha(0.75), {0, 12});
    paintSpinningWheel(canvas, *room.layout, room.furniture.finish, 96, 38, 205);
    canvas.restore();
    paintTableClock(canvas, {168, 108}, 24, 0.4);
}

// The hub may lie outside the tile. With the hub at y -30 and a radius of 118, just the lower part
// shows, down to y 88.
void paintCloseUpShot(Canvas& canvas, const RouletteRoom& room, Vec2 hub, double radius) {
    canvas.save();
    canvas.translate(hub);
    canvas.shadow(Path::circle({}, radius), 18, kBlack.withAlpha(0.7), {0, 6});
    canvas.rotate(-20);
    paintWheel(canvas, *room.layout, room.furniture.finish, radius);
    canvas.restore();
}

// Racetrack rooms return early: for them a motif is not painted, and a Spinning shot gives the
// whole wheel.
void paintEmblem(Canvas& canvas, const RouletteRoom& room) {
    if (room.furniture.racetrack != Racetrack::None) {
        if (room.tileShot == TileShot::CloseUp) {
            paintCloseUpShot(canvas, room, {kTileSize.x / 2, -30}, 118);
            paintTileRacetrack(canvas, room.furniture, {.y = 112, .degrees = 6, .scale = 0.42});
        } else {
            paintTileWheel(canvas, room, 68, 62);
            paintTileRacetrack(canvas, room.furniture, {.y = 104, .degrees = -7, .scale = 0.41});
        }
        return;
    }
    switch (room.tileShot) {
        case TileShot::Spinning: paintSpinningShot(canvas, room); break;
        case TileShot::CloseUp: paintCloseUpShot(canvas, room, {54, 150}, 150); break;
        case TileShot::Whole: paintTileWheel(canvas, room, 86, 80); break;
    }
    // A motif takes the place of the chips. A Spinning shot without one gets no chips, as the
    // clock already fills that corner.
    if (room.tileMotif) {
        room.tileMotif(canvas);
    } else if (room.tileShot == TileShot::CloseUp) {
        // Stacked from the bottom up, at y 112, 105, 98 and 91; just the top chip is labelled,
        // since it covers the others.
        for (int chip = 0; chip < 4; ++chip)
            paintChip(canvas, {162, 112.0 - 7 * chip}, 19, chipColor(100), chip == 3 ? "100" : "");
        paintChip(canvas, {130, 118}, 17, chipColor(10), "10");
    } else if (room.tileShot == TileShot::Whole) {
        paintChip(canvas, {166, 112}, 17, chipColor(10), "10");
        paintChip(canvas, {176, 88}, 17, chipColor(50), "50");
    }
}

}  // namespace

Sprite roomTile(const RouletteRoom& room) {
    // The painter holds the room by reference, so the room must outlive its use. The timed mark
    // follows the countdown panel, not the badge text.
    return lobbyTile({.title = std::string(room.title),
                      .badge = std::string(room.badge),
                      .felt = room.furniture.felt,
                      .emblem = [&room](Canvas& canvas) { paintEmblem(canvas, room); },
                      .timed = room.furniture.sidePanel == SidePanel::Countdown});
}

}  // namespace casino::roulette
