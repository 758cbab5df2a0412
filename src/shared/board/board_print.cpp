/*
 * Draws the parts of a number board, and can also tell where its texts fall. The paint functions
 * share one ink and line width, and take their sizes from the board's scale. `printedTexts` runs
 * the same painter against a `TextRecorder`, a canvas that follows transforms and measures text
 * but draws nothing, so the boxes it returns agree with the print.
 */
#include "shared/board/board_print.h"

#include <algorithm>
#include <cmath>

#include "shared/art/theme.h"

namespace casino {
namespace {

constexpr Color kPrint = theme::kIvory;
constexpr Color kLine = kPrint.withAlpha(0.8);
constexpr double kLineWidth = 1.1;

/// Paints nothing, and keeps where each text would go.
class TextRecorder final : public Canvas {
public:
    explicit TextRecorder(const FontMetrics& metrics) : metrics_(metrics) {}

    std::vector<Rect> texts;

    void fill(const Path&, const Paint&) override {}
    void stroke(const Path&, const Paint&, double) override {}
    void text(std::string_view text, Vec2 anchor, const Font& font, const Paint&, Align align) override {
        const double width = metrics_.width(text, font);
        // An align value of 0 starts the text at the anchor, 1 centres it there and 2 ends it
        // there: a width of 40 goes back by 0, 20 or 40.
        const double left = anchor.x - width * static_cast<int>(align) / 2;
        const double high = font.size * kCapitalHeight;
        // The anchor is the middle of the capitals' height, so size 20 gives a box 15 high, 7.5 to
        // each side. The current transform brings it into the painter's units.
        texts.push_back(current().bounds({left, anchor.y - high / 2, width, high}));
    }
    // Gives real widths, because a painter may choose its font size by them, as `paintFittedText`
    // does.
    double textWidth(std::string_view text, const Font& font) const override { return metrics_.width(text, font); }
    void shadow(const Path&, double, Color, Vec2) override {}
    void save() override { saved_.push_back(current()); }
    void restore() override {
        // A restore without a save is ignored.
        if (!saved_.empty()) {
            transform_ = saved_.back();
            saved_.pop_back();
        }
    }
    void transform(const Transform& by) override { transform_ = transform_ * by; }
    void clip(const Path&) override {}
    // Clipping has no effect on what is recorded, but the state must still be saved, or the
    // matching restore would take back an earlier one.
    void saveClipped(const Path&) override { save(); }

private:
    const Transform& current() const { return transform_; }

    const FontMetrics& metrics_;
    Transform transform_;
    std::vector<Transform> saved_;
};

Paint inlay(const Rect& over, Color color) {
    return Paint::vertical(over, color.lighter(0.07), color.darker(0.16));
}

}  // namespace

void paintBoardBox(Canvas& canvas, const Rect& box) {
    canvas.fill(Path::rect(box), kBlack.withAlpha(0.1));
    canvas.stroke(Path::rect(box), kLine, kLineWidth);
}

void paintNumberCell(Canvas& canvas, const Rect& cell, std::string_view number, Color color, double scale) {
    paintBoardBox(canvas, cell);
    // The gap above and below grows with the square of the scale, from 5 at scale 1 to 9.8 at 1.4.
    const Path plate = Path::roundRect(cell.inset(cell.w * 0.12, 5 * scale * scale), 7 * scale);
    canvas.fill(plate, inlay(cell, color));
    canvas.stroke(plate, kWhite.withAlpha(0.1), 0.8);
    canvas.text(number, cell.center(), numberFont(scale), kPrint);
}

void paintZeroCell(Canvas& canvas, const Rect& cell, const Rect& head, std::string_view number, Color color,
                   double scale) {
    // The arrowhead's left edge at height y, measured over all the zeros so that their parts join.
    // For a head 50 wide and 200 high at the origin, it is 1 at the tip (y = 100), 9.5 at y = 50
    // and 18 at the top.
    const auto leftAt = [&](double y) {
        return Vec2{std::lerp(head.x + 1, head.x + head.w * 0.36, std::abs(y - head.center().y) / (head.h / 2)), y};
    };
    // The point at mid-height is the tip when one zero fills the head. With two zeros it lies on
    // the straight edge and changes nothing.
    const Path shape = Path::polygon({{cell.right(), cell.y},
                                      {cell.right(), cell.bottom()},
                                      leftAt(cell.bottom()),
                                      leftAt(cell.center().y),
                                      leftAt(cell.y)});
    canvas.fill(shape, inlay(cell, color));
    canvas.stroke(shape, kLine, kLineWidth);
    const Vec2 middle{(leftAt(cell.center().y).x + cell.right()) / 2, cell.center().y};
    canvas.text(number, middle, numberFont(scale), kPrint);
}

void paintDiamond(Canvas& canvas, const Rect& box, Color color, double scale) {
    // Up to 50 by 25 at scale 1, but a box of 60 by 30 gives 46 by 21. The box must be larger than
    // 14 by 9.
    const Rect in = Rect::around(box.center(), Vec2{std::min(50 * scale, box.w - 14), std::min(25 * scale, box.h - 9)});
    const Vec2 middle = in.center();
    const Path shape =
        Path::polygon({{in.x, middle.y}, {middle.x, in.y}, {in.right(), middle.y}, {middle.x, in.bottom()}});
    canvas.fill(shape, inlay(in, color));
    canvas.stroke(shape, kLine, 0.9);
}

Font captionFont(double scale) {
    // The root lets captions grow more slowly than numbers: at scale 1.4 they are about 18.3, and
    // the numbers 28.
    return {15.5 * std::sqrt(scale)};
}

void paintBoxCaption(Canvas& canvas, std::string_view caption, Vec2 center, double scale) {
    canvas.text(caption, center, captionFont(scale), kPrint);
}

Sprite markerSprite(Vec2 size) {
    const auto paint = [size](Canvas& canvas) {
        const Rect cell = Rect::ofSize(size);
        const Path frame = Path::roundRect(cell.inset(1.5), 8);
        // The inner outline cuts a hole in the outer one, so the glow is a ring and leaves the
        // number clear. It reaches 3 beyond the cell and blurs by 7, within the sprite's margin of
        // 12.
        const Path halo = Path::roundRect(cell.inset(-3), 11).add(Path::roundRect(cell.inset(4), 6));
        canvas.shadow(halo, 7, rgb(0xFFD25E));
        canvas.stroke(frame, rgb(0xFFF4CF), 2.5);
    };
    return makeSprite(size, paint, 12);
}

std::vector<Rect> printedTexts(const Painter& paint, const FontMetrics& metrics) {
    TextRecorder recorder(metrics);
    paint(recorder);
    return std::move(recorder.texts);
}

}  // namespace casino
