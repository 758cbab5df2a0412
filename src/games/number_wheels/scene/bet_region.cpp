#include "games/number_wheels/scene/bet_region.h"

#include "shared/art/theme.h"

namespace casino::number_wheels {
namespace {

constexpr Vec2 kChipSize{44, 44};

/// White, to be tinted.
Image& addGlow(Node& spot, std::string name, Color color) {
    const auto paint = [outline = Path::roundRect(spot.bounds(), kSpotCorner)](Canvas& canvas) {
        canvas.fill(outline, kWhite.withAlpha(0.22));
        canvas.stroke(outline, kWhite.withAlpha(0.3), 7);
        canvas.stroke(outline, kWhite, 3.5);
    };
    Image& glow = addArt(spot, std::move(name), spot.bounds(), paint, 4);
    glow.color = color;
    glow.node().hide();
    return glow;
}

}  // namespace

NumberWheelBetRegion::NumberWheelBetRegion(Node& node, SpotInput input, Vec2 chipPlace,
                                           std::span<const double> chipValues)
    : Component(node),
      covered_(addGlow(node, "covered", theme::kGold).node()),
      glow_(addGlow(node, "resultGlow", kWhite)),
      chip_(node.add("BetPos", Rect::around(chipPlace, kChipSize)).attach<AmountChip>(chipValues)) {
    chip_.node().hide();
    node.attach<Button>();
    PointerSignals& pointer = node.pointer();
    listen(pointer.rightClicked, [this] { rightClicked.emit(); });
    if (input == SpotInput::Click) {
        listen(pointer.clicked, [this](const PointerEvent& event) { placed.emit(event.isTouchHold()); });
        return;
    }
    listen(pointer.pressed, [this](const PointerEvent& event) {
        placeBetRoutine_.stop();
        placeBetRoutine_ = startRoutine(PlaceTheBetContinously(event.isTouch));
    });
    listen(pointer.released, [this] { placeBetRoutine_.stop(); });
    listen(pointer.exited, [this] { placeBetRoutine_.stop(); });
}

void NumberWheelBetRegion::showStake(double amount) {
    if (std::exchange(shownStake_, amount) == amount) return;
    chip_.node().setActive(amount > 0);
    if (amount > 0) chip_.setAmount(amount);
}

void NumberWheelBetRegion::blinkResult(const SpotBlink& blink) {
    stopBlinkResult();
    if (!blink.steps.empty()) blinking_ = startRoutine(runBlink(blink));
}

void NumberWheelBetRegion::stopBlinkResult() {
    blinking_.stop();
    glow_.node().hide();
}

TimedRoutine NumberWheelBetRegion::PlaceTheBetContinously(bool isTouch) {
    placed.emit(false);
    while (true) {
        co_await waitSeconds(kHoldSeconds);
        placed.emit(isTouch);
    }
}

TimedRoutine NumberWheelBetRegion::runBlink(SpotBlink blink) {
    glow_.node().show();
    do {
        for (const BlinkStep& step : blink.steps) {
            glow_.color = step.color;
            co_await waitSeconds(step.seconds);
        }
    } while (blink.endless);
    glow_.node().hide();
}

}  // namespace casino::number_wheels
