/*
 * Draws a number twice, a dark translucent copy size / 24 lower and the light one over it, and
 * builds the slot version on that.
 */
#include "games/number_wheels/art/printed_number.h"

namespace casino::number_wheels {

void paintPrintedNumber(Canvas& canvas, const std::string& text, Vec2 center, double size) {
    canvas.text(text, center + Vec2{0, size / 24}, {.size = size}, kBlack.withAlpha(0.4));
    canvas.text(text, center, {.size = size}, kPrint);
}

void paintSlotNumber(Canvas& canvas, const std::string& text, Vec2 center, double size) {
    paintPrintedNumber(canvas, text, center, size);
    if (text != "6" && text != "9") return;
    // At size 40 the bar is 22.4 by 3, with its middle 24 below the number's.
    const Rect bar = Rect::around(center + Vec2{0, 0.6 * size}, {0.56 * size, 0.075 * size});
    canvas.fill(Path::roundRect(bar.moved({0, size / 24}), bar.h / 2), kBlack.withAlpha(0.4));
    canvas.fill(Path::roundRect(bar, bar.h / 2), kPrint);
}

}  // namespace casino::number_wheels
