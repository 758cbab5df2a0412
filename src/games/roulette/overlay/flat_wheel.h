// A flat wheel: a circle of numbers and a ball on a ring, which a driver turns against each other.
#pragma once

#include "games/roulette/rules/layout.h"
#include "platform/widgets/label.h"

namespace casino::roulette {

/// Fills its node, which is square. The numbers run clockwise and the ball the other way.
class FlatWheel : public Component {
public:
    FlatWheel(Node& node, const Layout& layout);

    const Layout& layout() const { return layout_; }
    Node& innerWheel() const { return innerWheel_; }
    Node& ballCircle() const { return ballCircle_; }

    /// How far the ball has still to run against the wheel to reach that number, from 0 up to 360 degrees.
    double degreesTo(int number) const;
    /// The angle between the ball and that number, whichever way is shorter.
    double degreesBetween(int number) const { return std::abs(std::remainder(degreesTo(number), 360)); }
    int numberUnderBall() const;

    /// Leaves the ball on the rim for a moment, then draws it in to the pockets.
    void SpiralTheBall();
    /// Lights the number's pocket, and writes the number in the middle under a turning border.
    void ShowHighLight(int number);
    bool showsResult() const { return highLight_.isActive(); }
    void Reset();

    Signal<> rolling;  ///< the ball leaves the rim: time for its sound

private:
    void onUpdate(double frameTime) override;
    void setResult(int number);

    const Layout& layout_;
    Node& innerWheel_;
    Node& blur_;
    Node& highLight_;
    Node& numberHighLight_;
    Node& innerWheelOverlay_;
    Node& highLightBorder_;
    Label& highLightText_;
    Node& ballCircle_;
    double lastRotation_ = 0;
    RoutineHandle onRim_;
    ValueTween spiral_;
    ValueTween fadeIn_;
};

}  // namespace casino::roulette
