// Vector art. A sprite is a function that paints; the renderer runs it at the window's resolution and keeps the pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/color.h"
#include "platform/graphics/path.h"

namespace casino {

/// A colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        double at;
        Color color;
    };

    Paint(Color color) : stops{{0, color}} {}

    static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
        return {Kind::Linear, from, to, 0, std::move(stops)};
    }
    static Paint vertical(const Rect& over, Color top, Color bottom) {
        return linear(over.origin(), {over.x, over.bottom()}, {{0, top}, {1, bottom}});
    }
    /// `highlight` moves the first stop away from the centre, for a ball or a dome.
    static Paint radial(Vec2 center, double radius, std::vector<Stop> stops, Vec2 highlight = {}) {
        return {Kind::Radial, center + highlight, center, radius, std::move(stops)};
    }

    Kind kind = Kind::Solid;
    Vec2 from;
    Vec2 to;
    double radius = 0;
    std::vector<Stop> stops;

private:
    Paint(Kind kind, Vec2 from, Vec2 to, double radius, std::vector<Stop> stops)
        : kind(kind), from(from), to(to), radius(radius), stops(std::move(stops)) {}
};

enum class Weight { Regular, SemiBold, Bold };
enum class Align { Left, Center, Right };

struct Font {
    double size = 14;
    Weight weight = Weight::Bold;

    bool operator==(const Font&) const = default;
};

/// Measures text as the canvas will paint it.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double width(std::string_view text, const Font& font) const = 0;
};

struct Picture;
using Sprite = std::shared_ptr<const Picture>;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Path& path, const Paint& paint) = 0;
    /// Ends and joins are round.
    virtual void stroke(const Path& path, const Paint& paint, double width) = 0;
    /// One line, without markup; `anchor` is halfway up the capitals.
    virtual void text(std::string_view text, Vec2 anchor, const Font& font, const Paint& paint,
                      Align align = Align::Center) = 0;
    virtual double textWidth(std::string_view text, const Font& font) const = 0;
    /// The shape with its edge blurred over `blur` units each way: a shadow, or in a light colour a glow.
    virtual void shadow(const Path& path, double blur, Color color, Vec2 offset = {}) = 0;

    /// `restore` undoes the transforms and clips made since the matching `save`.
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void transform(const Transform& transform) = 0;
    virtual void clip(const Path& path) = 0;
    /// `save` and `clip` in one, for a clip over many shapes: they are painted apart and cut out together on
    /// `restore`, which is much cheaper than clipping each. Only pixels on the clip's edge can differ, and by little.
    virtual void saveClipped(const Path& path) = 0;

    void translate(Vec2 by) { transform(Transform::translation(by)); }
    void rotate(double degrees) { transform(Transform::rotation(degrees)); }
    void scale(double factor) { transform(Transform::scaling({factor, factor})); }

    /// Paints another sprite, stretched over `into`.
    void draw(const Sprite& sprite, const Rect& into);
};

using Painter = std::function<void(Canvas&)>;

/// Opaque 0xAARRGGBB pixels, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Picture {
    Vec2 size;
    Painter paint;      ///< Paints within 0,0 to `size`. Runs late and maybe again: capture by value.
    double margin = 0;  ///< Room around `size` for shadows and glows.
    Bitmap bitmap;      ///< In place of `paint`: ready pixels, such as a video frame.
};

Sprite makeSprite(Vec2 size, Painter paint, double margin = 0);
Sprite makeSprite(Bitmap bitmap);

}  // namespace casino
