/*
 * Lays text out when it is first needed and draws it line by line from sprites. A new text or
 * colour drops the layout, and a new node size is noticed by comparison. layout() then rebuilds
 * the lines and their sprites together, and onDraw() goes through it, so the two stay in step.
 */
#include "platform/widgets/label.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

Sprite lineSprite(const TextLine& line, const TextLayout& layout) {
    if (line.width <= 0) return nullptr;
    // The painter holds copies, since the layout may be replaced while a sprite lives.
    const auto paint = [runs = line.runs, font = layout.font, middle = layout.lineHeight / 2](Canvas& canvas) {
        double x = 0;
        for (const TextRun& run : runs) {
            canvas.text(run.text, {x, middle}, font, run.color, Align::Left);
            x += canvas.textWidth(run.text, font);
        }
    };
    return makeSprite({line.width, layout.lineHeight}, paint, std::ceil(layout.font.size / 8));
}

}  // namespace

Label::Label(Node& node, std::string text, const TextStyle& style)
    : Component(node), text_(std::move(text)), style_(style) {}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

void Label::setColor(Color color) {
    // The runs carry their colours, so a new one needs a new layout.
    if (std::exchange(style_.color, color) != color) layout_.reset();
}

const TextLayout& Label::layout() {
    if (!layout_ || laidOutFor_ != node().rect.size()) {
        laidOutFor_ = node().rect.size();
        layout_ = layOutText(text_, style_, laidOutFor_, engine().device().fonts);
        lines_.clear();
        for (const TextLine& line : layout_->lines) lines_.push_back(lineSprite(line, *layout_));
    }
    return *layout_;
}

void Label::onDraw(const DrawContext& context) {
    const TextLayout& text = layout();
    // Both enums count 0, 1, 2 from start to end: that many halves of the spare room go in front.
    double y = (node().rect.h - text.height()) * static_cast<int>(style_.valign) / 2;
    // In a node 100 high, text 40 high with valign 1 starts at 60 * 1 / 2 = 30.
    for (const Sprite& line : lines_) {
        if (line) {
            const double x = (node().rect.w - line->size.x) * static_cast<int>(style_.align) / 2;
            context.draw(line, {x, y, line->size.x, line->size.y});
        }
        // A line without a sprite still takes up its height.
        y += text.lineHeight;
    }
}

Label& addLabel(Node& parent, std::string name, const Rect& rect, std::string text, const TextStyle& style) {
    return parent.add(std::move(name), rect).attach<Label>(std::move(text), style);
}

}  // namespace casino
