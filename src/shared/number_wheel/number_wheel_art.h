// The parts of the number wheel, which every wheel game paints from its slot list.
// Those that take a canvas paint around 0,0, at the sizes below.
#pragma once

#include "shared/number_wheel/wheel_slots.h"

namespace casino {

inline constexpr double kWheelRadius = 182;
inline constexpr double kWheelRotorRadius = 160;
inline constexpr double kWheelHubRadius = 52;
inline constexpr double kWheelLampRadius = (kWheelRadius + kWheelRotorRadius) / 2 + 0.5;
inline constexpr int kWheelLampCount = 20;

/// The middle of the pointer, around which it flicks.
inline constexpr Vec2 kWheelPointerPivot{0, -kWheelRadius + 2};

Vec2 wheelLampPlace(int lamp, int count = kWheelLampCount, double radius = kWheelLampRadius);

/// The rim with its lamps unlit.
void paintWheelFrame(Canvas& canvas);

/// The part that turns, with its slots in the order in which the game spins them.
void paintWheelRotor(Canvas& canvas, const WheelSlots& slots);
void paintWheelHub(Canvas& canvas);
void paintWheelPointer(Canvas& canvas, bool lit);

/// A glowing outline around the slot under the pointer.
void paintSlotHighlight(Canvas& canvas, int slotCount);

/// White, to be tinted.
void paintWheelLamp(Canvas& canvas);

/// The whole wheel at rest on a result, for pictures of the game. `onHub` paints over the hub, around 0,0.
void paintNumberWheel(Canvas& canvas, const WheelSlots& slots, int result, const Painter& onHub = nullptr);

/// A sprite of that size whose painter works around its middle.
Sprite centredSprite(Vec2 size, Painter paint, double margin = 0);

}  // namespace casino
