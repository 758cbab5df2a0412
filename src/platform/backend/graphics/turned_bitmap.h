// Turns a bitmap without a GPU. SDL's software renderer turns the whole of a texture, in several passes, before it
// clips; this makes only the pixels that are wanted, in one.
#pragma once

#include <array>
#include <cstdint>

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

/// Fills `target` from `source`, smoothly, and multiplied by `tint` (red, green, blue, alpha). `toSource` takes a place
/// on the screen to its place in the source; what lies outside the source is clear.
void resample(const Bitmap& source, const Transform& toSource, std::array<std::uint8_t, 4> tint, PixelRows target);

}  // namespace casino
