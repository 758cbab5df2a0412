// The dealer who stands behind the blackjack table, in parts that move apart: the body (shirt, vest and tie, fading
// into the felt where the table's far side would hide it), the head, and the dealing arm's two halves.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino::cards::blackjack {

/// The body's picture, `size` wide and high, the neck at the top middle.
inline constexpr Vec2 kDealerBodySize{150, 46};
inline constexpr Vec2 kDealerHeadSize{34, 38};
/// The dealing arm: the upper arm from the shoulder to the elbow, the forearm from the elbow to the middle of the hand.
inline constexpr double kUpperArm = 46;
inline constexpr double kForearm = 54;

Sprite dealerBodySprite();
Sprite dealerHeadSprite();
/// An arm's half, `length` long, from the middle of a square of twice that side out to its right edge, so that a node
/// turned about its centre turns the half about its joint.
Sprite upperArmSprite();
Sprite forearmSprite();

}  // namespace casino::cards::blackjack
