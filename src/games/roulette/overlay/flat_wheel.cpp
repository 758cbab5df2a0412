#include "games/roulette/overlay/flat_wheel.h"

#include "games/roulette/wheel/wheel_art.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

constexpr double kOnRim = 1.3;
constexpr double kInPocket = 0.78;
constexpr double kNumbersShare = 0.8;  ///< of the whole radius
constexpr double kBorderSpeed = 20;

Node& addNumbers(Node& node, const Layout& layout) {
    addCentred(node, "bowl", flatBowlSprite(node.rect.w / 2));
    return addCentred(node, "innerWheel", flatWheelSprite(layout, kNumbersShare * node.rect.w / 2));
}

Sprite wedgeSprite(double radius, double degrees) {
    return makeSprite({2 * radius, 2 * radius}, [=](Canvas& canvas) {
        const Vec2 centre{radius, radius};
        const Path wedge = Path::sector(centre, 0.49 * radius, kNumbersShare * radius, -degrees / 2, degrees / 2);
        canvas.fill(Path::circle(centre, kNumbersShare * radius).add(wedge), kBlack.withAlpha(0.4));
        canvas.stroke(wedge, theme::kGoldLight, 2);
    });
}

Sprite borderSprite(double radius) {
    return makeSprite({2 * radius, 2 * radius}, [=](Canvas& canvas) {
        for (int i = 0; i < 12; ++i) {
            canvas.stroke(Path().arc({radius, radius}, radius - 3, 30 * i, 30 * i + 16), theme::kGold, 4);
        }
    });
}

Sprite resultSprite(double radius, Color color) {
    return makeSprite({2 * radius, 2 * radius}, [=](Canvas& canvas) {
        canvas.fill(Path::circle({radius, radius}, radius), theme::kInk);
        canvas.fill(Path::circle({radius, radius}, 0.74 * radius),
                    Paint::vertical({0, 0, 0, 2 * radius}, color.lighter(0.15), color.darker(0.25)));
    });
}

}  // namespace

FlatWheel::FlatWheel(Node& node, const Layout& layout)
    : Component(node),
      layout_(layout),
      innerWheel_(addNumbers(node, layout)),
      ballCircle_(node.add("ballCircle")),
      highLight_(node.add("highLight")),
      numberHighLight_(addCentred(highLight_, "number", wedgeSprite(node.rect.w / 2, layout.pocketDegrees()))),
      resultDisc_(addCentred(highLight_, "innerWheelOverlay", resultSprite(0.236 * node.rect.w, kBlack))),
      highLightBorder_(addCentred(highLight_, "HighLightBorder", borderSprite(0.215 * node.rect.w))),
      highLightText_(addLabel(highLight_, "HighLightText", resultDisc_.rect, "", {.size = 0.17 * node.rect.w})) {
    const double radius = node.rect.w / 2;
    const double pockets = kNumbersShare * radius * kPocketRing / kRotorRadius;
    addCentred(ballCircle_, "actualBall", ballSprite(0.046 * radius))
        .setCenter(node.bounds().center() + polar(pockets / kInPocket, 0));
    ballCircle_.setScale(kOnRim);
    highLight_.hide();
}

double FlatWheel::degreesTo(int number) const {
    return wrapDegrees(ballCircle_.rotation - innerWheel_.rotation - layout_.angleOf(number));
}

int FlatWheel::numberUnderBall() const {
    return layout_.pocketAt(ballCircle_.rotation - innerWheel_.rotation);
}

void FlatWheel::spiralInwards() {
    spiral_ = tweenScale(ballCircle_, {kInPocket, kInPocket}, {.seconds = 0.75});
}

void FlatWheel::ShowHighLight(int number) {
    numberHighLight_.rotation = innerWheel_.rotation + layout_.angleOf(number);
    resultDisc_.component<Image>()->sprite =
        resultSprite(resultDisc_.rect.w / 2, pocketColor(layout_.colourOf(number)));
    highLightText_.setText(pocketText(number));
    highLight_.show();
}

void FlatWheel::Reset() {
    spiral_ = tweenScale(ballCircle_, {kOnRim, kOnRim}, {.seconds = 1});
    innerWheel_.rotation = ballCircle_.rotation = 0;
    highLight_.hide();
}

void FlatWheel::onUpdate(double frameTime) {
    highLightBorder_.rotation += kBorderSpeed * frameTime;
}

}  // namespace casino::roulette
