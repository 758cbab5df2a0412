/*
 * Scales, moves and recolours nodes, on request, at the start or in each frame. ChipsAnim finds a
 * clip by name and keeps the tween that it returns. PingPongEffect works out its scale afresh from
 * the game clock, but adds up its turn frame by frame.
 */
#include "shared/effects/small_effects.h"

#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/image.h"

namespace casino {
namespace {

constexpr double kChipSeconds = 0.15;
constexpr double kChipLift = 8;
constexpr Vec2 kHoverScale{1.12, 1.12};

/// Runs from 0 up to `length` and back as `t` grows.
double pingPong(double t, double length) {
    // The remainder lies between -length and length, so its size is a triangle wave: for length 2,
    // a t of 3 leaves -1 and gives 1.
    return length > 0 ? std::abs(std::remainder(t, 2 * length)) : 0;
}

}  // namespace

ChipsAnim::ChipsAnim(Node& node) : Component(node) {
    const auto moveTo = [&node](Vec2 center) {
        return [&node, center] { return tweenCenter(node, center, {.seconds = kChipSeconds, .ease = Ease::OutSine}); };
    };
    // Both centres are fixed here, so playing "Selected" twice does not lift the chip twice.
    clips = {{"Selected", moveTo(node.center() - Vec2{0, kChipLift})}, {"Normal", moveTo(node.center())}};
}

void ChipsAnim::OnMouseHover(bool hover) {
    hover_ = tweenScale(node(), hover ? kHoverScale : Vec2{1, 1}, {.seconds = kChipSeconds});
}

void ChipsAnim::play(const std::string& anim) {
    const auto clip = clips.find(anim);
    if (clip == clips.end()) return logError("There is no clip named " + anim);
    clip_ = clip->second();
}

void PingPongEffect::onUpdate(double frameTime) {
    // With minScale 1, maxScale 1.2 and speed 1 the scale peaks at 1 + 0.2 * 1.2 = 1.24 and
    // repeats every 2.4 seconds.
    node().setScale(minScale + (maxScale - minScale) * pingPong(engine().clock().gameTime * speed, maxScale));
    node().rotation = wrapDegrees(node().rotation + rotSpeed * frameTime);
}

void BorderScaleForAndroid::onStart() {
    for (std::size_t i = 0; i < smallBorder.size(); ++i) {
        smallBorder[i]->shapeScale = {1.05, 4, 0};
        bigBorder.at(i)->shapeScale = {1.55, 4, 0};
    }
    if (ContinueEffect) ContinueEffect->shapeScale = {2.13, 3.2, 0};
}

TimedRoutine SetInputFieldTexture::whitenCaret() {
    co_await nextFrame();
    if (!inputField) inputField = node().component<TextInput>();
    const Node* caret = inputField ? inputField->node().find(inputField->node().name + " Input Caret") : nullptr;
    if (auto* fill = caret ? caret->component<Fill>() : nullptr) fill->color = kWhite;
}

}  // namespace casino
