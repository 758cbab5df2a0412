// The digit rings of one game, two for double chance and three for the triple wheel, mounted one inside the other
// under one pointer. Each ring is a `NumberWheelSpin` of the digits 0 to 9 with its own free-spin time, ease and
// turning sense; the set starts them together, takes their targets and tells when the outer one nears its target
// and when each comes to rest. What a stop means for the round is the controller's.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/device/audio.h"
#include "platform/scene/component.h"
#include "shared/number_wheel/number_wheel_spin.h"

namespace casino::digit_wheels {

/// The motion every digit ring shares (start speed 15, 20 degree steps, slowing by 2 a second to 5, the settle from
/// 110 to 128 degrees before the pointer, the stop within 0.05 degrees), with the ring's own time, ease and sense.
/// `near` comes when the target is within 3.5 degrees.
NumberWheelSpinSettings digitRingSpin(double freeSpinTime, double settleFactor, TurningSense sense);

struct RingLook {
    NumberWheelSpinSettings spin;
    bool spinSound = false;  ///< loops from the start of the spin until the settle begins
};

/// Outer ring first. Double chance: both 4 s with ease 1.5 (player-spun) or 1.5 s with ease 2 (timed), the two in
/// opposite senses.
std::vector<RingLook> doubleChanceRings(double freeSpinTime, double settleFactor);
/// The triple wheel: three rings of 2 s with ease 2, the middle one turning against the others.
std::vector<RingLook> tripleWheelRings();

class DigitWheelSet : public Component {
public:
    /// Built around the origin of `node`, `kSetRadius` large; the outer ring shows the first digit of a result.
    DigitWheelSet(Node& node, std::vector<RingLook> rings);
    ~DigitWheelSet() override;

    static constexpr double kSetRadius = 182;

    std::size_t ringCount() const { return rings_.size(); }
    NumberWheelSpin& ring(std::size_t index) const;

    /// Every ring, outer first, in one call; each ends its free spin after its own time.
    void StartWheelRotation();
    /// The same, but each ring spins freely until it is given its target.
    void StartWheelRotationUntilTargets();
    /// One digit a ring, outer first. A digit outside 0 to 9 leaves that ring's target as it was.
    void DestFinalWheelPosition(std::span<const int> digits);
    bool isTurning() const;
    /// The digits under the pointer, outer first.
    std::vector<int> digitsAtPointer() const;

    /// The outer ring has come within 3.5 degrees of its target: the multiplier flicker may end. Once a spin.
    Signal<> outerNear;
    /// A ring has come to rest: its index, the outer ring 0. Once a ring a spin.
    Signal<std::size_t> ringStopped;

    /// The marker at the pointer of each ring, outer first: it notes the digit named `m_sResult` coming under the
    /// pointer while `StopRotation` is set. No room sets either, so in play it notes nothing.
    struct PointerMarker {
        std::string m_sResult;
        bool noted = false;
    };
    std::vector<PointerMarker> markers;
    bool StopRotation = false;

    /// The still disc in the middle, for the multiplier picture.
    Node& hub() const { return hub_; }
    /// The frame around the digits under the pointer; hidden until a result display lights it.
    Node& resultFrame() const { return resultFrame_; }

private:
    struct Ring;

    void start(bool untilTargets);
    void onPhysicsStep() override;
    void onUpdate(double frameTime) override;

    std::vector<std::unique_ptr<Ring>> rings_;
    Node& hub_;
    Node& resultFrame_;
    AudioSource spinSound_;
};

}  // namespace casino::digit_wheels
