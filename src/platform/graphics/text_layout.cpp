/*
 * Lays text out in stages: tags and characters become coloured glyphs, glyphs are broken into
 * lines, and the result is broken again at smaller sizes until it fits. Glyph widths are measured
 * once at size 1, so trying another size takes only a multiplication. If shrinking stops at the
 * ellipsis size with a line still too wide, the glyphs are cut and broken a last time.
 */
#include "platform/graphics/text_layout.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>

#include "platform/core/text.h"

namespace casino {
namespace {

constexpr double kSmallestSize = 5;

struct Glyph {
    char32_t code;
    Color color;
    double advance;  ///< At size 1.
};

/// Takes an opening colour tag off the front of `text`.
std::optional<Color> takeColorTag(std::u32string_view& text) {
    constexpr std::u32string_view kOpen = U"<color=#";
    if (!text.starts_with(kOpen)) return std::nullopt;
    const auto end = text.find(U'>');
    // A missing ">" gives `npos`, which fails here too. `text` is left as it was until the whole
    // tag has proved good, so the caller can show a bad one as plain characters.
    if (end != kOpen.size() + 6 && end != kOpen.size() + 8) return std::nullopt;
    const std::string digits = encodeUtf8(text.substr(kOpen.size(), end - kOpen.size()));
    std::uint32_t hex = 0;
    const char* last = digits.data() + digits.size();
    if (std::from_chars(digits.data(), last, hex, 16).ptr != last) return std::nullopt;
    text.remove_prefix(end + 1);
    // With eight digits the last two are the opacity: ff000080 is red at 128 / 255, about half.
    return digits.size() == 6 ? rgb(hex) : rgb(hex >> 8, (hex & 0xFF) / 255.0);
}

std::vector<Glyph> readGlyphs(std::string_view utf8, const TextStyle& style, const FontMetrics& metrics) {
    constexpr std::u32string_view kClose = U"</color>";
    const std::u32string decoded = decodeUtf8(utf8);
    // A stack, so that a closing tag brings back the colour around it. The style's own colour at
    // the bottom is not popped: a closing tag with no opening one is shown as text.
    std::vector<Color> colors{style.color};
    std::vector<Glyph> glyphs;
    for (std::u32string_view text = decoded; !text.empty();) {
        if (const auto color = style.markup ? takeColorTag(text) : std::nullopt) {
            // Pushed even when tag colours are ignored, so that the closing tag still finds its
            // partner and is taken out.
            colors.push_back(style.markupColors ? *color : style.color);
        } else if (colors.size() > 1 && text.starts_with(kClose)) {
            colors.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            // The font has no picture for a tab.
            const char32_t code = text[0] == U'\t' ? U' ' : text[0];
            glyphs.push_back({code, colors.back(), metrics.width(encodeUtf8({&code, 1}), {1, style.weight})});
            text.remove_prefix(1);
        }
    }
    return glyphs;
}

// The result points into the caller's glyphs, which must outlive it.
std::span<const Glyph> trimmed(std::span<const Glyph> glyphs) {
    const auto isBlank = [](const Glyph& glyph) { return glyph.code == U' ' || glyph.code == U'\n'; };
    while (!glyphs.empty() && isBlank(glyphs.front())) glyphs = glyphs.subspan(1);
    while (!glyphs.empty() && isBlank(glyphs.back())) glyphs = glyphs.first(glyphs.size() - 1);
    return glyphs;
}

TextLine makeLine(std::span<const Glyph> glyphs, double size) {
    TextLine line;
    for (const Glyph& glyph : glyphs) {
        // Neighbours of the same colour share a run, even across a tag.
        if (line.runs.empty() || line.runs.back().color != glyph.color) line.runs.push_back({"", glyph.color});
        line.runs.back().text += encodeUtf8({&glyph.code, 1});
        line.width += glyph.advance * size;
    }
    return line;
}

TextLayout breakLines(std::span<const Glyph> glyphs, const TextStyle& style, double size, double boxWidth) {
    TextLayout layout{{size, style.weight}, size * style.lineHeight};
    while (!glyphs.empty()) {
        std::size_t end = 0;
        // 0 stands for no place to break yet. A word wider than the box is therefore not split; it
        // runs on to the next blank, where the line ends.
        std::size_t lastBlank = 0;
        for (double width = 0; end < glyphs.size() && glyphs[end].code != U'\n'; ++end) {
            // A "!" that is set off by a blank stays with its word.
            const bool beforeMark = end + 1 < glyphs.size() && glyphs[end + 1].code == U'!';
            if (glyphs[end].code == U' ' && !beforeMark) lastBlank = end;
            width += glyphs[end].advance * size;
            if (style.wrap && width > boxWidth && lastBlank > 0) {
                end = lastBlank;
                break;
            }
        }
        layout.lines.push_back(makeLine(glyphs.first(end), size));
        // Skips the blank or line break that ended the line, so it shows in neither line. Two line
        // breaks in a row give an empty line between them.
        glyphs = glyphs.subspan(std::min(end + 1, glyphs.size()));
    }
    return layout;
}

bool fits(const TextLayout& layout, Vec2 box) {
    // The leading above the first line and below the last may stick out.
    return layout.height() - (layout.lineHeight - layout.font.size) <= box.y &&
           std::ranges::all_of(layout.lines, [&](const TextLine& line) { return line.width <= box.x; });
}

/// Cuts each line that is wider than `width` to what fits with an ellipsis after it.
std::vector<Glyph> cutLines(std::span<const Glyph> glyphs, double size, double width, const TextStyle& style,
                            const FontMetrics& metrics) {
    constexpr char32_t kEllipsis = U'\u2026';
    // In final units, like `width`, while glyph advances are kept at size 1.
    const double ellipsis = metrics.width("\u2026", {1, style.weight}) * size;
    std::vector<Glyph> kept;
    while (!glyphs.empty()) {
        const auto end = std::ranges::find(glyphs, U'\n', &Glyph::code) - glyphs.begin();
        std::span<const Glyph> line = glyphs.first(static_cast<std::size_t>(end));
        double lineWidth = 0;
        for (const Glyph& glyph : line) lineWidth += glyph.advance * size;
        if (lineWidth > width && !line.empty()) {
            const Color color = line.front().color;
            // Blanks at the cut go too, so the ellipsis follows a letter directly. With glyphs and
            // ellipsis 10 wide each and a width of 50, a line of seven keeps four.
            while (!line.empty() && (lineWidth + ellipsis > width || line.back().code == U' ')) {
                lineWidth -= line.back().advance * size;
                line = line.first(line.size() - 1);
            }
            kept.insert(kept.end(), line.begin(), line.end());
            // The advance goes back to size 1, because `makeLine` multiplies it by the size again.
            kept.push_back({kEllipsis, line.empty() ? color : line.back().color, ellipsis / size});
        } else {
            kept.insert(kept.end(), line.begin(), line.end());
        }
        // The line break is kept so that `breakLines` splits the cut text at the same places.
        if (static_cast<std::size_t>(end) < glyphs.size()) kept.push_back(glyphs[static_cast<std::size_t>(end)]);
        glyphs = glyphs.subspan(std::min(static_cast<std::size_t>(end) + 1, glyphs.size()));
    }
    return kept;
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, const FontMetrics& metrics) {
    const std::vector<Glyph> all = readGlyphs(text, style, metrics);
    const std::span<const Glyph> glyphs = style.trim ? trimmed(all) : std::span(all);
    TextLayout layout = breakLines(glyphs, style, style.size, box.x);
    const double smallest = style.ellipsisAt > 0 ? style.ellipsisAt : kSmallestSize;
    while (style.shrink && layout.font.size > smallest && !fits(layout, box)) {
        // Steps of 6 percent: 14, 13.16, 12.37 and so on. Lines are broken afresh each time, as a
        // smaller size may take more words to a line. The limit below makes the last step land
        // exactly on the ellipsis size.
        const double next = layout.font.size * 0.94;
        layout = breakLines(glyphs, style, style.ellipsisAt > 0 ? std::max(next, smallest) : next, box.x);
    }
    // Only width leads to a cut; text that is merely too tall keeps all its lines.
    const bool tooWide = std::ranges::any_of(layout.lines, [&](const TextLine& line) { return line.width > box.x; });
    if (style.ellipsisAt > 0 && tooWide) {
        const double size = layout.font.size;
        layout = breakLines(cutLines(glyphs, size, box.x, style, metrics), style, size, box.x);
        layout.cut = true;
    }
    return layout;
}

}  // namespace casino
