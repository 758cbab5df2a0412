// The picture of the racetrack.
#pragma once

#include "games/roulette/racetrack/racetrack_geometry.h"
#include "platform/graphics/canvas.h"

namespace casino::roulette {

/// Its shadow reaches this far beyond the track.
inline constexpr double kRacetrackShadow = 10;

void paintRacetrack(Canvas& canvas, const RacetrackGeometry& track, Color felt);

/// Lights the numbers that a click on that NEIGHBOUR spot would play.
void paintGroupLight(Canvas& canvas, const RacetrackGeometry& track, int key);

}  // namespace casino::roulette
