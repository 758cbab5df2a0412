// Text within its node's rectangle.
#pragma once

#include <optional>

#include "platform/graphics/text_layout.h"
#include "platform/scene/component.h"

namespace casino {

class Label : public Component {
public:
    Label(Node& node, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text is the same, so it may be called every frame.
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setColor(Color color);

    /// The lines as they are shown, after wrapping and shrinking.
    const TextLayout& layout();

private:
    void onDraw(const DrawContext& context) override;

    std::string text_;
    TextStyle style_;
    std::optional<TextLayout> layout_;
    Vec2 laidOutFor_;
    std::vector<Sprite> lines_;  ///< One sprite a line, so that only the visible lines of a long text are painted.
};

Label& addLabel(Node& parent, std::string name, const Rect& rect, std::string text, const TextStyle& style);

}  // namespace casino
