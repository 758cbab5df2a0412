// The controls that choose the count of an automatic run of rounds.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/label.h"

namespace casino {

struct AutoPlayStepper {
    Button& minus;  ///< "autoDecreaseButton"
    Label& count;   ///< "autospinvalue"
    Button& plus;   ///< "autoIncreaseButton"
};

/// 144 x 44 units.
AutoPlayStepper addAutoPlayStepper(Node& parent, Vec2 center);

}  // namespace casino
