// The two phases that a result of the wheel of riches opens: the bonus reel, which runs to the multiplier drawn, and
// the count wheel, which turns until its pointer meets a segment of the free spins won.
#pragma once

#include <optional>
#include <string>

#include "platform/device/audio.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"

namespace casino::number_wheels::riches {

struct ReelSettings {
    int slots = 20;
    double offset = 64;  ///< between two slots
    double spinSpeed = 640;
    double firstSpeed = 320;  ///< the first run of a table starts at this speed, every later one from 0
    double rebound = 3;
    double restSeconds = 2;
};

/// The bonus panel: a button, and a reel of pictures whose last is the multiplier.
class WheelOfRichesBonusLogic : public Component {
public:
    WheelOfRichesBonusLogic(Node& node, const ReelSettings& settings = {});

    Button& btnBonus;
    /// The reel has rested on the multiplier for a while.
    Signal<> finished;

    /// Shows the panel with a new reel that ends on `bonusValue`; a value with no picture leaves the last slot blank.
    void ActivateBonus(const std::string& bonusValue);
    void hidePanel() { node().hide(); }
    void BonusSpin();
    /// Spinning, or resting on the multiplier.
    bool running() const { return spinning_ || stopping_.running(); }
    std::string_view lastSlot() const { return lastSlot_; }

private:
    void onUpdate(double frameTime) override;
    void GenerateNewReel();
    void placeReel();
    TimedRoutine StopReel();

    ReelSettings settings_;
    Node& window_;
    Node& reel_;
    AudioSource audioSrc_;
    std::string bonusValue_;
    std::string lastSlot_;
    double position_ = 0;  ///< of the reel, from 0 at the start to the slot before last's place, less the rebound
    double curSpinSpeed_;
    bool spinning_ = false;
    RoutineHandle stopping_;
};

/// The free-spin panel and its count wheel.
class WheelOfRichesFreeSpinsLogic : public Component {
public:
    explicit WheelOfRichesFreeSpinsLogic(Node& node);

    Button& btnFreeSpin;
    /// The count is known: the wheel has stopped on it, or has no segment of it and was not turned.
    Signal<int> counted;

    void ActivateFreeSpins(int count);
    void hidePanel() { node().hide(); }
    void Spin();
    bool turning() const { return turning_; }
    /// Whether the wheel has a segment of this count.
    static bool hasSegment(int count);

private:
    TimedRoutine RotateWheel();
    TimedRoutine BlinkSprite(Node& segment);

    Node& wheel_;
    Node& blink_;
    AudioSource audioSrc_;
    int SpinsCount_ = 0;
    bool turning_ = false;
};

}  // namespace casino::number_wheels::riches
