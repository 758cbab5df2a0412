// The pop of the button that starts the next round.
#pragma once

#include "games/number_wheels/room.h"
#include "shared/table/button_row.h"

namespace casino::number_wheels {

/// Two short dips of the button's size, to say that it is the next thing to press.
class SpinButtonTween : public Component {
public:
    using Component::Component;

    void StartCoForTween();

private:
    ValueTween pop_;
};

}  // namespace casino::number_wheels
