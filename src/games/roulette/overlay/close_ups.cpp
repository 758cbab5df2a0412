#include "games/roulette/overlay/close_ups.h"

#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

constexpr double kLineSpeed = 150;

void showNumber(Label& label, const Layout& layout, int number) {
    label.setText(pocketText(number));
    label.setColor(resultTextColor(layout.colourOf(number)));
}

Sprite pocketPicture(const Layout& layout, int number, Vec2 size) {
    return makeSprite(size, [&layout, number, size](Canvas& canvas) {
        constexpr double kRadius = 130;
        const Path outline = Path::roundRect(Rect::ofSize(size).inset(0.5), 8);
        canvas.fill(outline, theme::kInk);
        canvas.stroke(outline, theme::kGold, 1);
        canvas.clip(Path::roundRect({3, 3, size.x * 0.6, size.y - 6}, 6));
        canvas.translate({3 + size.x * 0.3, kRadius});
        canvas.save();
        canvas.rotate(-layout.angleOf(number));
        canvas.draw(flatWheelSprite(layout, kRadius), Rect::around({}, {2 * kRadius, 2 * kRadius}));
        canvas.restore();
        canvas.draw(ballSprite(6), Rect::around({0, -kRadius * 0.72}, {12, 12}));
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
      resultText_(
          addLabel(node, "resultText", {node.rect.w * 0.62, 0, node.rect.w * 0.38, node.rect.h}, "", {.size = 28})) {
    node.hide();
}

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
    wheel_.innerWheel().rotation += std::min(toGo, kLineSpeed * frameTime);
    if (toGo > kLineSpeed * frameTime) return;
    showNumber(resultText_, wheel_.layout(), *numberToStop_);
    numberToStop_.reset();
}

}  // namespace casino::roulette
