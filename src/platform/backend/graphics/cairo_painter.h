// Paints pictures and measures text, with Cairo and FreeType.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics/canvas.h"

namespace casino {

inline constexpr const char* kDefaultFontFolder = "/usr/share/fonts/opentype/inter";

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

private:
    std::unique_ptr<Faces> faces_;
    std::unique_ptr<ShadowMasks> shadows_;
};

/// False when the file cannot be written.
bool savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace casino
