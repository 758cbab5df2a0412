/*
 * Paints the wheel in layers around 0,0: frame, rotor, hub and pointer, with the highlight and the
 * lamp as separate pieces. paintNumberWheel stacks the layers into one still picture, turning the
 * canvas so that the result stands at the top. Angles count from the top, and the middle of the
 * first slot, not its edge, lies at angle 0. centredSprite moves the origin, so that the same
 * painters can fill a sprite.
 */
#include "shared/number_wheel/number_wheel_art.h"

#include <algorithm>

namespace casino {
namespace {

constexpr Color kBrassLight = rgb(0xFBE6A2);
constexpr Color kBrass = rgb(0xE3BE6B);
constexpr Color kBrassDark = rgb(0x94691F);

Paint brass(double radius) {
    return Paint::linear({-radius, -radius}, {radius, radius},
                         {{0, kBrass}, {0.25, kBrassLight}, {0.5, kBrass}, {0.8, kBrassDark}, {1, kBrass}});
}

void paintStud(Canvas& canvas, Vec2 center, double radius) {
    canvas.fill(Path::circle(center, radius + 0.8), kBlack.withAlpha(0.45));
    canvas.fill(
        Path::circle(center, radius),
        Paint::radial(center, radius, {{0, kWhite}, {0.4, kBrassLight}, {1, kBrassDark}}, Vec2{-0.3, -0.3} * radius));
}

}  // namespace

Vec2 wheelLampPlace(int lamp, int count, double radius) {
    // The half step keeps the lamps off angle 0: 20 of them stand at 9, 27, 45 degrees and so on.
    return polar(radius, (lamp + 0.5) * 360 / count);
}

void paintWheelFrame(Canvas& canvas) {
    const Path disc = Path::circle({}, kWheelRadius);
    // Gradient stops are shares of the wheel's radius, so the rim's colours begin at 160 / 182,
    // about 0.88, where the rotor ends.
    const double inner = kWheelRotorRadius / kWheelRadius;
    canvas.shadow(disc, 12, kBlack.withAlpha(0.6), {0, 5});
    canvas.fill(disc, Paint::radial({}, kWheelRadius,
                                    {{inner, rgb(0x2E1409)}, {(inner + 1) / 2, rgb(0x8A4A24)}, {1, rgb(0x451F0E)}}));
    canvas.stroke(Path::circle({}, kWheelRadius - 1.5), brass(kWheelRadius), 3);
    canvas.stroke(Path::circle({}, kWheelRotorRadius + 1), brass(kWheelRotorRadius), 4);
    for (int lamp = 0; lamp < kWheelLampCount; ++lamp) paintStud(canvas, wheelLampPlace(lamp), 4);
}

void paintWheelRotor(Canvas& canvas, const WheelSlots& slots) {
    const double width = 360.0 / slots.count();
    canvas.save();
    for (const int result : slots.order) {
        const Color color = slots.color(result);
        canvas.fill(
            Path::sector({}, 0, kWheelRotorRadius, -width / 2, width / 2),
            Paint::radial(
                {}, kWheelRotorRadius,
                {{0.3, color.darker(0.55)}, {0.62, color}, {0.9, color.lighter(0.08)}, {1, color.darker(0.4)}}));
        slots.paintMark(canvas, result, kWheelRotorRadius);
        // Turning the canvas by one slot lets the next one be painted at the top as well, which
        // paintMark relies on.
        canvas.rotate(width);
    }
    canvas.restore();
    // This is a second pass because the next sector would cover half of a stud that already stood
    // on its edge. With 12 slots the edges lie at 15, 45, 75 degrees and so on.
    for (int slot = 0; slot < slots.count(); ++slot) {
        const double edge = (slot + 0.5) * width;
        canvas.stroke(Path::line(polar(kWheelHubRadius, edge), polar(kWheelRotorRadius - 1, edge)), kBrass, 1.6);
        paintStud(canvas, polar(kWheelRotorRadius - 7, edge), 3.2);
    }
}

void paintWheelHub(Canvas& canvas) {
    const Path disc = Path::circle({}, kWheelHubRadius);
    const double face = kWheelHubRadius - 7;
    canvas.shadow(disc, 6, kBlack.withAlpha(0.7), {0, 2});
    canvas.fill(disc, brass(kWheelHubRadius));
    canvas.fill(Path::circle({}, face), Paint::radial({}, face, {{0, rgb(0x2A3547)}, {1, rgb(0x090D13)}}, {0, -14}));
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * 45.0;
        canvas.fill(
            Path::polygon({{}, polar(9, angle - 45), polar(ray % 2 == 0 ? 38 : 26, angle), polar(9, angle + 45)}),
            kBrass.withAlpha(0.1));
    }
    canvas.stroke(Path::circle({}, face), kBrassDark.darker(0.4), 1.2);
}

void paintWheelPointer(Canvas& canvas, bool lit) {
    // The tip lies 32 below the pivot. With the pivot at y = -180 it reaches -148, which is 12
    // inside the rotor's edge.
    const Path drop = Path().arc({}, 13, -118, 118).lineTo({0, 32}).close();
    canvas.shadow(drop, 4, lit ? kBrassLight : kBlack.withAlpha(0.7), {0, lit ? 0.0 : 2.0});
    canvas.fill(drop, lit ? Paint(kBrassLight) : brass(20));
    canvas.stroke(drop, kBrassDark.darker(0.3), 1);
    const Color jewel = lit ? rgb(0x35E07C) : rgb(0xC41E2F);
    canvas.fill(Path::circle({}, 7),
                Paint::radial({}, 7, {{0, jewel.lighter(0.6)}, {0.5, jewel}, {1, jewel.darker(0.45)}}, {-2, -2}));
}

void paintSlotHighlight(Canvas& canvas, int slotCount) {
    const double half = 180.0 / slotCount;
    const Path slot = Path::sector({}, kWheelHubRadius, kWheelRotorRadius - 1, -half, half);
    // The strokes share one centre line, so the narrower ones add their alpha to the wider and the
    // glow grows stronger towards the line.
    for (const double width : {10, 7, 5}) canvas.stroke(slot, kBrassLight.withAlpha(0.2), width);
    canvas.stroke(slot, kBrassLight.lighter(0.5), 3);
}

void paintWheelLamp(Canvas& canvas) {
    canvas.fill(Path::circle({}, 11),
                Paint::radial({}, 11, {{0.4, kWhite}, {0.5, kWhite.withAlpha(0.5)}, {1, kWhite.withAlpha(0)}}));
}

void paintNumberWheel(Canvas& canvas, const WheelSlots& slots, int result, const Painter& onHub) {
    const auto slot = std::ranges::find(slots.order, result) - slots.order.begin();
    paintWheelFrame(canvas);
    canvas.save();
    // Slots run clockwise, so turning back by the slot's angle brings it to the top: slot 3 of 12
    // needs -90 degrees. A result that is not in the list gives the slot count, hence a full turn,
    // and leaves the first slot on top.
    canvas.rotate(-360.0 * static_cast<double>(slot) / slots.count());
    paintWheelRotor(canvas, slots);
    canvas.restore();
    paintWheelHub(canvas);
    if (onHub) onHub(canvas);
    canvas.save();
    canvas.translate(kWheelPointerPivot);
    paintWheelPointer(canvas, false);
    canvas.restore();
}

Sprite centredSprite(Vec2 size, Painter paint, double margin) {
    return makeSprite(
        size,
        [size, paint = std::move(paint)](Canvas& canvas) {
            canvas.translate(size / 2);
            paint(canvas);
        },
        margin);
}

}  // namespace casino
