// The wheel and its ball on the screen. It is told the server's number and reports when it has come to rest on it.
#pragma once

#include <optional>

#include "games/roulette/rules/layout.h"
#include "games/roulette/wheel/spin_path.h"
#include "games/roulette/wheel/wheel_finish.h"
#include "platform/scene/component.h"

namespace casino::roulette {

/// Fills its node, which is square.
class RouletteWheelRig : public Component {
public:
    RouletteWheelRig(Node& node, const Layout& layout, const WheelSettings& settings, const WheelFinish& finish = {});

    /// A spin that is still running ends without its report.
    void StartWheelRotation(int numberToStop);

    /// The pocket that the ball lies in, read from the picture; none while it runs.
    std::optional<int> numberUnderBall() const;
    double ballAngle() const { return pose_.ball; }

    Signal<> dropped;
    Signal<int> bounced;  ///< with the count so far
    Signal<> stopped;

private:
    void onUpdate(double frameTime) override;
    /// Takes a copy, since a listener may launch the next spin.
    void advance(SpinPath path, double frameTime);
    /// `earlier` is the pose of a moment ago: what has moved far since is smeared.
    void show(const WheelPose& earlier);

    const Layout& layout_;
    WheelSettings settings_;
    double radius_;
    Node* rotor_;
    Node* blur_;
    Node* trail_;
    Node* ball_;
    Node* middleWheel_;
    WheelPose pose_;
    std::optional<SpinPath> path_;
    double mRunningTime_ = 0;
    double middleTurn_ = 25;
    int spins_ = 0;
    bool m_bkeepRotating_ = false;
};

}  // namespace casino::roulette
