/*
 * Builds outlines as lists of points and tests whether a point lies inside them. The ready-made
 * shapes are chains of the same building calls, and curves and arcs end up as short straight
 * pieces added by `lineTo`. A contour starts with a point in it, which `curveTo` and `contains`
 * rely on when they take the last one.
 */
#include "platform/graphics/path.h"

namespace casino {

Path Path::line(Vec2 from, Vec2 to) {
    return Path().moveTo(from).lineTo(to);
}

Path Path::polygon(std::vector<Vec2> points) {
    Path path;
    if (!points.empty()) path.contours_.push_back({std::move(points), true});
    return path;
}

Path Path::rect(const Rect& rect) {
    return polygon({rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}});
}

Path Path::roundRect(const Rect& rect, double radius) {
    // Keeps opposite corners from overlapping: a 40 by 20 box asked for radius 15 gets 10.
    radius = std::min({radius, rect.w / 2, rect.h / 2});
    const Rect core = rect.inset(radius);
    return Path()
        .arc({core.right(), core.y}, radius, 0, 90)
        .arc({core.right(), core.bottom()}, radius, 90, 180)
        .arc({core.x, core.bottom()}, radius, 180, 270)
        .arc(core.origin(), radius, 270, 360)
        .close();
}

Path Path::circle(Vec2 center, double radius) {
    return Path().arc(center, radius, 0, 360).close();
}

Path Path::sector(Vec2 center, double innerRadius, double outerRadius, double fromDegrees, double toDegrees) {
    return Path()
        .arc(center, outerRadius, fromDegrees, toDegrees)
        .arc(center, innerRadius, toDegrees, fromDegrees)
        .close();
}

Path& Path::moveTo(Vec2 point) {
    contours_.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Vec2 point) {
    // After `close` the next point starts a new contour, so one path can hold several shapes.
    if (contours_.empty() || contours_.back().closed) return moveTo(point);
    contours_.back().points.push_back(point);
    return *this;
}

Path& Path::curveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    constexpr int kSteps = 20;
    if (contours_.empty() || contours_.back().closed) moveTo(control1);
    // Copied before the loop, because each `lineTo` below changes which point is last.
    const Vec2 start = contours_.back().points.back();
    for (int step = 1; step <= kSteps; ++step) {
        const double t = static_cast<double>(step) / kSteps;
        const Vec2 middle = lerp(control1, control2, t);
        lineTo(lerp(lerp(lerp(start, control1, t), middle, t), lerp(middle, lerp(control2, end, t), t), t));
    }
    return *this;
}

Path& Path::arc(Vec2 center, double radius, double fromDegrees, double toDegrees) {
    // Larger arcs get finer steps, from 9 down to 2 degrees. At radius 100 a step is 30 / 10 = 3
    // degrees, so a full circle takes 121 steps.
    const double degreesPerStep = std::clamp(30 / std::sqrt(std::max(radius, 1.0)), 2.0, 9.0);
    const int steps = 1 + static_cast<int>(std::abs(toDegrees - fromDegrees) / degreesPerStep);
    for (int step = 0; step <= steps; ++step) {
        lineTo(center + polar(radius, fromDegrees + (toDegrees - fromDegrees) * step / steps));
    }
    return *this;
}

Path& Path::close() {
    if (!contours_.empty()) contours_.back().closed = true;
    return *this;
}

Path& Path::add(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Path Path::transformed(const Transform& transform) const {
    Path path = *this;
    for (Contour& contour : path.contours_) {
        for (Vec2& point : contour.points) point = transform.apply(point);
    }
    return path;
}

bool Path::contains(Vec2 point) const {
    bool inside = false;
    for (const Contour& contour : contours_) {
        Vec2 a = contour.points.back();
        for (const Vec2 b : contour.points) {
            // Counts the edges to the right of the point; an odd count means inside. Since one end
            // must be above and the other not, level edges are skipped and the division is never
            // by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
                inside = !inside;
            }
            a = b;
        }
    }
    return inside;
}

}  // namespace casino
