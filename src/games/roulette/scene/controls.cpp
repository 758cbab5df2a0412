/*
 * Creates the bottom-bar buttons and the autoplay controls, and applies a Controls value to the
 * buttons. The buttons are made once and afterwards only switched on or off, so show() can be
 * called whenever the round's state changes. It doesn't resolve conflicts: buttons that share a
 * place must not be enabled together by the caller.
 */
#include "games/roulette/scene/controls.h"

#include "shared/ui/controls.h"

namespace casino::roulette {
namespace {

/// The gaps leave room for a button to pulse.
Rect place(int slot) {
    // Slots start at x 470, 580 and 690; a width of 94 in a step of 110 leaves a gap of 16.
    return {470.0 + 110 * slot, 11, 94, 46};
}

void makeBlink(Node& button) {
    // The painter captures the size by value, so it doesn't depend on the button when it runs.
    auto& blink =
        button.attach<BlinkEffect>(makeSprite(button.rect.size(), [size = button.rect.size()](Canvas& canvas) {
            canvas.fill(Path::roundRect(Rect::ofSize(size).inset(1), 11), theme::kGoldLight.lighter(0.4));
        }));
    blink.m_autoBlink = true;
    blink.m_blinkTime = 0.2;
    button.attach<tweenButton>(true);
}

}  // namespace

// Take Win lies across places 1 and 2, so it overlaps Double as well as Spin, OK and Rebet. The
// pulse is attached to doubleButton and must therefore stay declared after it, as members are
// initialised in order of declaration.
ButtonRow::ButtonRow(Node& bottomBar, const Furniture& furniture)
    : clearButton(addButton(bottomBar, "clearButton", place(0), "Clear")),
      doubleButton(addButton(bottomBar, "doubleButton", place(1), "Double")),
      takeWinButton(addButton(bottomBar, "takeWinButton", place(1).united(place(2)).inset(24, 1), "Take Win",
                              ButtonLook::Primary)),
      spinButton(addButton(bottomBar, "spinButton", place(2), "Spin", ButtonLook::Primary)),
      betOkButton(addButton(bottomBar, "betOkButton", place(2), "OK", ButtonLook::Primary)),
      rebetButton(
          addButton(bottomBar, "rebetButton", place(2), std::string(furniture.replayCaption), ButtonLook::Primary)),
      doublePulse_(doubleButton.node().attach<ButtonPulse>()) {
    // A default Controls has every flag false, so the row starts with all buttons off and the
    // pulse stopped.
    show({});
    takeWinButton.node().attach<tweenButton>(true);
    if (furniture.replayBlinks) makeBlink(rebetButton.node());
}

void ButtonRow::show(const Controls& controls) {
    clearButton.node().setActive(controls.clear);
    doubleButton.node().setActive(controls.doubling);
    takeWinButton.node().setActive(controls.takeWin);
    spinButton.node().setActive(controls.spin);
    betOkButton.node().setActive(controls.ok);
    rebetButton.node().setActive(controls.replay);
    if (controls.doublePulses) {
        doublePulse_.start();
    } else {
        doublePulse_.stop();
    }
}

AutoplayPanel addAutoplayControls(Node& panel) {
    const Rect upper = Rect::around({panel.rect.w / 2, 40}, {144, 44});
    const AutoplayPanel controls{.toggle = addToggle(panel, "Toggle", upper, "Auto Play"),
                                 .stopButton = addButton(panel, "StopButton", upper, "Stop"),
                                 .stepper = addAutoPlayStepper(panel, {panel.rect.w / 2, 96})};
    // Stop starts hidden because it covers the toggle: in a panel 210 wide both are centred at x
    // 105.
    controls.stopButton.node().hide();
    return controls;
}

}  // namespace casino::roulette
