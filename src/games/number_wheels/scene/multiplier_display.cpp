/*
 * Runs a label through the multiplier names until it is told to stop, and turns a ball whose face
 * changes as it goes. For the label, `StopUpdatingBonus` only clears a flag, which the `cycle`
 * coroutine reads after its current wait, so the final text can come up to one beat later. The
 * ball's routine has no end of its own: `ToMultiplier` cuts it off after a delay and sets the
 * face.
 */
#include "games/number_wheels/scene/multiplier_display.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "games/number_wheels/art/bonus_ball.h"
#include "shared/art/theme.h"
#include "shared/number_wheel/number_wheel_art.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels {
namespace {

constexpr int kBonusCount = kBonusStrings.size();

Sprite ballSprite(int bonus, Vec2 size) {
    return centredSprite(size, [=](Canvas& canvas) { paintBonusBall(canvas, bonus, size.x / 2 - 0.5); });
}

}  // namespace

MultiplierDisplay::MultiplierDisplay(Node& node, const MultiplierLook& look)
    : Component(node),
      look_(look),
      plate_(look.besideWheel ? &addPanel(node, "plate", node.bounds()) : nullptr),
      txtBonus_(addLabel(node, "txtBonus", node.bounds(), "",
                         {.size = look.besideWheel ? 24.0 : 38.0, .color = theme::kGoldLight})),
      imageBonus_(addImage(node, "imageBonus", node.bounds().inset(9), nullptr)) {
    for (int bonus = 0; bonus < kBonusCount; ++bonus) labels_.push_back(bonusText(bonus));
    hide();
}

void MultiplierDisplay::StartBonusUpdating(int bonus, std::string finalText) {
    // Must come first: it stops an earlier cycle, so that two never write to the label, and it
    // hides the nodes shown below.
    hide();
    updateBonus_ = true;
    txtBonus_.node().show();
    if (plate_) plate_->show();
    cycle_ = startRoutine(cycle(bonus, std::move(finalText)));
}

void MultiplierDisplay::hide() {
    cycle_.stop();
    txtBonus_.node().hide();
    if (plate_) plate_->hide();
    imageBonus_.node().hide();
}

TimedRoutine MultiplierDisplay::cycle(int bonus, std::string finalText) {
    // With no labels the loop is skipped and the final text appears at once.
    for (std::size_t shown = 0; updateBonus_ && !labels_.empty(); shown = (shown + 1) % labels_.size()) {
        txtBonus_.setText(labels_[shown]);
        co_await waitSeconds(look_.cycleSeconds);
    }
    txtBonus_.setText(finalText);
    // Bonus 0 gets no picture, only its text.
    if (!look_.picture || bonus == 0) co_return;
    imageBonus_.sprite = ballSprite(bonus, imageBonus_.node().rect.size());
    imageBonus_.node().show();
}

MultiplierBall::MultiplierBall(Node& node) : Component(node), image_(node.attach<Image>(nullptr)) {
    for (int bonus = 0; bonus < kBonusCount; ++bonus) bonusImgs_.push_back(ballSprite(bonus, node.rect.size()));
    image_.sprite = bonusImgs_.front();
}

void MultiplierBall::roll() {
    stopAllRoutines();
    rolling_ = startRoutine(tumble());
}

void MultiplierBall::ToMultiplier(int bonus) {
    after(1.2, [this, bonus] {
        // The tumble can be cut at any angle, so the width is reset as well; a ball stopped on its
        // edge would otherwise stay at 0.05 of its width.
        rolling_.stop();
        node().rotation = 0;
        node().scale.x = 1;
        image_.sprite = bonusImgs_.at(bonus);
    });
}

TimedRoutine MultiplierBall::tumble() {
    // It turns about its upright axis, as a coin does, so that the multiplier on its face always reads the right way
    // up; the face changes each time the ball shows its edge.
    constexpr double kDegreesASecond = 900;
    double angle = 0;
    node().rotation = 0;
    while (true) {
        angle += kDegreesASecond * co_await nextFrame();
        // The floor of 0.05 keeps the ball from vanishing when it is edge-on.
        node().scale.x = std::max(std::abs(std::cos(angle * std::numbers::pi / 180)), 0.05);
        // Adding 90 puts the change of face at the edge: 89 degrees gives index 0 and 91 gives
        // index 1. At 900 degrees a second each face lasts 0.2 seconds.
        image_.sprite = bonusImgs_.at(static_cast<std::size_t>((angle + 90) / 180) % bonusImgs_.size());
    }
}

}  // namespace casino::number_wheels
