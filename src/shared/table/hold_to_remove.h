// How a bet place takes the pointer: a click selects it, for the next chips; a right click, or a touch
// held for half a second before it lifts, takes its last stake off. The hold is read from the click itself, so the
// click always knows it, whatever order the lift and the click come in.
#pragma once

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace casino {

class HoldToRemove : public Component {
public:
    /// With `rightClickRemoves` false, a right click raises `rightClicked` alone and the hold alone removes.
    explicit HoldToRemove(Node& node, bool rightClickRemoves = true);

    Signal<> selected;
    Signal<> removeLast;
    Signal<> rightClicked;
};

}  // namespace casino
