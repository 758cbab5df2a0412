// The pictures of a wheel. All are centred, and their sizes are shares of the wheel's radius.
#pragma once

#include "games/roulette/rules/layout.h"
#include "games/roulette/wheel/wheel_finish.h"
#include "platform/scene/node.h"

namespace casino::roulette {

inline constexpr double kRimTrack = 0.835;    ///< where the ball rides
inline constexpr double kRotorRadius = 0.72;  ///< the part that turns
inline constexpr double kNumberRing = 0.645;  ///< the middle of the numbers
inline constexpr double kPocketRing = 0.505;  ///< where the ball rests
inline constexpr double kTurretRadius = 0.36;
inline constexpr double kBallRadius = 0.038;

Color pocketColor(PocketColour colour);

/// The wooden bowl with its track and deflectors. It stands still.
Sprite bowlSprite(const WheelFinish& finish, double radius);
/// The numbers, the pockets and the cone.
Sprite rotorSprite(const Layout& layout, const WheelFinish& finish, double radius);
/// What the numbers and pockets look like at speed; it is laid over the rotor.
Sprite rotorBlurSprite(const Metal& metal, double radius);
/// The light on the rotor, which does not turn with it.
Sprite rotorSheenSprite(double radius);
Sprite turretSprite(const Metal& metal, double radius);
Sprite diamondSprite(Vec2 size);
Sprite ballSprite(double radius);
/// The streak behind a ball that is at the top of the rim track, and in the middle of the sprite.
Sprite ballTrailSprite(double radius);

/// The numbers and pockets as a flat disc of that radius.
Sprite flatWheelSprite(const Layout& layout, double radius);
Sprite flatBowlSprite(double radius);

/// A picture at its own size in the middle of `parent`.
Node& addCentred(Node& parent, std::string name, const Sprite& sprite);

/// A whole wheel at rest, round the canvas's origin.
void paintWheel(Canvas& canvas, const Layout& layout, const WheelFinish& finish, double radius);
/// A whole wheel at speed: the rotor turned by `rotorDegrees` and blurred, the ball on the rim track at `ballDegrees`
/// with its streak behind it.
void paintSpinningWheel(Canvas& canvas, const Layout& layout, const WheelFinish& finish, double radius,
                        double rotorDegrees, double ballDegrees);

}  // namespace casino::roulette
