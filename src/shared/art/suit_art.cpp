/*
 * Builds each suit from plain paths in a space 100 units high, then scales and moves them to the
 * place asked for. `paintSuit` takes the paths from `partsOf` and fills them one after another;
 * nothing is kept between calls.
 */
#include "shared/art/suit_art.h"

namespace casino {
namespace {

// The pips are drawn from -50 to 50. Parts that overlap are separate paths, as one path would leave holes.

Path stem() {
    return Path()
        .moveTo({0, 0})
        .curveTo({2, 30}, {8, 42}, {20, 50})
        .lineTo({-20, 50})
        .curveTo({-8, 42}, {-2, 30}, {0, 0});
}

Path heart() {
    return Path()
        .moveTo({0, 48})
        .curveTo({-12, 28}, {-48, 6}, {-48, -20})
        .curveTo({-48, -52}, {-6, -56}, {0, -24})
        .curveTo({6, -56}, {48, -52}, {48, -20})
        .curveTo({48, 6}, {12, 28}, {0, 48});
}

Path diamond() {
    return Path()
        .moveTo({0, -50})
        .curveTo({10, -32}, {25, -14}, {40, 0})
        .curveTo({25, 14}, {10, 32}, {0, 50})
        .curveTo({-10, 32}, {-25, 14}, {-40, 0})
        .curveTo({-25, -14}, {-10, -32}, {0, -50});
}

std::vector<Path> partsOf(Suit suit) {
    switch (suit) {
        case Suit::Club:
            return {Path::circle({0, -27}, 23), Path::circle({-25, 10}, 23), Path::circle({25, 10}, 23),
                    Path::circle({0, 0}, 12), stem()};
        case Suit::Spade:
            // The spade is the heart upside down: the negative y scale brings the point from 48 to
            // about -50, and the notch from -24 to about 13, where the stem runs through it.
            return {heart().transformed(Transform::translation({0, -8}) * Transform::scaling({0.92, -0.88})), stem()};
        case Suit::Heart: return {heart()};
        case Suit::Diamond: return {diamond()};
    }
    return {};
}

}  // namespace

bool isRed(Suit suit) {
    return suit == Suit::Heart || suit == Suit::Diamond;
}

Color suitInk(Suit suit) {
    return isRed(suit) ? rgb(0xC41E2F) : rgb(0x16181F);
}

void paintSuit(Canvas& canvas, Suit suit, Vec2 center, double size, Color color) {
    // A size of 20 gives a factor of 0.2, so the 100 units of a pip become 20.
    const Transform place = Transform::translation(center) * Transform::scaling({size / 100, size / 100});
    for (const Path& part : partsOf(suit)) canvas.fill(part.transformed(place), color);
}

}  // namespace casino
