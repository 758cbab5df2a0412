#include "platform/backend/graphics/cairo_painter.h"

#include <cairo-ft.h>
#include <cairo.h>

#include <array>
#include <stdexcept>
#include <unordered_map>

#include FT_ADVANCES_H

#include "platform/backend/owned.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace casino {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;
using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

constexpr double kCapHeight = 0.727;

class Face {
public:
    struct Glyph {
        unsigned index;
        double advance;  ///< At size 1.
    };

    explicit Face(const std::filesystem::path& file) {
        auto loaded = std::make_unique<FreeTypeFace>();
        if (FT_Init_FreeType(&loaded->library) != 0 ||
            FT_New_Face(loaded->library, file.c_str(), 0, &loaded->face) != 0) {
            throw std::runtime_error("cannot load the font " + file.string());
        }
        face_ = loaded->face;
        cairo_.reset(cairo_ft_font_face_create_for_ft_face(face_, FT_LOAD_NO_HINTING));
        // Cairo's caches may hold on to the face for longer than we do.
        static const cairo_user_data_key_t key{};
        cairo_font_face_set_user_data(cairo_.get(), &key, loaded.release(),
                                      [](void* data) { delete static_cast<FreeTypeFace*>(data); });
    }

    cairo_font_face_t* cairo() const { return cairo_.get(); }

    Glyph glyph(char32_t code) {
        const auto [entry, added] = glyphs_.try_emplace(code);
        if (added) {
            const unsigned index = FT_Get_Char_Index(face_, code);
            FT_Fixed advance = 0;
            FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {index, static_cast<double>(advance) / face_->units_per_EM};
        }
        return entry->second;
    }

private:
    struct FreeTypeFace {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        ~FreeTypeFace() { FT_Done_FreeType(library); }
    };

    FT_Face face_ = nullptr;
    Owned<cairo_font_face_t, cairo_font_face_destroy> cairo_;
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
        for (const char32_t code : decodeUtf8(text)) width += of(font.weight).glyph(code).advance;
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

class CairoCanvas final : public Canvas {
public:
    CairoCanvas(cairo_surface_t* surface, CairoPainter::Faces& faces) : context_(cairo_create(surface)), faces_(faces) {
        cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cr(), options.get());
    }

    void fill(const Path& path, const Paint& paint) override {
        trace(cr(), path);
        use(paint);
        cairo_fill(cr());
    }

    void stroke(const Path& path, const Paint& paint, double width) override {
        trace(cr(), path);
        use(paint);
        cairo_set_line_width(cr(), width);
        cairo_stroke(cr());
    }

    // As outlines: Cairo's cached glyph pictures snap to whole pixels, which makes small text uneven.
    void text(std::string_view text, Vec2 anchor, const Font& font, const Paint& paint, Align align) override {
        constexpr double kOutlineSize = 256;
        Face& face = faces_.of(font.weight);
        std::vector<cairo_glyph_t> glyphs;
        double pen = 0;
        for (const char32_t code : decodeUtf8(text)) {
            const Face::Glyph glyph = face.glyph(code);
            glyphs.push_back({glyph.index, pen * kOutlineSize, 0});
            pen += glyph.advance;
        }
        // Outlines are taken at one upright size, so that Cairo caches one set a face however text is turned or scaled.
        cairo_save(cr());
        cairo_identity_matrix(cr());
        cairo_set_font_face(cr(), face.cairo());
        cairo_set_font_size(cr(), kOutlineSize);
        cairo_new_path(cr());
        cairo_glyph_path(cr(), glyphs.data(), static_cast<int>(glyphs.size()));
        const Owned<cairo_path_t, cairo_path_destroy> outline(cairo_copy_path(cr()));
        cairo_new_path(cr());
        cairo_restore(cr());

        cairo_save(cr());
        use(paint);
        translate(anchor + Vec2{-pen * static_cast<int>(align), kCapHeight} * (font.size / 2));
        scale(std::max(font.size, 0.01) / kOutlineSize);
        cairo_append_path(cr(), outline.get());
        cairo_set_fill_rule(cr(), CAIRO_FILL_RULE_WINDING);
        cairo_fill(cr());
        cairo_restore(cr());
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
        const int width = static_cast<int>(area.w * pixelsPerUnit) + 1;
        const int height = static_cast<int>(area.h * pixelsPerUnit) + 1;

        const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
        CairoCanvas small(mask.get(), faces_);
        small.scale(pixelsPerUnit);
        small.translate(area.origin() * -1);
        small.fill(path, kBlack);
        cairo_surface_flush(mask.get());
        unsigned char* pixels = cairo_image_surface_get_data(mask.get());
        const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask.get());
        for (int pass = 0; pixels && pass < kPasses; ++pass) {
            for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 1, kRadius);
            for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, kRadius);
        }
        cairo_surface_mark_dirty(mask.get());

        save();
        translate(area.origin() + offset);
        scale(1 / pixelsPerUnit);
        use(color);
        const Pattern pattern(cairo_pattern_create_for_surface(mask.get()));
        cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
        cairo_mask(cr(), pattern.get());
        restore();
    }

    void save() override { cairo_save(cr()); }
    void restore() override { cairo_restore(cr()); }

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

    Context context_;
    CairoPainter::Faces& faces_;
};

Surface surfaceOver(Bitmap& bitmap, cairo_format_t format) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), format,
                                                       bitmap.width, bitmap.height, bitmap.width * 4));
}

/// SDL's software renderer cannot blend premultiplied pixels.
void unpremultiply(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255) continue;
        const std::uint32_t factor = (255u << 16) / alpha;
        const auto channel = [&](int shift) {
            return std::min(255u, ((pixel >> shift & 0xFF) * factor + 0x8000) >> 16) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

}  // namespace

CairoPainter::CairoPainter(const std::filesystem::path& fontFolder) : faces_(std::make_unique<Faces>(fontFolder)) {}
CairoPainter::~CairoPainter() = default;

double CairoPainter::width(std::string_view text, const Font& font) const {
    return faces_->width(text, font);
}

Bitmap CairoPainter::paint(const Picture& picture, int width, int height) const {
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const Surface surface = surfaceOver(bitmap, CAIRO_FORMAT_ARGB32);
    CairoCanvas canvas(surface.get(), *faces_);
    const Rect area = Rect::ofSize(picture.size).inset(-picture.margin);
    canvas.transform(Transform::scaling({width / area.w, height / area.h}) *
                     Transform::translation(area.origin() * -1));
    guarded([&] { picture.paint(canvas); });
    cairo_surface_flush(surface.get());
    unpremultiply(bitmap);
    return bitmap;
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Bitmap copy = bitmap;
    return cairo_surface_write_to_png(surfaceOver(copy, CAIRO_FORMAT_RGB24).get(), file.c_str()) ==
           CAIRO_STATUS_SUCCESS;
}

}  // namespace casino
