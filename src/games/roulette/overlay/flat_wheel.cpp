/*
 * Draws the flat wheel and keeps the ball, the blur and the result highlight in step with it. The
 * ball sits on a ring node of its own: turning the ring carries the ball round, and scaling the
 * ring moves it between rim and pockets. A driver turns the wheel and the ring from outside, and
 * the angle methods compare the two rotations. The blur is worked out in each update from how far
 * the wheel has turned since the last one. `Reset` brings both rotations and the ball's ring back
 * for another round.
 */
#include "games/roulette/overlay/flat_wheel.h"

#include "games/roulette/wheel/wheel_art.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/image.h"
#include "shared/art/theme.h"

namespace casino::roulette {
namespace {

// The two scales of the ball's ring.
constexpr double kOnRim = 1.3;
constexpr double kInPocket = 0.78;

// Shares of the whole radius.
constexpr double kNumbers = 0.78;
// The pocket ring's share of the rotor, carried over to this wheel's smaller circle of numbers.
constexpr double kPockets = kNumbers * kPocketRing / kRotorRadius;
constexpr double kHub = 0.47;
constexpr double kBall = 0.05;

constexpr double kBorderSpeed = 20;

// Between these speeds, in degrees a second, the numbers smear instead of flickering.
constexpr double kSharpUpTo = 200;
constexpr double kBlurredFrom = 700;

double radiusOf(const Node& wheel) {
    return wheel.rect.w / 2;
}

Sprite roundSprite(double radius, std::function<void(Canvas&, Vec2 centre)> paint) {
    return makeSprite({2 * radius, 2 * radius}, [radius, paint = std::move(paint)](Canvas& canvas) {
        paint(canvas, {radius, radius});
    });
}

// Adds the bowl before the wheel, and returns the wheel alone, since the bowl does not turn.
Node& addNumbers(Node& node, const Layout& layout) {
    addCentred(node, "bowl", flatBowlSprite(radiusOf(node)));
    return addCentred(node, "innerWheel", flatWheelSprite(layout, kNumbers * radiusOf(node)));
}

/// Dims every pocket but the one at the top.
Sprite wedgeSprite(double radius, double degrees) {
    return roundSprite(radius, [=](Canvas& canvas, Vec2 centre) {
        // The wedge is centred on angle 0, so turning the node by a pocket's angle puts the gap
        // over that pocket.
        const Path wedge = Path::sector(centre, kHub * radius, kNumbers * radius, -degrees / 2, degrees / 2);
        canvas.fill(Path::circle(centre, kNumbers * radius).add(wedge), kBlack.withAlpha(0.5));
        // Three faint strokes of falling width overlap into a glow that is strongest along the
        // edge.
        for (const double width : {13.0, 9.0, 5.0}) canvas.stroke(wedge, theme::kGoldLight.withAlpha(0.16), width);
        canvas.stroke(wedge, theme::kGoldLight, 1.6);
        const Vec2 tip = centre + polar((kNumbers + 0.02) * radius, 0);
        canvas.fill(Path::polygon({tip, tip + polar(0.13 * radius, -28), tip + polar(0.13 * radius, 28)}),
                    theme::goldPaint(Rect::around(tip, {0.26 * radius, 0.26 * radius})));
    });
}

/// A ring of lamps.
Sprite borderSprite(double radius) {
    return roundSprite(radius, [=](Canvas& canvas, Vec2 centre) {
        for (int i = 0; i < 24; ++i) {
            // Twenty-four lamps at 15 degrees close the circle. The large ones reach 0.87 + 0.11 =
            // 0.98 of the radius, so none is cut off at the sprite's edge.
            const Vec2 lamp = centre + polar(0.87 * radius, 15 * i);
            const double size = (i % 2 == 0 ? 0.11 : 0.06) * radius;
            canvas.fill(
                Path::circle(lamp, size),
                Paint::radial(lamp, size, {{0.15, kWhite}, {0.45, theme::kGold}, {1, theme::kGold.withAlpha(0)}}));
        }
    });
}

Sprite resultSprite(double radius, Color color) {
    return roundSprite(radius, [=](Canvas& canvas, Vec2 centre) {
        const double dome = 0.73 * radius;
        canvas.fill(Path::circle(centre, radius), theme::kInk);
        canvas.fill(Path::circle(centre, dome),
                    Paint::radial(centre, dome, {{0, color.lighter(0.22)}, {0.6, color}, {1, color.darker(0.45)}},
                                  {-0.2 * dome, -0.45 * dome}));
        for (const double rim : {dome, radius - 1}) {
            canvas.stroke(Path::circle(centre, rim), theme::goldPaint(Rect::around(centre, {2 * rim, 2 * rim})), 2);
        }
    });
}

}  // namespace

// The initialisers build on one another: the highlight's parts need `highLight_`, and the text
// takes its place from `innerWheelOverlay_`. The members must stay declared in this order.
FlatWheel::FlatWheel(Node& node, const Layout& layout)
    : Component(node),
      layout_(layout),
      innerWheel_(addNumbers(node, layout)),
      blur_(addCentred(node, "blur", rotorBlurSprite(kBrass, kNumbers * radiusOf(node) / kRotorRadius))),
      highLight_(node.add("highLight")),
      numberHighLight_(addCentred(highLight_, "number", wedgeSprite(radiusOf(node), layout.pocketDegrees()))),
      innerWheelOverlay_(addCentred(highLight_, "innerWheelOverlay", resultSprite(kHub * radiusOf(node), kBlack))),
      highLightBorder_(addCentred(highLight_, "HighLightBorder", borderSprite(kHub * radiusOf(node)))),
      highLightText_(addLabel(highLight_, "HighLightText", innerWheelOverlay_.rect, "",
                              {.size = 0.35 * radiusOf(node), .color = theme::kIvory})),
      ballCircle_(node.add("ballCircle")) {
    // The distance is divided by `kInPocket` so that the ball lies exactly on the pockets once the
    // ring has that scale. On the rim, at 1.3, it is 1.3 / 0.78, or about 1.67 times as far out.
    addCentred(ballCircle_, "actualBall", ballSprite(kBall * radiusOf(node)))
        .setCenter(node.bounds().center() + polar(kPockets * radiusOf(node) / kInPocket, 0));
    ballCircle_.setScale(kOnRim);
    blur_.hide();
    highLight_.hide();
}

double FlatWheel::degreesTo(int number) const {
    // With the ball at 30, the wheel at 350 and the number at 20 on the wheel, -340 wraps to 20:
    // the wheel has 20 degrees to turn forward.
    return wrapDegrees(ballCircle_.rotation - innerWheel_.rotation - layout_.angleOf(number));
}

int FlatWheel::numberUnderBall() const {
    return layout_.pocketAt(ballCircle_.rotation - innerWheel_.rotation);
}

void FlatWheel::SpiralTheBall() {
    // A second call starts the wait over instead of leaving two waits running.
    onRim_.stop();
    onRim_ = after(0.75, [this] {
        // The ball reaches the pockets 1.5 seconds after the call: half of that waiting, half
        // moving in. `rolling` is sent as the move begins.
        spiral_ = tweenScale(ballCircle_, {kInPocket, kInPocket}, {.seconds = 0.75});
        rolling.emit();
    });
}

void FlatWheel::ShowHighLight(int number) {
    setResult(number);
    // Taken once, so the wheel should be at rest by now; the wedge does not follow later turning.
    numberHighLight_.rotation = innerWheel_.rotation + layout_.angleOf(number);
    highLight_.show();
    highLight_.tint.a = 0;
    fadeIn_ = tweenOpacity(highLight_, 1, {.seconds = 0.25});
}

void FlatWheel::Reset() {
    // Otherwise a wait still pending would draw the ball in after the reset.
    onRim_.stop();
    spiral_ = tweenScale(ballCircle_, {kOnRim, kOnRim}, {.seconds = 1});
    // `lastRotation_` goes back together with the wheel. If it did not, the jump to 0 would read
    // as a huge speed and flash the blur.
    lastRotation_ = innerWheel_.rotation = ballCircle_.rotation = 0;
    highLight_.hide();
}

void FlatWheel::onUpdate(double frameTime) {
    // The speed below divides by the frame time.
    if (frameTime <= 0) return;
    highLightBorder_.rotation += kBorderSpeed * frameTime;
    // Rotations are compared unwrapped, so a driver must let the angle run on past 360; a jump
    // from 359 to 0 would count as fast turning.
    const double speed = std::abs(innerWheel_.rotation - lastRotation_) / frameTime;
    lastRotation_ = innerWheel_.rotation;
    // At 450 degrees a second the ramp is (450 - 200) / 500 = 0.5, which gives an opacity of 0.4.
    // Up to 200 it is 0, and the blur is switched off.
    blur_.tint.a = 0.8 * std::clamp((speed - kSharpUpTo) / (kBlurredFrom - kSharpUpTo), 0.0, 1.0);
    blur_.setActive(blur_.tint.a > 0);
}

void FlatWheel::setResult(int number) {
    innerWheelOverlay_.component<Image>()->sprite =
        resultSprite(radiusOf(innerWheelOverlay_), pocketColor(layout_.colourOf(number)));
    highLightText_.setText(pocketText(number));
}

}  // namespace casino::roulette
