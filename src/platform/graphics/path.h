// Outlines, for painting and for shaped hit areas alike.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace casino {

/// Curves are flattened as they are added. Where contours overlap, the even-odd rule holds.
class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;

        bool operator==(const Contour&) const = default;
    };

    static Path line(Vec2 from, Vec2 to);
    static Path polygon(std::vector<Vec2> points);
    static Path rect(const Rect& rect);
    static Path roundRect(const Rect& rect, double radius);
    static Path circle(Vec2 center, double radius);
    /// A slice of a ring; angles as in `polar`. An inner radius of 0 gives a slice of a pie.
    static Path sector(Vec2 center, double innerRadius, double outerRadius, double fromDegrees, double toDegrees);

    Path& moveTo(Vec2 point);
    Path& lineTo(Vec2 point);
    Path& curveTo(Vec2 control1, Vec2 control2, Vec2 end);
    /// Runs clockwise when `toDegrees` is the larger, joined by a line to the open contour if there is one.
    Path& arc(Vec2 center, double radius, double fromDegrees, double toDegrees);
    Path& close();
    Path& add(const Path& other);

    Path transformed(const Transform& transform) const;
    bool contains(Vec2 point) const;
    const std::vector<Contour>& contours() const { return contours_; }

    bool operator==(const Path&) const = default;

private:
    std::vector<Contour> contours_;
};

}  // namespace casino
