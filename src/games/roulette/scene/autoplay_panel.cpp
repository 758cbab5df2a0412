/*
 * Builds the autoplay toggle, its stop button and the stepper below them, and returns them
 * together for the caller to drive.
 */
#include "games/roulette/scene/autoplay_panel.h"

#include "shared/ui/controls.h"

namespace casino::roulette {

AutoplayPanel addAutoplayControls(Node& panel) {
    const Rect upper = Rect::around({panel.rect.w / 2, 40}, {144, 44});
    const AutoplayPanel controls{.toggle = addToggle(panel, "Toggle", upper, "Auto Play"),
                                 .stopButton = addButton(panel, "StopButton", upper, "Stop"),
                                 .stepper = addAutoPlayStepper(panel, {panel.rect.w / 2, 96})};
    // Both buttons occupy the same rectangle, so only one may be visible at a time.
    controls.stopButton.node().hide();
    return controls;
}

}  // namespace casino::roulette
