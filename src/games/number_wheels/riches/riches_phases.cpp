/*
 * Runs two panels that start hidden, are opened by an Activate call, wait for their button and
 * report through a signal. The bonus reel is moved by onUpdate: its end is fixed when the slots
 * are built, and the spin only slides them down until the last reaches the window's middle. The
 * count wheel is moved by a coroutine, which turns freely, picks a segment carrying the count it
 * was given, and rolls on to it. Neither spin decides the result; the random draws choose only the
 * filler slots and which matching segment to land on.
 */
#include "games/number_wheels/riches/riches_phases.h"

#include <algorithm>
#include <cmath>

#include "games/number_wheels/riches/riches_art.h"
#include "games/number_wheels/riches/riches_board.h"
#include "platform/core/geometry.h"
#include "platform/scene/engine.h"
#include "shared/sound/sounds.h"
#include "shared/ui/controls.h"

namespace casino::number_wheels::riches {
namespace {

// On the round's panel: the reel or the count wheel at the left, the title, the hint and the button beside it.
constexpr Rect kReelWindow{16, 40, 124, 180};
constexpr Vec2 kSlotSize{112, 60};
constexpr Rect kPanelButton{154, 162, 162, 50};
constexpr double kCountRadius = 70;
constexpr Vec2 kCountCenter{82, 142};
constexpr double kSegment = 360.0 / kCountSegments.size();

Sprite multiplierSprite(std::string value) {
    // The painter captures its own copy of the value, since the parameter ends with this call.
    return makeSprite(kSlotSize, [value](Canvas& canvas) { paintMultiplier(canvas, value, Rect::ofSize(kSlotSize)); });
}

void addPanelText(Node& panel, const std::string& title, const std::string& hint) {
    addLabel(panel, "title", {154, 40, 162, 40}, title, {.size = 24, .color = theme::kGold});
    addLabel(panel, "hint", {154, 84, 162, 60}, hint, theme::kBody);
}

}  // namespace

WheelOfRichesBonusLogic::WheelOfRichesBonusLogic(Node& node, const ReelSettings& settings)
    : Component(node),
      btnBonus(addButton(node, "btnBonus", kPanelButton, "Spin the reel", ButtonLook::Primary)),
      settings_(settings),
      window_(node.add("slotMachine", kReelWindow)),
      reel_(window_.add("reel")),
      audioSrc_(engine().device().audio),
      curSpinSpeed_(settings.firstSpeed) {
    addPanelText(node, "BONUS", "The reel stops on your multiplier.");
    window_.clips = true;
    // The frame reaches 4 beyond the window on each side, so its middle is also the window's, and
    // the two arrowheads point at the slot that comes to rest there.
    addArt(node, "payline", kReelWindow.inset(-4), [](Canvas& canvas) {
        const Rect area = Rect::ofSize(kReelWindow.inset(-4).size());
        canvas.stroke(Path::roundRect(area.inset(2), 12), theme::goldPaint(area), 3);
        const double middle = area.h / 2;
        for (const double x : {2.0, area.w - 2}) {
            const double toward = x < area.w / 2 ? 12 : -12;
            canvas.fill(Path::polygon({{x, middle - 9}, {x + toward, middle}, {x, middle + 9}}), theme::kGoldLight);
        }
    });
    listen(btnBonus.clicked, [this] { BonusSpin(); });
    node.hide();
}

void WheelOfRichesBonusLogic::ActivateBonus(const std::string& bonusValue) {
    // Stored first, because GenerateNewReel reads it for the last slot.
    bonusValue_ = bonusValue;
    GenerateNewReel();
    btnBonus.node().show();
    node().show();
}

void WheelOfRichesBonusLogic::GenerateNewReel() {
    reel_.destroyChildren();
    position_ = 0;
    for (int i = 0; i < settings_.slots; ++i) {
        const bool last = i == settings_.slots - 1;
        const auto known = std::ranges::find(kBonusValues, bonusValue_) != kBonusValues.end();
        const std::string value =
            last ? (known ? bonusValue_ : "") : std::string(kBonusValues.at(engine().random().below(7)));
        // The node is added even when its value is empty, since placeReel finds a slot's place by
        // counting children.
        Node& slot = reel_.add("Slot " + std::to_string(i), Rect::around({}, kSlotSize));
        if (!value.empty()) slot.attach<Image>(multiplierSprite(value));
        if (last) lastSlot_ = value;
    }
    placeReel();
}

/// The last slot lies furthest up, and comes down to the middle of the window.
void WheelOfRichesBonusLogic::placeReel() {
    // Slot 0 starts in the middle, each later one an offset higher. With the default offset of 64,
    // position_ 640 brings slot 10 to the middle and leaves slot 11 64 above it.
    const Vec2 middle = window_.bounds().center();
    int i = 0;
    for (const auto& slot : reel_.children()) {
        slot->setCenter(middle + Vec2{0, position_ - settings_.offset * i++});
    }
}

void WheelOfRichesBonusLogic::BonusSpin() {
    if (spinning_) return;
    // Only raises the flag; onUpdate does the moving from the next update on.
    spinning_ = true;
    btnBonus.node().hide();
}

void WheelOfRichesBonusLogic::onUpdate(double frameTime) {
    if (!spinning_ || curSpinSpeed_ < 0) return;
    if (!audioSrc_.isPlaying()) audioSrc_.play(soundClip(Sound::BallRoll), true);
    const double dt = std::max(frameTime, 0.0);
    // Closes a share dt of the gap to spinSpeed: from 320 towards 640, a frame of 0.1 s gives 352.
    // Capping the share at 1 keeps a long frame from overshooting spinSpeed.
    curSpinSpeed_ += (settings_.spinSpeed - curSpinSpeed_) * std::min(dt, 1.0);
    // By default 64 * 19 - 3 = 1213, so the last slot rests 3 above the middle. The clamp below
    // makes even a long frame end exactly there.
    const double target = settings_.offset * (settings_.slots - 1) - settings_.rebound;
    position_ = std::min(target, position_ + curSpinSpeed_ * dt);
    placeReel();
    if (position_ >= target) stopping_ = startRoutine(StopReel());
}

TimedRoutine WheelOfRichesBonusLogic::StopReel() {
    // Cleared first, so that onUpdate leaves the reel and the sound alone during the rest;
    // running() then holds through stopping_.
    spinning_ = false;
    audioSrc_.stop();
    curSpinSpeed_ = 0;
    co_await waitSeconds(settings_.restSeconds);
    finished.emit();
}

WheelOfRichesFreeSpinsLogic::WheelOfRichesFreeSpinsLogic(Node& node)
    : Component(node),
      btnFreeSpin(addButton(node, "btnFreeSpin", kPanelButton, "Spin the wheel", ButtonLook::Primary)),
      wheel_(addArt(node, "freeSpins", Rect::around(kCountCenter, Vec2{2, 2} * (kCountRadius + 12)),
                    [](Canvas& canvas) {
                        // The node is 164 square, so moving the origin by 82 lets the painter draw
                        // around its centre.
                        canvas.translate(Vec2{1, 1} * (kCountRadius + 12));
                        paintCountWheel(canvas, kCountRadius);
                    })
                 .node()),
      blink_(addArt(node, "landed", Rect::around(kCountCenter, Vec2{2, 2} * (kCountRadius + 12)),
                    [](Canvas& canvas) {
                        canvas.translate(Vec2{1, 1} * (kCountRadius + 12));
                        canvas.fill(Path::sector({}, 0, kCountRadius, -kSegment / 2, kSegment / 2),
                                    kWhite.withAlpha(0.35));
                    })
                 .node()),
      audioSrc_(engine().device().audio) {
    addPanelText(node, "FREE SPINS", "The wheel tells how many.");
    addArt(node, "pointer", Rect::around(kCountCenter - Vec2{0, kCountRadius + 4}, {26, 26}), [](Canvas& canvas) {
        const Path arrow = Path::polygon({{3, 3}, {23, 3}, {13, 24}});
        canvas.shadow(arrow, 4, kBlack.withAlpha(0.6));
        canvas.fill(arrow, theme::goldPaint({0, 0, 26, 26}));
    });
    blink_.hide();
    listen(btnFreeSpin.clicked, [this] { Spin(); });
    node.hide();
}

bool WheelOfRichesFreeSpinsLogic::hasSegment(int count) {
    return std::ranges::count(kCountSegments, count) > 0;
}

void WheelOfRichesFreeSpinsLogic::ActivateFreeSpins(int count) {
    SpinsCount_ = count;
    btnFreeSpin.node().show();
    blink_.hide();
    wheel_.rotation = 0;
    node().show();
}

void WheelOfRichesFreeSpinsLogic::Spin() {
    // turning_ keeps a second RotateWheel from starting while one runs.
    if (turning_) return;
    btnFreeSpin.node().hide();
    // A count that the wheel does not show cannot be turned to; the free spins still begin.
    if (!hasSegment(SpinsCount_)) return counted.emit(SpinsCount_);
    turning_ = true;
    startRoutine(RotateWheel());
}

// Relies on Spin having checked hasSegment: with no matching segment there would be nothing to
// draw from. SpinsCount_ is read again here and at the end, so it must stay the same while
// turning() holds.
TimedRoutine WheelOfRichesFreeSpinsLogic::RotateWheel() {
    audioSrc_.play(soundClip(Sound::BallRoll), true);
    double speed = 15;
    // Speed falls by 1 a second, so this free turn lasts about 5 s, slowing from 300 to 200
    // degrees a second.
    for (; speed >= 10; co_await nextFrame()) {
        const double dt = engine().clock().frameTime;
        speed -= dt;
        wheel_.rotation = wrapDegrees(wheel_.rotation + speed * 20 * dt);
    }
    // One of the segments of the count, and on until it is under the pointer.
    std::vector<std::size_t> segments;
    for (std::size_t i = 0; i < kCountSegments.size(); ++i) {
        if (kCountSegments[i] == SpinsCount_) segments.push_back(i);
    }
    const std::size_t chosen = segments.at(engine().random().below(static_cast<int>(segments.size())));
    for (;; co_await nextFrame()) {
        const double dt = engine().clock().frameTime;
        // Segment i lies i * kSegment round the wheel, so it meets the pointer when the rotation
        // is minus that, give or take whole turns. Were segments 30 degrees wide, segment 2 at
        // rotation 250 would have 50 to go.
        const double toGo = wrapDegrees(-(static_cast<double>(chosen) * kSegment + wheel_.rotation));
        const double step = speed * 20 * dt;
        if (step >= toGo) {
            // Set outright rather than stepped, so the last frame cannot carry the wheel past the
            // segment's middle.
            wheel_.rotation = wrapDegrees(-static_cast<double>(chosen) * kSegment);
            break;
        }
        wheel_.rotation = wrapDegrees(wheel_.rotation + step);
        // The floor of about 1 keeps the wheel moving at some 20 degrees a second, so it cannot
        // stall short of the segment.
        if (speed > 1) speed -= dt;
    }
    audioSrc_.stop();
    blink_.rotation = wheel_.rotation + static_cast<double>(chosen) * kSegment;
    // The landed segment blinks until the count is told, and is dark from then on.
    RoutineHandle blinking = startRoutine(BlinkSprite(blink_));
    co_await waitSeconds(2);
    // BlinkSprite never ends by itself. After 2 s it is 0.2 s into its fourth showing, hence the
    // hide that follows.
    blinking.stop();
    blink_.hide();
    // Cleared before the signal, so that listeners already find turning() false.
    turning_ = false;
    counted.emit(SpinsCount_);
}

TimedRoutine WheelOfRichesFreeSpinsLogic::BlinkSprite(Node& segment) {
    for (;;) {
        segment.show();
        co_await waitSeconds(0.3);
        segment.hide();
        co_await waitSeconds(0.3);
    }
}

}  // namespace casino::number_wheels::riches
