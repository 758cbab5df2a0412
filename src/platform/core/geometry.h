// Points, rectangles and transforms of the plane. y runs down; angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace casino {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The same direction, from 0 up to 360.
inline double wrapDegrees(double degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * t;
}

/// The point at `radius` from the origin, as on a clock: 0 degrees is straight up.
inline Vec2 polar(double radius, double degrees) {
    return {radius * std::sin(radians(degrees)), -radius * std::cos(radians(degrees))};
}

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static constexpr Rect around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    static constexpr Rect ofSize(Vec2 size) { return {0, 0, size.x, size.y}; }

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr Rect moved(Vec2 by) const { return {x + by.x, y + by.y, w, h}; }
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr Rect inset(double by) const { return inset(by, by); }
    constexpr bool operator==(const Rect&) const = default;

    constexpr Rect intersection(const Rect& other) const {
        const Vec2 from{std::max(x, other.x), std::max(y, other.y)};
        return {from.x, from.y, std::min(right(), other.right()) - from.x, std::min(bottom(), other.bottom()) - from.y};
    }

    /// The smallest rectangle that holds both.
    constexpr Rect united(const Rect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        const Vec2 from{std::min(x, other.x), std::min(y, other.y)};
        return {from.x, from.y, std::max(right(), other.right()) - from.x, std::max(bottom(), other.bottom()) - from.y};
    }
};

/// An affine map: a point goes to origin + x * xAxis + y * yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static constexpr Transform translation(Vec2 by) { return {.origin = by}; }
    static constexpr Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}}; }
    static Transform rotation(double degrees) { return {polar(1, degrees + 90), polar(1, degrees + 180)}; }

    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + direction(point); }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), apply(inner.origin)};
    }

    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// Only for a map whose determinant is not 0.
    constexpr Transform inverse() const {
        const double d = determinant();
        Transform inverted{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}};
        inverted.origin = inverted.direction(origin) * -1;
        return inverted;
    }

    /// The upright rectangle that holds the mapped `rect`.
    Rect bounds(const Rect& rect) const {
        return Rect::around(apply(rect.center()), {std::abs(xAxis.x) * rect.w + std::abs(yAxis.x) * rect.h,
                                                   std::abs(xAxis.y) * rect.w + std::abs(yAxis.y) * rect.h});
    }
};

/// Scenes are laid out on this stage and scaled evenly to the window.
inline constexpr Rect kStage{0, 0, 800, 636};

}  // namespace casino
