// Breaks a label's text into coloured lines that fit its box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/canvas.h"

namespace casino {

enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    double size = 14;
    Weight weight = Weight::Bold;
    Color color = kWhite;
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    bool shrink = true;  ///< Use a smaller size when the text would not fit.
    bool markup = true;  ///< Obey <color=#rrggbb[aa]> and </color>.
    double lineHeight = 1.3;
    bool markupColors = true;  ///< False: the tags are read, but all text keeps `color`.
    bool trim = false;         ///< Leave out the blanks and line breaks around the text.
    /// When above 0, shrinking stops at this size, and a line that is still too wide ends in "…" where it fits.
    double ellipsisAt = 0;
};

struct TextRun {
    std::string text;
    Color color;

    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    double width = 0;
};

struct TextLayout {
    Font font;
    double lineHeight = 0;
    std::vector<TextLine> lines;
    bool cut = false;  ///< Some of the text was left out for an ellipsis.

    double height() const { return lineHeight * static_cast<double>(lines.size()); }
};

/// Line breaks and blanks are kept; a tag that is not well formed is shown as text.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const FontMetrics& metrics);

}  // namespace casino
