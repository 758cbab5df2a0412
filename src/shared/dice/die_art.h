// A die as a rounded cube seen a little from above and from the right: the face it shows in front, its top lit and its
// right side in shade, each face with its own pips; or a die of colours, the colour of the face in front all over the
// cube. It may be drawn part of the way through a quarter turn, as it tumbles. A value that is none of the six shows a
// die that waits for its roll, blank, with a question mark.
#pragma once

#include <array>
#include <optional>

#include "platform/graphics/canvas.h"

namespace casino {

struct DieLook {
    Color body = rgb(0xF6F1E4);
    Color edge = rgb(0xB9AE94);
    Color pips = rgb(0x17171C);
    Color ones = rgb(0xBB1F2C);  ///< the single pip, red as on most dice
    /// A die of colours in place of pips: face n shows colour n - 1 all over the cube; the waiting die keeps `body`.
    std::optional<std::array<Color, 6>> faceColors;
};

/// Which face of a die looks at the player and which looks up; the others follow, as on any die (opposite faces add
/// up to 7).
struct DieFacing {
    int front = 1;
    int top = 2;

    /// `face` in front, with the top it rests with wherever a die is drawn still.
    static DieFacing resting(int face);
    int right() const;
    bool operator==(const DieFacing&) const = default;
};

/// A quarter turn of a die, named by the way its front face goes: `Down` brings the top to the front.
enum class DieTurn { Down, Up, Left, Right };

DieFacing turned(DieFacing facing, DieTurn turn);
/// The turn that undoes `turn`.
DieTurn reverse(DieTurn turn);

/// A die as it is seen: at rest on `facing`, or `step` views of `kSteps` into a quarter turn from it.
struct DiePose {
    static constexpr int kSteps = 4;

    DieFacing facing;
    DieTurn turn = DieTurn::Down;
    int step = 0;
    /// The die that waits for its roll: no pips, a question mark in front.
    bool waits = false;

    static DiePose at(int face) { return {.facing = DieFacing::resting(face), .waits = face < 1 || face > 6}; }
    /// The face most towards the player: the one in front, or from halfway the one the turn brings; 0 for the blank.
    int shownFace() const;
};

/// Paints `face` (1 to 6; anything else is the waiting die) at rest over `area`, with a soft shadow outside it.
void paintDie(Canvas& canvas, const Rect& area, int face, const DieLook& look = {});
/// Paints the die in `pose` over `area`, where it stands as at rest, without a shadow: a turned cube reaches a little
/// outside `area`, by at most a fifth of its width on each side.
void paintDieBody(Canvas& canvas, const Rect& area, const DiePose& pose, const DieLook& look = {});

/// `paintDie` as a sprite of `size`, kept for each size, face and look.
Sprite dieSprite(Vec2 size, int face, const DieLook& look = {});
/// `paintDieBody` as a sprite of `size`, kept for each size, pose and look, so a roll paints each view once.
Sprite dieBodySprite(Vec2 size, const DiePose& pose, const DieLook& look = {});
/// The shadow that a die of `size` casts on the table, apart from the die, so that it stays down as the die hops.
Sprite dieShadowSprite(Vec2 size);

}  // namespace casino
