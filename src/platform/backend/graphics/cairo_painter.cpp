#include "platform/backend/graphics/cairo_painter.h"

#include <cairo.h>
#include <ft2build.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/backend/owned.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace casino {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

constexpr double kCapHeight = 0.727;

/// Text is filled as outlines: cached glyph pictures would snap to whole pixels, which makes small text uneven.
/// Pictures painted side by side share a face.
class Face {
public:
    explicit Face(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        const bool ready = FT_Init_FreeType(&library) == 0;
        library_.reset(library);
        if (!ready || FT_New_Face(library, file.c_str(), 0, &face_) != 0) {
            throw std::runtime_error("cannot load the font " + file.string());
        }
    }

    /// At size 1.
    double advance(char32_t code) { return glyph(code).advance / face_->units_per_EM; }

    /// Adds the text to the path, at size 1 with its baseline starting at the origin.
    void trace(cairo_t* cr, std::string_view text) {
        cairo_scale(cr, 1.0 / face_->units_per_EM, -1.0 / face_->units_per_EM);
        for (const char32_t code : decodeUtf8(text)) {
            Glyph& traced = glyph(code);
            const cairo_path_t path{CAIRO_STATUS_SUCCESS, traced.outline.data(),
                                    static_cast<int>(traced.outline.size())};
            cairo_append_path(cr, &path);
            cairo_translate(cr, traced.advance, 0);
        }
    }

private:
    /// In the font's units.
    struct Glyph {
        double advance = 0;
        std::vector<cairo_path_data_t> outline;
    };

    static int add(void* glyph, cairo_path_data_type_t type, std::initializer_list<const FT_Vector*> points) {
        auto& outline = static_cast<Glyph*>(glyph)->outline;
        outline.push_back({.header = {type, static_cast<int>(points.size()) + 1}});
        for (const FT_Vector* point : points) {
            outline.push_back({.point = {static_cast<double>(point->x), static_cast<double>(point->y)}});
        }
        return 0;
    }

    Glyph& glyph(char32_t code) {
        using Point = const FT_Vector*;
        // Inter's outlines are cubic; a conic is only approximated.
        static constexpr FT_Outline_Funcs kTracer{
            [](Point to, void* glyph) { return add(glyph, CAIRO_PATH_MOVE_TO, {to}); },
            [](Point to, void* glyph) { return add(glyph, CAIRO_PATH_LINE_TO, {to}); },
            [](Point control, Point to, void* glyph) {
                return add(glyph, CAIRO_PATH_CURVE_TO, {control, control, to});
            },
            [](Point first, Point second, Point to, void* glyph) {
                return add(glyph, CAIRO_PATH_CURVE_TO, {first, second, to});
            },
        };
        // A glyph stays where it was put, so only finding and loading it is guarded.
        const std::lock_guard lock(mutex_);
        const auto [entry, added] = glyphs_.try_emplace(code);
        if (added && FT_Load_Char(face_, code, FT_LOAD_NO_SCALE) == 0) {
            entry->second.advance = static_cast<double>(face_->glyph->advance.x);
            FT_Outline_Decompose(&face_->glyph->outline, &kTracer, &entry->second);
        }
        return entry->second;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face face_ = nullptr;  ///< Freed with the library.
    std::mutex mutex_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace

class CairoPainter::Faces {
public:
    explicit Faces(const std::filesystem::path& folder)
        : faces_{Face(folder / "Inter-Regular.otf"), Face(folder / "Inter-SemiBold.otf"),
                 Face(folder / "Inter-Bold.otf")} {}

    Face& of(Weight weight) { return faces_.at(static_cast<std::size_t>(weight)); }

    double width(std::string_view text, const Font& font) {
        double width = 0;
        for (const char32_t code : decodeUtf8(text)) width += of(font.weight).advance(code);
        return width * font.size;
    }

private:
    std::array<Face, 3> faces_;
};

namespace {

void trace(cairo_t* cr, const Path& path) {
    cairo_new_path(cr);
    for (const Path::Contour& contour : path.contours()) {
        cairo_new_sub_path(cr);
        for (const Vec2 point : contour.points) cairo_line_to(cr, point.x, point.y);
        if (contour.closed) cairo_close_path(cr);
    }
}

/// One pass of a box filter along `count` bytes that lie `step` apart.
void blurLine(unsigned char* line, std::ptrdiff_t count, std::ptrdiff_t step, std::ptrdiff_t radius) {
    std::vector<int> sums(static_cast<std::size_t>(count) + 1);
    for (std::ptrdiff_t i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * step];
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const int sum = sums[std::min(i + radius + 1, count)] - sums[std::max<std::ptrdiff_t>(i - radius, 0)];
        line[i * step] = static_cast<unsigned char>(sum / (2 * radius + 1));
    }
}

/// A blurred shape, in its own pixels over `area`.
struct ShadowMask {
    Path path;
    double blur = 0;
    Rect area;
    Surface surface;
};

}  // namespace

/// The last masks blurred, which depend on the shape alone: a row of equal cards blurs one. Pictures painted side by
/// side share them.
class CairoPainter::ShadowMasks {
public:
    Surface of(const Path& path, double blur, const Rect& area, const std::function<Surface()>& makeSurface) {
        constexpr std::size_t kMost = 16;
        constexpr int kLargestKept = 256 * 1024;
        const std::lock_guard lock(mutex_);
        const auto same = [&](const ShadowMask& mask) {
            return mask.blur == blur && mask.area == area && mask.path == path;
        };
        auto found = std::ranges::find_if(masks_, same);
        if (found == masks_.end()) {
            Surface surface = makeSurface();
            if (cairo_image_surface_get_stride(surface.get()) * cairo_image_surface_get_height(surface.get()) >
                kLargestKept)
                return surface;
            if (masks_.size() == kMost) masks_.pop_front();
            found = masks_.insert(masks_.end(), ShadowMask{path, blur, area, std::move(surface)});
        }
        return Surface(cairo_surface_reference(found->surface.get()));
    }

private:
    std::mutex mutex_;
    std::deque<ShadowMask> masks_;
};

namespace {

class CairoCanvas final : public Canvas {
public:
    CairoCanvas(cairo_surface_t* surface, CairoPainter::Faces& faces, CairoPainter::ShadowMasks& shadows)
        : context_(cairo_create(surface)), faces_(faces), shadows_(shadows) {
        cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    }

    void fill(const Path& path, const Paint& paint) override {
        trace(cr(), path);
        Surface gradient;
        if (paint.kind == Paint::Kind::Radial) gradient = useRadialPixels(paint);
        if (!gradient) use(paint);
        cairo_fill(cr());
        // Nothing keeps the pixels that the next gradient paints over.
        if (gradient) cairo_set_source_rgba(cr(), 0, 0, 0, 0);
    }

    void stroke(const Path& path, const Paint& paint, double width) override {
        trace(cr(), path);
        use(paint);
        cairo_set_line_width(cr(), width);
        cairo_stroke(cr());
    }

    void text(std::string_view text, Vec2 anchor, const Font& font, const Paint& paint, Align align) override {
        if (font.size <= 0) return;
        save();
        use(paint);
        translate(anchor + Vec2{-textWidth(text, font) * static_cast<int>(align), kCapHeight * font.size} / 2);
        scale(font.size);
        cairo_new_path(cr());
        faces_.of(font.weight).trace(cr(), text);
        cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr());
        restore();
    }

    double textWidth(std::string_view text, const Font& font) const override { return faces_.width(text, font); }

    void shadow(const Path& path, double blur, Color color, Vec2 offset) override {
        // Blurred small and stretched: the blur is the same few pixels whatever the screen's resolution.
        constexpr int kRadius = 2;
        constexpr int kPasses = 2;
        const double pixelsPerUnit = (kRadius * kPasses + 1) / std::max(blur, 1.0);
        Vec2 from, to;
        trace(cr(), path);
        cairo_path_extents(cr(), &from.x, &from.y, &to.x, &to.y);
        const Rect area = Rect{from.x, from.y, to.x - from.x, to.y - from.y}.inset(-std::max(blur, 1.0));
        const Surface mask = shadows_.of(path, blur, area, [&] {
            const int width = static_cast<int>(area.w * pixelsPerUnit) + 1;
            const int height = static_cast<int>(area.h * pixelsPerUnit) + 1;
            Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
            CairoCanvas small(surface.get(), faces_, shadows_);
            small.scale(pixelsPerUnit);
            small.translate(area.origin() * -1);
            small.fill(path, kBlack);
            cairo_surface_flush(surface.get());
            unsigned char* pixels = cairo_image_surface_get_data(surface.get());
            const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
            for (int pass = 0; pixels && pass < kPasses; ++pass) {
                for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 1, kRadius);
                for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, kRadius);
            }
            cairo_surface_mark_dirty(surface.get());
            return surface;
        });

        save();
        translate(area.origin() + offset);
        scale(1 / pixelsPerUnit);
        use(color);
        const Pattern pattern(cairo_pattern_create_for_surface(mask.get()));
        cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
        cairo_mask(cr(), pattern.get());
        restore();
    }

    void save() override {
        cairo_save(cr());
        layers_.emplace_back();
    }

    void restore() override {
        if (!layers_.empty()) {
            const std::optional<Path> layer = std::move(layers_.back());
            layers_.pop_back();
            if (layer) {
                cairo_pop_group_to_source(cr());
                cairo_set_operator(cr(), CAIRO_OPERATOR_SOURCE);
                trace(cr(), *layer);
                cairo_fill(cr());
            }
        }
        cairo_restore(cr());
    }

    void saveClipped(const Path& path) override {
        save();
        // The layer covers the whole pixels around the path: a clip on pixel edges costs nothing.
        cairo_matrix_t matrix;
        cairo_get_matrix(cr(), &matrix);
        trace(cr(), path);
        cairo_identity_matrix(cr());
        Vec2 from, to;
        cairo_path_extents(cr(), &from.x, &from.y, &to.x, &to.y);
        cairo_new_path(cr());
        cairo_rectangle(cr(), std::floor(from.x), std::floor(from.y), std::ceil(to.x) - std::floor(from.x),
                        std::ceil(to.y) - std::floor(from.y));
        cairo_clip(cr());
        cairo_set_matrix(cr(), &matrix);
        // The layer starts as a copy of what lies below, so that within the clip it ends as if painted directly, and
        // replaces it through the clip's edge.
        cairo_surface_t* below = cairo_get_group_target(cr());
        cairo_push_group(cr());
        cairo_save(cr());
        cairo_identity_matrix(cr());
        cairo_set_source_surface(cr(), below, 0, 0);
        cairo_set_operator(cr(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr());
        cairo_restore(cr());
        layers_.back() = path;
    }

    void transform(const Transform& t) override {
        const cairo_matrix_t matrix{t.xAxis.x, t.xAxis.y, t.yAxis.x, t.yAxis.y, t.origin.x, t.origin.y};
        cairo_transform(cr(), &matrix);
    }

    void clip(const Path& path) override {
        trace(cr(), path);
        cairo_clip(cr());
    }

private:
    cairo_t* cr() const { return context_.get(); }

    void use(const Paint& paint) {
        if (paint.kind == Paint::Kind::Solid) {
            const Color color = paint.stops.front().color;
            cairo_set_source_rgba(cr(), color.r, color.g, color.b, color.a);
            return;
        }
        const Pattern pattern(
            paint.kind == Paint::Kind::Linear
                ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
                : cairo_pattern_create_radial(paint.from.x, paint.from.y, 0, paint.to.x, paint.to.y, paint.radius));
        for (const auto& [at, color] : paint.stops) {
            cairo_pattern_add_color_stop_rgba(pattern.get(), at, color.r, color.g, color.b, color.a);
        }
        cairo_set_source(cr(), pattern.get());
    }

    /// Pixman works out a radial gradient in general, and so slowly that one over a whole screen costs a frame or two;
    /// the gradients here start from a point inside their circle, and are painted as a picture under the path.
    /// Null where the path covers no pixel, or for a gradient of another shape.
    Surface useRadialPixels(const Paint& paint) {
        const Vec2 focus = paint.from;
        const Vec2 toCenter = paint.to - paint.from;
        const double a = toCenter.x * toCenter.x + toCenter.y * toCenter.y - paint.radius * paint.radius;
        if (!(a < 0) || paint.stops.empty()) return {};

        // The pixels that the fill can touch, in device space.
        cairo_matrix_t toUser;
        cairo_get_matrix(cr(), &toUser);
        const cairo_matrix_t toDevice = toUser;
        cairo_identity_matrix(cr());
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0, cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
        cairo_fill_extents(cr(), &x0, &y0, &x1, &y1);
        cairo_clip_extents(cr(), &cx0, &cy0, &cx1, &cy1);
        const int left = static_cast<int>(std::floor(std::max(x0, cx0)));
        const int top = static_cast<int>(std::floor(std::max(y0, cy0)));
        const int width = static_cast<int>(std::ceil(std::min(x1, cx1))) - left;
        const int height = static_cast<int>(std::ceil(std::min(y1, cy1))) - top;
        if (width <= 0 || height <= 0 || cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS) {
            cairo_set_matrix(cr(), &toDevice);
            return {};
        }

        // The gradients of a picture take turns in the same pixels, each of which they paint.
        radialPixels_.resize(std::max(radialPixels_.size(), static_cast<std::size_t>(width) * height));
        Surface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(radialPixels_.data()),
                                                            CAIRO_FORMAT_ARGB32, width, height, width * 4));
        cairo_surface_flush(surface.get());
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get()) / 4;
        const std::vector<std::uint32_t> colors = colorTable(paint.stops);
        const double last = static_cast<double>(colors.size() - 1);
        for (int row = 0; pixels && row < height; ++row) {
            // The user point of each pixel's centre, less the focus: it moves by a fixed step along the row.
            double ux = left + 0.5, uy = top + row + 0.5;
            cairo_matrix_transform_point(&toUser, &ux, &uy);
            Vec2 q{ux - focus.x, uy - focus.y};
            const Vec2 step{toUser.xx, toUser.yx};
            std::uint32_t* out = pixels + row * stride;
            for (int column = 0; column < width; ++column, q = q + step) {
                // The circle through q: |q - t d| = t r, where d leads from the focus to the centre.
                const double b = q.x * toCenter.x + q.y * toCenter.y;
                const double c = q.x * q.x + q.y * q.y;
                const double t = (b - std::sqrt(b * b - a * c)) / a;
                out[column] = colors[static_cast<std::size_t>(std::clamp(t, 0.0, 1.0) * last)];
            }
        }
        cairo_surface_mark_dirty(surface.get());
        cairo_set_source_surface(cr(), surface.get(), left, top);
        cairo_set_matrix(cr(), &toDevice);
        return surface;
    }

    /// Premultiplied pixels along the gradient, from its centre out; the colours mix unpremultiplied, as pixman's do.
    static std::vector<std::uint32_t> colorTable(const std::vector<Paint::Stop>& stops) {
        constexpr std::size_t kSteps = 1024;
        std::vector<std::uint32_t> colors(kSteps + 1);
        std::size_t next = 0;
        for (std::size_t i = 0; i <= kSteps; ++i) {
            const double at = static_cast<double>(i) / kSteps;
            while (next < stops.size() && stops[next].at <= at) ++next;
            Color color;
            if (next == 0) {
                color = stops.front().color;
            } else if (next == stops.size()) {
                color = stops.back().color;
            } else {
                const Paint::Stop& from = stops[next - 1];
                const Paint::Stop& to = stops[next];
                color = from.color.mixed(to.color, (at - from.at) / (to.at - from.at));
            }
            const auto byte = [](double value) {
                return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
            };
            const double alpha = std::clamp(color.a, 0.0, 1.0);
            colors[i] =
                byte(alpha) << 24 | byte(color.r * alpha) << 16 | byte(color.g * alpha) << 8 | byte(color.b * alpha);
        }
        return colors;
    }

    Context context_;
    CairoPainter::Faces& faces_;
    CairoPainter::ShadowMasks& shadows_;
    std::vector<std::optional<Path>> layers_;  ///< For each `save`, the clip of the layer it began, if it began one.
    std::vector<std::uint32_t> radialPixels_;
};

/// Over `count` rows from `first` on.
Surface surfaceOver(PixelArea area, cairo_format_t format, int first, int count) {
    auto* rows = reinterpret_cast<unsigned char*>(area.pixels + std::ptrdiff_t{first} * area.stride);
    return Surface(cairo_image_surface_create_for_data(rows, format, area.width, count, area.stride * 4));
}

PixelArea areaOf(Bitmap& bitmap) {
    return {bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width};
}

/// SDL's software renderer cannot blend premultiplied pixels. True when every pixel is opaque.
bool unpremultiply(std::span<std::uint32_t> pixels) {
    std::uint32_t opaque = 0xFF;
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        opaque &= alpha;
        if (alpha == 0 || alpha == 255) continue;
        const std::uint32_t factor = (255u << 16) / alpha;
        const auto channel = [&](int shift) {
            return std::min(255u, ((pixel >> shift & 0xFF) * factor + 0x8000) >> 16) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return opaque == 0xFF;
}

}  // namespace

CairoPainter::CairoPainter(const std::filesystem::path& fontFolder)
    : faces_(std::make_unique<Faces>(fontFolder)), shadows_(std::make_unique<ShadowMasks>()) {}
CairoPainter::~CairoPainter() = default;

double CairoPainter::width(std::string_view text, const Font& font) const {
    return faces_->width(text, font);
}

Bitmap CairoPainter::paint(const Picture& picture, int width, int height) const {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    paintRows(picture, bitmap, 0, height);
    return bitmap;
}

bool CairoPainter::paintRows(const Picture& picture, Bitmap& into, int first, int count) const {
    return paintRows(picture, areaOf(into), first, count);
}

bool CairoPainter::paintRows(const Picture& picture, PixelArea into, int first, int count) const {
    count = std::min(count, into.height - first);
    if (first < 0 || count <= 0) return true;
    const Surface surface = surfaceOver(into, CAIRO_FORMAT_ARGB32, first, count);
    // The picture's own pixel places, shifted by whole pixels: its pixels come out as in the whole, but for rounding.
    cairo_surface_set_device_offset(surface.get(), 0, -first);
    CairoCanvas canvas(surface.get(), *faces_, *shadows_);
    const Rect area = Rect::ofSize(picture.size).inset(-picture.margin);
    canvas.transform(Transform::scaling({into.width / area.w, into.height / area.h}) *
                     Transform::translation(area.origin() * -1));
    guarded([&] { picture.paint(canvas); });
    cairo_surface_flush(surface.get());
    bool opaque = true;
    for (int row = first; row < first + count; ++row) {
        opaque = unpremultiply({into.pixels + std::ptrdiff_t{row} * into.stride, std::size_t(into.width)}) && opaque;
    }
    return opaque;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Bitmap copy = bitmap;
    return cairo_surface_write_to_png(surfaceOver(areaOf(copy), CAIRO_FORMAT_RGB24, 0, copy.height).get(),
                                      file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace casino
