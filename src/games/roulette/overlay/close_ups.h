// The flat close-ups of the special-American table. Each writes the number in its colour.
#pragma once

#include "games/roulette/overlay/flat_wheel.h"
#include "platform/widgets/image.h"

namespace casino::roulette {

Color resultTextColor(PocketColour colour);

/// A picture of the winning pocket between its neighbours. It starts hidden.
class CloseCamera : public Component {
public:
    CloseCamera(Node& node, const Layout& layout);

    void SetNumberToStop(int number) { resultNumber_ = number; }
    void EnableDisable(bool on);

private:
    const Layout& layout_;
    Image& currentImage_;
    Label& resultText_;
    int resultNumber_ = 0;
};

/// A wheel that turns until the winning pocket meets a ball at rest. No room's scene uses it.
class CloseCamLineTwoD : public Component {
public:
    CloseCamLineTwoD(Node& node, FlatWheel& wheel, Label& resultText)
        : Component(node), wheel_(wheel), resultText_(resultText) {}

    void SetNumberToStop(int number) { numberToStop_ = number; }
    void EnableDisable(bool on);

private:
    void onUpdate(double frameTime) override;

    FlatWheel& wheel_;
    Label& resultText_;
    std::optional<int> numberToStop_;  ///< none while the wheel stands
};

}  // namespace casino::roulette
