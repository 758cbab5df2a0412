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
    int numberUnderBall() const;

    /// Draws the ball in from the rim to the pockets.
    void spiralInwards();
    void ShowHighLight(int number);
    bool showsResult() const { return highLight_.isActive(); }
    void Reset();

private:
    void onUpdate(double frameTime) override;

    const Layout& layout_;
    Node& innerWheel_;
    Node& ballCircle_;
    Node& highLight_;
    Node& numberHighLight_;
    Node& resultDisc_;
    Node& highLightBorder_;
    Label& highLightText_;
    ValueTween spiral_;
};

}  // namespace casino::roulette
