// Paints pictures and measures text, with Cairo and FreeType.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/graphics/canvas.h"

namespace casino {

inline constexpr const char* kDefaultFontFolder = "/usr/share/fonts/opentype/inter";

/// Rows of 0xAARRGGBB pixels that someone else holds, such as a texture's, `stride` pixels apart.
struct PixelArea {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

class CairoPainter final : public FontMetrics {
public:
    class Faces;
    class ShadowMasks;

    /// Throws when the folder lacks the Inter fonts.
    explicit CairoPainter(const std::filesystem::path& fontFolder);
    ~CairoPainter() override;

    double width(std::string_view text, const Font& font) const override;

    /// The picture and its margin, stretched over that many pixels. The alpha is straight, not premultiplied.
    Bitmap paint(const Picture& picture, int width, int height) const;
    /// The rows from `first` on of the picture stretched over all of `into`, which starts clear; the other rows stay as
    /// they are. Several threads may paint apart rows of one bitmap; a pixel comes out as `paint` makes it, or a
    /// channel one off. True when every pixel of those rows is opaque.
    bool paintRows(const Picture& picture, PixelArea into, int first, int count) const;
    bool paintRows(const Picture& picture, Bitmap& into, int first, int count) const;

private:
    std::unique_ptr<Faces> faces_;
    std::unique_ptr<ShadowMasks> shadows_;
};

/// False when the file cannot be written.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace casino
