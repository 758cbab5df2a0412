// What a wheel is made of. The pictures derive their lights and shades from these colours.
#pragma once

#include "shared/art/theme.h"

namespace casino::roulette {

struct Metal {
    Color pale, plain, dark;
};

inline constexpr Metal kBrass{rgb(0xFFF1C2), theme::kGold, rgb(0x8A6524)};
inline constexpr Metal kChrome{rgb(0xFFFFFF), rgb(0xC9D2DC), rgb(0x5E6875)};

struct WheelFinish {
    Color bowl = rgb(0xA55A2A);  ///< where the rim is brightest
    Color cone = rgb(0x96521F);
    Metal metal = kBrass;
};

}  // namespace casino::roulette
