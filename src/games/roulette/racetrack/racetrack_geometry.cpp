/*
 * Lays the wheel's numbers round an oval by way of slots, one for each pocket. A number is turned
 * into its slot, and a slot with a depth into a point; outlines, text places and chip places are
 * all built from these two steps. The sectors are bounded by the slots at which their runs of
 * numbers begin and end, so they follow the layout if the first number changes.
 */
#include "games/roulette/racetrack/racetrack_geometry.h"

#include "games/roulette/rules/racetrack.h"

namespace casino::roulette {
namespace {

// Cells on the top straight, the right bend, the bottom straight and the left bend.
constexpr double kTop = 13;
constexpr double kRight = 5;
constexpr double kBottom = 13;
// The four counts must add up to the pockets of the wheel: 13 + 5 + 13 + 6 = 37.
constexpr double kLeft = 6;

/// The number in the first cell. With it the zero lies in the right bend, and each sector beside its own numbers.
constexpr int kFirstNumber = 16;

double slotOf(int number) {
    const Layout& layout = SingleZero();
    // Rounding removes the floating-point residue of the angles. Number 1 lies two pockets after
    // 16 and so gets slot 2.
    return std::round(wrapDegrees(layout.angleOf(number) - layout.angleOf(kFirstNumber)) / layout.pocketDegrees());
}

std::vector<Vec2> joined(std::vector<Vec2> points, const std::vector<Vec2>& more) {
    points.insert(points.end(), more.begin(), more.end());
    return points;
}

}  // namespace

RacetrackGeometry::RacetrackGeometry(Vec2 size) : size_(size), band_(size.y * 0.315) {}

Path RacetrackGeometry::outlineOf(int key) const {
    switch (key) {
        // This run passes the first cell. With 37 added it goes forward from slot 27 to 39, over
        // 12 cells; without, it would go back from 27 to 2.
        case kTiers: return Path::polygon(edge(slotOf(27), slotOf(1) + 37, 1));
        case kOrphelins: return Path::polygon(joined(edge(slotOf(1), slotOf(22), 1), edge(slotOf(17), slotOf(27), 1)));
        case kVoisins: return Path::polygon(edge(slotOf(22), slotOf(17), 1));
        default:
            // The inner edge is walked backwards, so that the polygon closes without crossing
            // itself.
            return Path::polygon(joined(edge(slotOf(key), slotOf(key) + 1, 0), edge(slotOf(key) + 1, slotOf(key), 1)));
    }
}

Vec2 RacetrackGeometry::centreOf(int key) const {
    // The sector borders are slanted, so their middle is the mean of their ends on the top and
    // bottom straights.
    const double tiersEnd = (pointAt(slotOf(1), 1).x + pointAt(slotOf(27), 1).x) / 2;
    const double voisinsStart = (pointAt(slotOf(22), 1).x + pointAt(slotOf(17), 1).x) / 2;
    switch (key) {
        case kTiers: return {(band_ + tiersEnd) / 2, size_.y / 2};
        case kOrphelins: return {(tiersEnd + voisinsStart) / 2, size_.y / 2};
        case kVoisins: return {(voisinsStart + size_.x - band_) / 2, size_.y / 2};
        default: return pointAt(slotOf(key) + 0.5, 0.7);
    }
}

Vec2 RacetrackGeometry::pocketOf(int number) const {
    return pointAt(slotOf(number) + 0.5, 0.24);
}

Vec2 RacetrackGeometry::pointAt(double slot, double depth) const {
    const Vec2 left{size_.y / 2, size_.y / 2};
    const Vec2 right{size_.x - left.x, left.y};
    const double radius = size_.y / 2 - depth * band_;
    // Slots past the end wrap round: 39 is 2 again, and 37 closes the oval at 0.
    slot = std::fmod(slot, kTop + kRight + kBottom + kLeft);
    if (slot < kTop) return lerp(left, right, slot / kTop) + polar(radius, 0);
    slot -= kTop;
    if (slot < kRight) return right + polar(radius, 180 * slot / kRight);
    slot -= kRight;
    if (slot < kBottom) return lerp(right, left, slot / kBottom) + polar(radius, 180);
    return left + polar(radius, 180 + 180 * (slot - kBottom) / kLeft);
}

std::vector<Vec2> RacetrackGeometry::edge(double from, double to, double depth) const {
    constexpr int kStepsPerCell = 8;
    // The ends must lie at least one whole cell apart, or there would be 0 steps and a division by
    // zero below.
    const int steps = static_cast<int>(std::abs(to - from)) * kStepsPerCell;
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) points.push_back(pointAt(from + (to - from) * step / steps, depth));
    return points;
}

}  // namespace casino::roulette
