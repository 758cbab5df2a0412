/*
 * A colour value and its blending arithmetic, usable in constant expressions. Channels are not
 * clamped, so staying within 0 to 1 is up to the caller.
 */
#pragma once

#include <cstdint>

namespace casino {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // `t` of 0 gives this colour and 1 gives `to`; alpha is blended too.
    constexpr Color mixed(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    // Mixing towards white with this colour's own `a` leaves the alpha as it was.
    constexpr Color lighter(double t) const { return mixed({1, 1, 1, a}, t); }
    constexpr Color darker(double t) const { return mixed({0, 0, 0, a}, t); }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// Takes 0xRRGGBB: 0xFF8000 gives 1, about 0.5 and 0. Higher bits are ignored.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kTransparent = rgb(0x000000, 0);

}  // namespace casino
