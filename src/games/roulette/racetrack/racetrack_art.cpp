/*
 * Paints the racetrack from the bottom up: shadow and felt, the number cells, the sectors, and
 * last the gold lines of both ovals, which run over the edges of what was painted before. The
 * shapes come from the geometry that also outlines the bet spots, so picture and click areas
 * agree. The light for a hovered spot is painted separately and leaves the print as it is.
 */
#include "games/roulette/racetrack/racetrack_art.h"

#include <fmt/core.h>

#include "games/roulette/rules/racetrack.h"
#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

struct SectorName {
    int key;
    std::string_view name;
};

constexpr SectorName kSectors[] = {{kTiers, "TIERS"}, {kOrphelins, "ORPHELINS"}, {kVoisins, "VOISINS"}};

/// As on the wheel, each number has a darker pocket, which here takes the chip.
void paintCell(Canvas& canvas, const RacetrackGeometry& track, int number) {
    const Color color = pocketColor(SingleZero().colourOf(number));
    // The gradient runs from the chip's place to the number, so the cell is darkest under the chip
    // and lightest behind the text.
    canvas.fill(track.outlineOf(number),
                Paint::linear(track.pocketOf(number), track.centreOf(number),
                              {{0, color.darker(0.45)}, {0.5, color.darker(0.1)}, {1, color.lighter(0.06)}}));
    canvas.stroke(track.outlineOf(number), theme::kGold.withAlpha(0.5), 0.7);
    canvas.fill(Path::circle(track.pocketOf(number), 1.6), theme::kGold.withAlpha(0.75));
    canvas.text(pocketText(number), track.centreOf(number), {.size = 13.5}, theme::kIvory);
}

void paintSector(Canvas& canvas, const RacetrackGeometry& track, const SectorName& sector) {
    const Vec2 centre = track.centreOf(sector.key);
    // Only the middle sector is tinted. For the other two the alpha is 0, and the felt shows
    // unchanged.
    canvas.fill(track.outlineOf(sector.key), kBlack.withAlpha(sector.key == kOrphelins ? 0.16 : 0));
    canvas.stroke(track.outlineOf(sector.key), theme::kGold.withAlpha(0.6), 1);
    canvas.text(sector.name, centre - Vec2{0, 8}, {.size = 13}, theme::kGoldLight);
    // Counted from the list that also lights the group, so the caption follows any change of the
    // rules.
    canvas.text(fmt::format("{} chips", NeighbourbetsList(sector.key).size()), centre + Vec2{0, 9},
                {.size = 12, .weight = Weight::Regular}, theme::kIvory.withAlpha(0.75));
}

}  // namespace

void paintRacetrack(Canvas& canvas, const RacetrackGeometry& track, Color felt) {
    const Rect area = Rect::ofSize(track.size());
    canvas.shadow(track.oval(0), 6, kBlack.withAlpha(0.55), {0, 3});
    canvas.fill(track.oval(1), Paint::vertical(area.inset(0, area.h * 0.3), felt.darker(0.55), felt.darker(0.1)));
    for (const int number : SingleZero().pockets) paintCell(canvas, track, number);
    for (const SectorName& sector : kSectors) paintSector(canvas, track, sector);
    canvas.stroke(track.oval(1), theme::kGold, 1.4);
    canvas.stroke(track.oval(0), theme::goldPaint(area), 2.4);
}

void paintGroupLight(Canvas& canvas, const RacetrackGeometry& track, int key) {
    // A number's key and a sector's key take the same way here; the list alone decides which cells
    // light up.
    for (const int number : NeighbourbetsList(key)) {
        canvas.fill(track.outlineOf(number), theme::kGoldLight.withAlpha(0.13));
        canvas.stroke(track.outlineOf(number), theme::kGoldLight, 1.8);
    }
}

}  // namespace casino::roulette
