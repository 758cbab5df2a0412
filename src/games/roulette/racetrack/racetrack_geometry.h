// The racetrack's shape: the wheel's numbers round an oval, and its three sectors inside.
#pragma once

#include "platform/graphics/path.h"

namespace casino::roulette {

class RacetrackGeometry {
public:
    static constexpr int kKeys = 40;

    explicit RacetrackGeometry(Vec2 size);

    Vec2 size() const { return size_; }
    /// Of a NEIGHBOUR spot.
    Path outlineOf(int key) const;
    /// Where its number or name is written.
    Vec2 centreOf(int key) const;
    /// Where a chip lies in a number's cell: near the outer edge, so that the number stays in sight.
    Vec2 pocketOf(int number) const;
    /// The oval that lies `depth` in from the outer edge, 1 being the inner edge of the numbers.
    Path oval(double depth) const { return Path::polygon(edge(0, 37, depth)); }

private:
    /// `slot` counts cells clockwise from the left end of the top straight.
    Vec2 pointAt(double slot, double depth) const;
    std::vector<Vec2> edge(double from, double to, double depth) const;

    Vec2 size_;
    double band_;
};

}  // namespace casino::roulette
