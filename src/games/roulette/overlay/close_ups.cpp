/*
 * Shows the winning pocket close up in two ways: as a still picture drawn afresh when it is
 * switched on, and as a wheel turned frame by frame until the pocket reaches the ball. Both take
 * the number first through `SetNumberToStop` and write it in the pocket's colour. The still one
 * writes it at once, the turning one when the wheel arrives.
 */
#include "games/roulette/overlay/close_ups.h"

#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

// In degrees a second.
constexpr double kLineSpeed = 150;
constexpr double kPictureShare = 0.7;  ///< of the width; the number stands in the rest

void showNumber(Label& label, const Layout& layout, int number) {
    label.setText(pocketText(number));
    label.setColor(resultTextColor(layout.colourOf(number)));
}

/// One pocket as it is unrolled from the wheel: its number above, its cup below.
void paintPocket(Canvas& canvas, const Rect& cell, int number, Color color) {
    const Rect cup{cell.x, cell.y + cell.h * 0.55, cell.w, cell.h * 0.45};
    canvas.fill(Path::rect(cell), color);
    canvas.fill(Path::rect(cup), Paint::vertical(cup, color.darker(0.6), color.darker(0.2)));
    canvas.stroke(Path::rect(cell), theme::kMuted, 0.8);
    canvas.text(pocketText(number), {cell.center().x, cell.y + cell.h * 0.28}, {.size = 13}, theme::kIvory);
}

Sprite pocketPicture(const Layout& layout, int number, Vec2 size) {
    // The layout is captured by reference, so it must live as long as the painter may run.
    return makeSprite(size, [&layout, number, size](Canvas& canvas) {
        const Path outline = Path::roundRect(Rect::ofSize(size).inset(0.5), 7);
        canvas.fill(outline, Paint::vertical(Rect::ofSize(size), theme::kSlate, theme::kInk));
        canvas.stroke(outline, theme::kGold, 1);
        // Five cells fill the picture's share after a margin of 6. At a width of 200 that is (140
        // - 6) / 5 = 26.8 each, and the last cell ends at 140, where the number's label begins.
        const double width = (size.x * kPictureShare - 6) / 5;
        const auto cellAt = [&](int step) { return Rect{6 + (step + 2) * width, 6, width, size.y - 12}; };
        for (int step = -2; step <= 2; ++step) {
            // Neighbours are found by angle, because pockets do not follow each other in numerical
            // order around a wheel.
            const int pocket = layout.pocketAt(layout.angleOf(number) + step * layout.pocketDegrees());
            paintPocket(canvas, cellAt(step), pocket, pocketColor(layout.colourOf(pocket)));
            if (step != 0) canvas.fill(Path::rect(cellAt(step)), kBlack.withAlpha(0.3));
        }
        // Drawn after all the cells, so that the neighbours' edges and shading do not cover the
        // frame or the ball.
        const Rect winner = cellAt(0);
        canvas.stroke(Path::roundRect(winner.inset(-1), 3), theme::kGoldLight, 2);
        canvas.draw(ballSprite(5.5), Rect::around({winner.center().x, winner.y + winner.h * 0.76}, {11, 11}));
    });
}

}  // namespace

Color resultTextColor(PocketColour colour) {
    if (colour == PocketColour::Green) return {0, 1, 0, 1};
    return colour == PocketColour::Red ? Color{1, 0, 0, 1} : kWhite;
}

CloseCamera::CloseCamera(Node& node, const Layout& layout)
    : Component(node),
      layout_(layout),
      currentImage_(addImage(node, "currentImage", node.bounds(), nullptr)),
      resultText_(addLabel(node, "resultText",
                           {node.rect.w * kPictureShare, 0, node.rect.w * (1 - kPictureShare), node.rect.h}, "",
                           {.size = 28})) {
    node.hide();
}

// The number is read at this moment; setting another one while the picture is up changes nothing
// until the next switch-on.
void CloseCamera::EnableDisable(bool on) {
    node().setActive(on);
    if (!on) return;
    currentImage_.sprite = pocketPicture(layout_, resultNumber_, node().rect.size());
    showNumber(resultText_, layout_, resultNumber_);
}

void CloseCamLineTwoD::EnableDisable(bool on) {
    wheel_.node().setActive(on);
    resultText_.setText("");
}

void CloseCamLineTwoD::onUpdate(double frameTime) {
    if (!numberToStop_) return;
    const double toGo = wheel_.degreesTo(*numberToStop_);
    // Turning forward shortens the way to go. At 0.02 seconds a frame the step is 3 degrees; with
    // 2 left, the wheel turns 2 and lands exactly.
    wheel_.innerWheel().rotation += std::min(toGo, kLineSpeed * frameTime);
    if (toGo > kLineSpeed * frameTime) return;
    showNumber(resultText_, wheel_.layout(), *numberToStop_);
    // Without this, rounding could make the remaining way read as almost 360 degrees and send the
    // wheel round again.
    numberToStop_.reset();
}

}  // namespace casino::roulette
