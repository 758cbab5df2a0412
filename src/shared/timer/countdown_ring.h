// The ring and text that show how much of a round is left.
#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino {

struct CountdownRing {
    Image& ring;  ///< Set its `fillAmount` and `color`; pure green, yellow and red come out softened.
    Label& text;  ///< "TimerLabel"
};

CountdownRing addCountdownRing(Node& parent, Vec2 center, double radius, double textSize);

}  // namespace casino
