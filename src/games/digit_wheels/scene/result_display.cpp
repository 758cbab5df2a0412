/*
 * Runs two independent endless routines, one alternating the bubble's text and one switching the
 * label's colour, and turns the frame's blink on and off. Each routine has its own handle, so
 * either can be restarted or ended without touching the other. A routine cut short leaves its last
 * look behind, so the stop methods also put the text, colour or visibility back.
 */
#include "games/digit_wheels/scene/result_display.h"

#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "shared/art/theme.h"

namespace casino::digit_wheels {
namespace {

constexpr Vec2 kBubbleSize{150, 64};
constexpr double kPictureSeconds = 0.75;
constexpr double kTurnSeconds = 0.5;
constexpr double kLabelSeconds = 0.4;
constexpr Color kLabelGreen = rgb(0x00FF00);

Node& addBubble(Node& parent) {
    const Rect area = Rect::around({}, kBubbleSize);
    // Opaque, with a gold edge, so that it stands out over the rings' hub.
    Node& bubble = addArt(
                       parent, "m_gResultAnimation", area,
                       [size = kBubbleSize](Canvas& canvas) {
                           // The inset of 1.5 keeps the outer half of the 2.5 wide edge, 1.25,
                           // inside the sprite.
                           const Path shape = Path::roundRect(Rect::ofSize(size).inset(1.5), 14);
                           canvas.shadow(shape, 8, kBlack.withAlpha(0.6), {0, 3});
                           canvas.fill(shape, Paint::vertical(Rect::ofSize(size), theme::kSlate, theme::kInk));
                           canvas.stroke(shape, theme::kGold, 2.5);
                       },
                       12)
                       .node();
    bubble.hide();
    return bubble;
}

}  // namespace

// Only references to the parts are kept, so they must outlive this display, and the frame must
// already carry a `BlinkEffect` when it is built.
DigitResultDisplay::DigitResultDisplay(Node& node, const Parts& parts)
    : Component(node),
      parts_(parts),
      bubble_(addBubble(node)),
      text_(addLabel(bubble_, "TextResult", bubble_.bounds(), "",
                     {.size = 40, .color = theme::kGoldLight, .markup = false})),
      frameBlink_(*parts.resultFrame.component<BlinkEffect>()) {}

void DigitResultDisplay::AnimationCombineResult(std::string result, std::string bonusText) {
    animation_.stop();
    bubble_.show();
    text_.setText(result);
    animation_ = startRoutine(alternate(std::move(result), std::move(bonusText)));
}

void DigitResultDisplay::StopAnimationCombineResult() {
    animation_.stop();
    text_.setText("");
    bubble_.hide();
}

const std::string& DigitResultDisplay::animationText() const {
    return text_.text();
}

// Both strings are taken by value because the routine goes on using them after its caller has
// returned. `AnimationCombineResult` has already written the result, so it stands for about 0.75 +
// 0.5 = 1.25 s before the multiplier text first replaces it.
TimedRoutine DigitResultDisplay::alternate(std::string result, std::string bonusText) {
    co_await waitSeconds(kPictureSeconds);
    parts_.multiplier.hide();
    while (true) {
        text_.setText(result);
        co_await waitSeconds(kTurnSeconds);
        text_.setText(bonusText);
        co_await waitSeconds(kTurnSeconds);
    }
}

void DigitResultDisplay::startBlinkLabel(const std::string& result) {
    labelBlink_.stop();
    parts_.resultLabel.setText(result);
    labelBlink_ = startRoutine(blinkLabel());
}

void DigitResultDisplay::stopBlinkLabel(bool clear) {
    labelBlink_.stop();
    parts_.resultLabel.setColor(kWhite);
    if (clear) parts_.resultLabel.setText("");
}

TimedRoutine DigitResultDisplay::blinkLabel() {
    while (true) {
        parts_.resultLabel.setColor(kLabelGreen);
        co_await waitSeconds(kLabelSeconds);
        parts_.resultLabel.setColor(kWhite);
        co_await waitSeconds(kLabelSeconds);
    }
}

void DigitResultDisplay::startBlinkResultFrame() {
    // The frame's own visibility tells whether it blinks, so a second start leaves the running
    // blink alone.
    if (parts_.resultFrame.isActive()) return;
    parts_.resultFrame.show();
    frameBlink_.StartBlinkEffect();
}

void DigitResultDisplay::stopBlinkResultFrame() {
    if (!parts_.resultFrame.isActive()) return;
    frameBlink_.StopBlinkEffect();
    parts_.resultFrame.hide();
}

}  // namespace casino::digit_wheels
