// The racetrack's shape: the wheel's numbers round an oval, and its three sectors inside.
#pragma once

#include "platform/graphics/path.h"

namespace casino::roulette {

class RacetrackGeometry {
public:
    static constexpr int kKeys = 40;

    explicit RacetrackGeometry(Vec2 size);

    /// Of a NEIGHBOUR spot.
    Path outlineOf(int key) const;
    Vec2 centreOf(int key) const;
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
