/*
 * Builds a wheel of concentric digit rings under one fixed pointer and turns them. Each ring pairs
 * a spin, which works out the angle, with a rotor node that shows it. Physics steps advance the
 * spins and frame updates then set the rotors, running slightly ahead of the last step. Ring 0 is
 * the outermost, and this index ties together looks, target digits, markers and the ringStopped
 * signal. Targets go in through DestFinalWheelPosition, and the digits reached can be read back at
 * the pointer.
 */
#include "games/digit_wheels/scene/digit_wheel_set.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/digit_wheels/art/digit_art.h"
#include "platform/scene/engine.h"
#include "platform/widgets/image.h"
#include "shared/art/theme.h"
#include "shared/effects/button_effects.h"
#include "shared/number_wheel/number_wheel_art.h"
#include "shared/sound/sounds.h"

namespace casino::digit_wheels {
namespace {

constexpr std::array<int, 10> kDigitOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Left open inside each band, the innermost one included, where it separates the ring from the
// hub.
constexpr double kRingGap = 2;
constexpr double kFrameSeconds = 0.3;
constexpr Vec2 kPointerSize{34, 68};
// The rings' tones, outer first.
constexpr std::array kRingTones{rgb(0x8E1B2A), rgb(0x1D5C8C), rgb(0x2C7A3F)};

Node& addDisc(Node& parent, std::string name, double radius, Painter paint, double margin = 0) {
    const Vec2 size{2 * radius, 2 * radius};
    return addImage(parent, std::move(name), Rect::around({}, size), centredSprite(size, std::move(paint), margin))
        .node();
}

/// The band that ring `index` of `count` takes between the rotor's edge and the hub.
std::pair<double, double> ringBand(std::size_t index, std::size_t count) {
    // With a rotor radius of 200 and a hub radius of 50, say, three rings would each get 50: bands
    // 200 to 152, 150 to 102 and 100 to 52.
    const double width = (kWheelRotorRadius - kWheelHubRadius) / static_cast<double>(count);
    const double outer = kWheelRotorRadius - width * static_cast<double>(index);
    return {outer, outer - width + kRingGap};
}

/// The frame's slot around the pointer, from the hub to `outerRadius`, 18 degrees either side of it; in the wheel's
/// units about its middle.
Rect frameArea(double outerRadius) {
    const double halfWidth = outerRadius * std::sin(radians(18));
    // The inner arc's ends lie lower than its middle, at the cosine of 18 degrees times the hub
    // radius, so the box must reach down to them.
    const double bottom = -kWheelHubRadius * std::cos(radians(18));
    return {-halfWidth, -outerRadius, 2 * halfWidth, bottom + outerRadius};
}

/// Only as large as the slot, which a whole wheel's square would hold in a small part of its pixels.
Sprite frameSprite(double outerRadius, bool bright) {
    const Rect area = frameArea(outerRadius);
    return makeSprite(
        area.size(),
        [=](Canvas& canvas) {
            // Moves the slot's box to the canvas origin, so that the path below can keep the
            // wheel's middle as its centre.
            canvas.translate(area.origin() * -1);
            const Path slot = Path::sector({}, kWheelHubRadius, outerRadius, -18, 18);
            const Color glow = bright ? theme::kGoldLight.lighter(0.5) : theme::kGold;
            // The faint strokes overlap, which makes the glow strongest next to the line and
            // weaker outwards.
            for (const double width : {11, 7, 4}) canvas.stroke(slot, glow.withAlpha(bright ? 0.35 : 0.2), width);
            canvas.stroke(slot, glow, bright ? 3.5 : 2.5);
        },
        8);
}

}  // namespace

// Callers choose only the free spin, the ease factor and the sense. The other numbers are shared
// by the rings of both games, so a change here alters both wheels.
NumberWheelSpinSettings digitRingSpin(double freeSpinTime, double settleFactor, TurningSense sense) {
    return {.startSpeed = 15,
            .freeSpinTime = freeSpinTime,
            .deceleration = 2,
            .speedFloor = 5,
            .turnStep = 20,
            .sense = sense,
            .windowFrom = 110,
            .windowTo = 128,
            .easeFactor = settleFactor,
            // Rounded to a tenth, an angle below this is below 3.5.
            .nearAngle = 3.45,
            .stopAngle = 0.05};
}

// Outer ring first. The flag marks the ring whose settling ends the rolling sound; here that is
// the outer one.
std::vector<RingLook> doubleChanceRings(double freeSpinTime, double settleFactor) {
    return {{digitRingSpin(freeSpinTime, settleFactor, TurningSense::Clockwise), true},
            {digitRingSpin(freeSpinTime, settleFactor, TurningSense::Anticlockwise), false}};
}

// Neighbouring rings turn opposite ways, and the innermost carries the sound.
std::vector<RingLook> tripleWheelRings() {
    return {{digitRingSpin(2, 2, TurningSense::Clockwise), false},
            {digitRingSpin(2, 2, TurningSense::Anticlockwise), false},
            {digitRingSpin(2, 2, TurningSense::Clockwise), true}};
}

struct DigitWheelSet::Ring {
    Ring(const RingLook& look, Node& rotor) : spin(kDigitOrder, look.spin), rotor(rotor), spinSound(look.spinSound) {}

    NumberWheelSpin spin;
    Node& rotor;
    bool spinSound;
    // Signed degrees covered by the last physics step, used to carry the picture on between steps.
    double turnedInStep = 0;
    // Game time in seconds that the last physics step stands for.
    double steppedUntil = 0;
};

// The hub and the result frame are created in the initialiser list, before any ring, so the body
// attaches them again after the loop to bring them to the front.
DigitWheelSet::DigitWheelSet(Node& node, std::vector<RingLook> rings)
    : Component(node),
      hub_(node.add("hub", Rect::around({}, {2 * kWheelHubRadius, 2 * kWheelHubRadius}))),
      resultFrame_(node.add("wheelResultHigh", frameArea(kWheelRotorRadius))),
      spinSound_(engine().device().audio) {
    addDisc(node, "frame", kWheelRadius, paintWheelFrame, 18);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const auto [outer, inner] = ringBand(i, rings.size());
        // Tones repeat after the third ring: a fourth would take the first tone again.
        const Color tone = kRingTones.at(i % kRingTones.size());
        Node& rotor = addDisc(
            node, "ring" + std::to_string(i), outer,
            [=](Canvas& canvas) { paintDigitRing(canvas, outer, inner, tone); }, 6);
        // Held by pointer, so a ring stays at its address while the vector grows, and the
        // references to it and its spin stay valid.
        auto& ring = *rings_.emplace_back(std::make_unique<Ring>(rings[i], rotor));
        listen(ring.spin.stopped, [this, i] { ringStopped.emit(i); });
        // One marker per ring, at the ring's index; the listener below looks it up by that index
        // at every peg.
        markers.emplace_back();
        listen(ring.spin.pegPassed, [this, i] {
            PointerMarker& marker = markers[i];
            // The digit is compared as text without padding: 7 matches "7" but not "07".
            if (StopRotation && std::to_string(rings_[i]->spin.numberAtPointer()) == marker.m_sResult)
                marker.noted = true;
        });
        // The loop is told to finish when this ring begins to settle, not when it stops.
        if (ring.spinSound) listen(ring.spin.settling, [this] { spinSound_.finishLoop(); });
    }
    // Ring 0 alone reports nearness; the inner rings' near signals are not passed on.
    if (!rings_.empty()) listen(rings_.front()->spin.near, [this] { outerNear.emit(); });
    // The hub and the frame go over the rings, and the pointer over everything.
    hub_.setParent(node);
    // addDisc centres the disc on the parent's origin, so it is moved to the middle of the hub's
    // own bounds.
    addDisc(hub_, "disc", kWheelHubRadius, paintWheelHub, 9).setCenter(hub_.bounds().center());
    resultFrame_.setParent(node);
    resultFrame_.attach<Image>(frameSprite(kWheelRotorRadius, false));
    resultFrame_.attach<BlinkEffect>(frameSprite(kWheelRotorRadius, true)).m_blinkTime = kFrameSeconds;
    resultFrame_.hide();
    addImage(node, "cursor", Rect::around(kWheelPointerPivot, kPointerSize),
             centredSprite(
                 kPointerSize, [](Canvas& canvas) { paintWheelPointer(canvas, false); }, 4));
}

DigitWheelSet::~DigitWheelSet() = default;

// An index past the last ring throws std::out_of_range.
NumberWheelSpin& DigitWheelSet::ring(std::size_t index) const {
    return rings_.at(index)->spin;
}

void DigitWheelSet::StartWheelRotation() {
    start(false);
}

void DigitWheelSet::StartWheelRotationUntilTargets() {
    start(true);
}

void DigitWheelSet::start(bool untilTargets) {
    for (const auto& ring : rings_) {
        if (untilTargets) {
            ring->spin.StartRotatingUntilTarget();
        } else {
            ring->spin.StartRotating();
        }
    }
    // One loop serves the whole wheel, however many rings are flagged, and none plays if no ring
    // is.
    const bool sounds = std::ranges::any_of(rings_, [](const auto& ring) { return ring->spinSound; });
    if (sounds) spinSound_.play(soundClip(Sound::BallRoll), true, 0.7);
}

void DigitWheelSet::DestFinalWheelPosition(std::span<const int> digits) {
    for (std::size_t i = 0; i < std::min(digits.size(), rings_.size()); ++i) {
        // A digit outside 0 to 9 leaves its ring's target as it was, as does a span that is too
        // short. With three rings, {7, -1, 3} sets rings 0 and 2 only.
        if (digits[i] >= 0 && digits[i] <= 9) rings_[i]->spin.setNumberToStop(digits[i]);
    }
}

bool DigitWheelSet::isTurning() const {
    return std::ranges::any_of(rings_, [](const auto& ring) { return ring->spin.isTurning(); });
}

// Outer ring first. While a ring turns, its digit is just the one passing the pointer at that
// moment.
std::vector<int> DigitWheelSet::digitsAtPointer() const {
    std::vector<int> digits;
    for (const auto& ring : rings_) digits.push_back(ring->spin.numberAtPointer());
    return digits;
}

void DigitWheelSet::onPhysicsStep() {
    for (const auto& ring : rings_) {
        // Measured around fixedUpdate alone, so turning done by update() in a frame is not counted
        // and not run ahead.
        const double before = ring->spin.angle();
        ring->spin.fixedUpdate(kPhysicsStep);
        // Takes the short way round across the full turn: from 358 to 4 degrees gives 6, not -354.
        // This holds while a step turns less than 180 degrees.
        ring->turnedInStep = std::remainder(ring->spin.angle() - before, 360);
        ring->steppedUntil = static_cast<double>(engine().clock().physicsStep) * kPhysicsStep;
    }
}

void DigitWheelSet::onUpdate(double frameTime) {
    for (const auto& ring : rings_) {
        ring->spin.update(frameTime);
        // Frames fall between the steps of the free spin; without running ahead the picture would judder.
        const double ahead = std::clamp((engine().clock().gameTime - ring->steppedUntil) / kPhysicsStep, 0.0, 1.0);
        // At 40 degrees, with 6 turned in the last step and the frame half a step later, the rotor
        // shows 43. The spin's own angle stays 40, so the lead never adds up.
        ring->rotor.rotation = ring->spin.angle() + ring->turnedInStep * ahead;
    }
}

}  // namespace casino::digit_wheels
