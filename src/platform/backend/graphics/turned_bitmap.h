// Turns a bitmap without a GPU. SDL's software renderer turns the whole of a texture, in several passes, before it
// clips; this makes only the pixels that are wanted, in one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "platform/graphics/canvas.h"

namespace casino {

/// Someone else's rows of 0xAARRGGBB pixels, for the part of the screen that starts at `x`, `y`.
struct PixelRows {
    std::uint32_t* first;
    int stride;  ///< In pixels.
    int x;
    int y;
    int width;
    int height;
};

/// How far from a bitmap's middle its pixels that are not clear lie, in pixels between centres: none nearer than
/// `inner`, none farther than `outer`. A wheel or a ring is turned about its middle, and reaches no farther than its
/// rim, whatever the angle; its hole stays clear.
struct Reach {
    double inner = std::numeric_limits<double>::infinity();
    double outer = -std::numeric_limits<double>::infinity();  ///< Below `inner`: the pixels are all clear.

    Reach with(const Reach& other) const { return {std::min(inner, other.inner), std::max(outer, other.outer)}; }
    bool operator==(const Reach&) const = default;
};

/// Of the rows from `first` on.
Reach reachOf(const Bitmap& bitmap, int first, int count);

/// A bitmap to be turned, and how far its pixels reach.
struct TurnedBitmap {
    Bitmap pixels;
    Reach reach;
};

/// Fills `target` from `source`, smoothly, and multiplied by `tint` (red, green, blue, alpha). `toSource` takes a place
/// on the screen to its place in the source; what lies outside the source, or outside its reach, is clear.
void resample(const TurnedBitmap& source, const Transform& toSource, std::array<std::uint8_t, 4> tint,
              PixelRows target);

}  // namespace casino
