/*
 * Builds the wheel's child nodes, steps the spin and copies its angle to the rotor. Physics steps
 * drive the free spin and frames drive the rest, while onUpdate alone sets the rotor's rotation.
 * Each peg that the spin reports plays a tick and flicks the pointer. The result lights do not
 * depend on the spin: they cycle from PlayResultAnimation until stopResultAnimation.
 */
#include "shared/number_wheel/number_wheel_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/engine.h"
#include "shared/art/theme.h"
#include "shared/number_wheel/number_wheel_art.h"
#include "shared/sound/sounds.h"

namespace casino {
namespace {

constexpr std::array kLightColors{rgb(0x00FF00), rgb(0xFF0000), rgb(0xFFEB04)};
constexpr double kLightSeconds = 0.4;
constexpr Vec2 kPointerSize{34, 68};

Node& addDisc(Node& parent, std::string name, double radius, Painter paint, double margin = 0) {
    const Vec2 size{2 * radius, 2 * radius};
    return addImage(parent, std::move(name), Rect::around({}, size), centredSprite(size, std::move(paint), margin))
        .node();
}

Node& addRotor(Node& wheel, const WheelSlots& slots) {
    addDisc(wheel, "frame", kWheelRadius, paintWheelFrame, 18);
    // The painter copies `slots`, but `order` in it is only a view, so the list behind it must
    // live as long as the painter.
    return addDisc(wheel, "rotor", kWheelRotorRadius, [slots](Canvas& canvas) { paintWheelRotor(canvas, slots); });
}

Node& addHighlight(Node& wheel, int slotCount) {
    const Rect area{-60, -kWheelRotorRadius - 6, 120, kWheelRotorRadius - kWheelHubRadius + 20};
    Node& highlight = addArt(wheel, "highlightBG", area, [=](Canvas& canvas) {
                          // Moves 0,0 from the area's corner to the wheel's centre, around which
                          // the slot is drawn.
                          canvas.translate(area.origin() * -1);
                          paintSlotHighlight(canvas, slotCount);
                      }).node();
    highlight.hide();
    return highlight;
}

Node& addLamps(Node& wheel, std::string name, double radius, int count, double size) {
    const Sprite lamp = centredSprite({22, 22}, paintWheelLamp);
    Node& lamps = wheel.add(std::move(name), {});
    for (int i = 0; i < count; ++i)
        addImage(lamps, "lamp", Rect::around(wheelLampPlace(i, count, radius), {size, size}), lamp);
    lamps.hide();
    return lamps;
}

BlinkEffect& addPointer(Node& wheel) {
    const auto sprite = [](bool lit) {
        return centredSprite(
            kPointerSize, [lit](Canvas& canvas) { paintWheelPointer(canvas, lit); }, 4);
    };
    return addImage(wheel, "cursor", Rect::around(kWheelPointerPivot, kPointerSize), sprite(false))
        .node()
        .attach<BlinkEffect>(sprite(true));
}

}  // namespace

// Fields are initialised in the order of their declaration, so that is also the order in which the
// child nodes are added: frame and rotor, highlight, lamps, hub, the hub's lamps, pointer.
NumberWheelView::NumberWheelView(Node& node, const WheelSlots& slots, const NumberWheelSpinSettings& settings)
    : Component(node),
      spin(slots.order, settings),
      ticks_(engine().device().audio),
      rotor_(addRotor(node, slots)),
      highlightBG_(addHighlight(node, slots.count())),
      lights_(addLamps(node, "LightAnimation", kWheelLampRadius, kWheelLampCount, 22)),
      hub_(addDisc(node, "hub", kWheelHubRadius, paintWheelHub, 9)),
      bonusLights_(addLamps(node, "BonusLightAnimation", kWheelHubRadius - 3.5, 12, 13)),
      cursor_(addPointer(node)),
      flickAngle_(-20.0 * static_cast<int>(settings.sense)) {
    bonusLights_.tint = theme::kGoldLight.lighter(0.5);
    listen(spin.pegPassed, [this] { flickPointer(); });
}

void NumberWheelView::PlayResultAnimation(bool withBonus) {
    lights_.show();
    // This also puts out the hub's lamps if the last result had a bonus and this one has none.
    bonusLights_.setActive(withBonus);
    lightCycle_.stop();
    lightCycle_ = startRoutine(cycleLights());
}

void NumberWheelView::stopResultAnimation() {
    lightCycle_.stop();
    lights_.hide();
    bonusLights_.hide();
}

void NumberWheelView::onPhysicsStep() {
    const double before = spin.angle();
    spin.fixedUpdate(kPhysicsStep);
    // Takes the short way over the wrap: from 358 to 4 the difference is -354, which becomes 6.
    // Outside the free spin a step turns nothing, so this is 0 and the picture does not run ahead.
    turnedInStep_ = std::remainder(spin.angle() - before, 360);
    steppedUntil_ = static_cast<double>(engine().clock().physicsStep) * kPhysicsStep;
}

void NumberWheelView::onUpdate(double frameTime) {
    spin.update(frameTime);
    // Frames fall between the steps of the free spin; without running ahead the picture would judder.
    const double ahead = std::clamp((engine().clock().gameTime - steppedUntil_) / kPhysicsStep, 0.0, 1.0);
    // Halfway between two steps of 4 degrees the picture gets 2 more, while spin.angle() stays as
    // it is.
    rotor_.rotation = spin.angle() + turnedInStep_ * ahead;
}

void NumberWheelView::flickPointer() {
    ticks_.play(soundClip(Sound::Tick), false, 0.6);
    // Positive rotation is clockwise. For a clockwise wheel flickAngle_ is -20, so the tip, which
    // hangs below the pivot, jumps to the right along with the pegs and then eases back.
    flick_ = engine().scheduler().tween({.seconds = 0.18, .ease = Ease::OutSine},
                                        [this](double t) { cursor_.node().rotation = flickAngle_ * (1 - t); });
}

TimedRoutine NumberWheelView::cycleLights() {
    // The loop has no end of its own and runs until lightCycle_ is stopped.
    for (std::size_t step = 0;; ++step) {
        lights_.tint = kLightColors.at(step % kLightColors.size());
        co_await waitSeconds(kLightSeconds);
    }
}

}  // namespace casino
