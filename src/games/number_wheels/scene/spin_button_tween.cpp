/*
 * Plays a fading wobble on its node's scale, deepest early in each loop and back at full size at
 * its end.
 */
#include "games/number_wheels/scene/spin_button_tween.h"

#include "platform/scene/engine.h"

namespace casino::number_wheels {

void SpinButtonTween::StartCoForTween() {
    pop_ = engine().scheduler().tween({.seconds = 0.75, .loops = 2}, [this](double t) {
        node().setScale(1 - 0.14 * (1 - t) * std::sin(radians(360 * t)));
    });
}

}  // namespace casino::number_wheels
