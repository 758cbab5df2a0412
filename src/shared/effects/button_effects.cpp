/*
 * Swaps a button's picture and pulses its scale until told to stop. The blink adds up frame time
 * and changes the sprite, while the pulse is an endless scale tween begun by a call or by the node
 * being enabled. ButtonPulse attaches both to one node and runs them together.
 */
#include "shared/effects/button_effects.h"

#include "platform/scene/node_tweens.h"
#include "shared/ui/controls.h"

namespace casino {

BlinkEffect::BlinkEffect(Node& node, Sprite highlightSprite)
    : Component(node),
      image_(*node.component<Image>()),
      normalSprite_(image_.sprite),
      highlightSprite_(std::move(highlightSprite)) {}

void BlinkEffect::StopBlinkEffect() {
    blinking_ = false;
    image_.sprite = normalSprite_;
}

void BlinkEffect::SetMyBlinkSprites(Sprite normal, Sprite highlight) {
    normalSprite_ = std::move(normal);
    highlightSprite_ = std::move(highlight);
}

void BlinkEffect::onUpdate(double frameTime) {
    if (!m_autoBlink && !blinking_) return;
    blinkTimer_ += frameTime;
    // The tolerance lets frame times whose sum falls just short of `m_blinkTime` through rounding
    // count as the full interval.
    if (blinkTimer_ < m_blinkTime - kTimeEpsilon) return;
    blinkTimer_ = 0;
    image_.sprite = image_.sprite == normalSprite_ ? highlightSprite_ : normalSprite_;
}

void tweenButton::StartTweening() {
    if (pulse_.active()) return;
    cantween_ = true;
    pulse();
}

void tweenButton::StopTweening() {
    // Clearing the flag as it is read makes a second stop do nothing and leaves a pulse begun by
    // `onEnable` running.
    if (std::exchange(cantween_, false)) rest();
}

void tweenButton::onEnable() {
    if (autoTween_ && !pulse_.active()) pulse();
}

void tweenButton::onDisable() {
    if (!cantween_ && pulse_.active()) rest();
}

void tweenButton::pulse() {
    pulse_ = tweenScale(node(), {kPulseScale, kPulseScale}, {.seconds = 0.5, .loops = kEndless, .yoyo = true});
}

void tweenButton::rest() {
    pulse_.kill();
    node().setScale(1);
}

ButtonPulse::ButtonPulse(Node& node)
    : Component(node),
      blink(node.attach<BlinkEffect>(buttonSprite(node.rect.size(), ButtonLook::Lit))),
      tween(node.attach<tweenButton>()) {}

void ButtonPulse::start() {
    blink.StartBlinkEffect();
    tween.StartTweening();
}

void ButtonPulse::stop() {
    blink.StopBlinkEffect();
    tween.StopTweening();
}

}  // namespace casino
