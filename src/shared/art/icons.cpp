/*
 * Builds each line icon as one path around the origin, then moves it to its place and strokes it
 * in a single colour. Small helpers supply the shapes that several icons share, such as the cross
 * and the speaker.
 */
#include "shared/art/icons.h"

namespace casino {
namespace {

// `reach` is measured along each axis, so the arms span twice that in width and height.
Path cross(Vec2 center, double reach) {
    return Path::line(center - Vec2{reach, reach}, center + Vec2{reach, reach})
        .add(Path::line(center + Vec2{reach, -reach}, center + Vec2{-reach, reach}));
}

Path speaker() {
    return Path::polygon({{-10, -3}, {-6, -3}, {-1, -8}, {-1, 8}, {-6, 3}, {-10, 3}});
}

/// An arrow that turns back over the top and points down at its end: to the left, or mirrored to the right.
Path turnBack(bool left) {
    // Flipping the sign of the angles mirrors the arc. For the left arrow it runs from 100 degrees
    // over the top to -80, where the tip is.
    const double side = left ? 1 : -1;
    const Vec2 center{0, 2};
    const Vec2 tip = center + polar(8, -80 * side);
    return Path()
        .arc(center, 8, 100 * side, -80 * side)
        .add(Path().moveTo(tip + Vec2{-4.2, -3.6}).lineTo(tip).lineTo(tip + Vec2{4.2, -3.6}));
}

Path strokesOf(Icon icon) {
    switch (icon) {
        case Icon::Menu:
            return Path::line({-10, -7}, {10, -7})
                .add(Path::line({-10, 0}, {10, 0}))
                .add(Path::line({-10, 7}, {10, 7}));
        case Icon::History: return Path::circle({}, 10).moveTo({0, -5.5}).lineTo({0, 0.5}).lineTo({4, 3});
        case Icon::Rules:
            return Path::circle({}, 10).add(Path::line({0, -0.5}, {0, 5})).add(Path::line({0, -4.8}, {0, -4.6}));
        case Icon::Leave:
            return Path()
                .moveTo({-1, -9})
                .lineTo({-9, -9})
                .lineTo({-9, 9})
                .lineTo({-1, 9})
                .moveTo({-2, 0})
                .lineTo({10, 0})
                .moveTo({5.5, -4.5})
                .lineTo({10, 0})
                .lineTo({5.5, 4.5});
        case Icon::Close: return cross({}, 7);
        // Angles run clockwise from the top, so both waves are centred on 90, to the right of the
        // speaker.
        case Icon::SoundOn: return speaker().add(Path().arc({}, 5.5, 50, 130)).add(Path().arc({}, 10.5, 45, 135));
        case Icon::SoundOff: return speaker().add(cross({7.5, 0}, 3.2));
        case Icon::Plus: return Path::line({-7, 0}, {7, 0}).add(Path::line({0, -7}, {0, 7}));
        case Icon::Minus: return Path::line({-7, 0}, {7, 0});
        case Icon::Check: return Path().moveTo({-5.5, 0}).lineTo({-1.5, 4}).lineTo({5.5, -4.5});
        case Icon::Undo: return turnBack(true);
        case Icon::Redo: return turnBack(false);
    }
    // No strokes for a value outside the enum.
    return {};
}

}  // namespace

void paintIcon(Canvas& canvas, Icon icon, Vec2 center, Color color) {
    // Moves the path and not the canvas, so there is no canvas state to restore.
    canvas.stroke(strokesOf(icon).transformed(Transform::translation(center)), color, icon == Icon::Menu ? 2.8 : 2.2);
}

}  // namespace casino
