// The parts of a wheel. Those that take a canvas paint around 0,0, at the sizes below.
#pragma once

#include "games/number_wheels/art/game_art.h"

namespace casino::number_wheels {

inline constexpr double kWheelRadius = 182;
inline constexpr double kRotorRadius = 160;
inline constexpr double kHubRadius = 52;
inline constexpr double kLampRadius = (kWheelRadius + kRotorRadius) / 2 + 0.5;
inline constexpr int kLampCount = 20;

/// The middle of the pointer, around which it flicks.
inline constexpr Vec2 kPointerPivot{0, -kWheelRadius + 2};

Vec2 lampPlace(int lamp, int count = kLampCount, double radius = kLampRadius);

/// The rim with its lamps unlit.
void paintWheelFrame(Canvas& canvas);

/// The part that turns, with its slots in the order in which the game spins them.
void paintRotor(Canvas& canvas, const GameArt& art);
void paintHub(Canvas& canvas);
void paintPointer(Canvas& canvas, bool lit);

/// A glowing outline around the slot under the pointer.
void paintSlotHighlight(Canvas& canvas, int slotCount);

/// White, to be tinted.
void paintLamp(Canvas& canvas);

/// The whole wheel at rest on the result, for pictures of the game.
void paintWheel(Canvas& canvas, const GameArt& art, Outcome outcome);

/// A sprite of that size whose painter works around its middle.
Sprite centredSprite(Vec2 size, Painter paint, double margin = 0);

}  // namespace casino::number_wheels
