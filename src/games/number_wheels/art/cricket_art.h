// Each cricket team's own pictures: its eleven players as the board's spots show them, the ground of the bottom bar,
// the blinking buttons at rest and lit, the wheel's face and the flag. A room decides which of them it shows.
#pragma once

#include <array>

#include "games/number_wheels/art/game_art.h"
#include "games/number_wheels/rules/cricket_teams.h"

namespace casino::number_wheels {

struct TeamPictures {
    std::array<Sprite, kCricketPlayers> playerImgSprites;  ///< a spot each, in result order
    Sprite BtnSprites;                                     ///< a blinking button at rest
    Sprite highLightSprite;                                ///< and lit
    Sprite BottomImgSprite;
    Sprite WheelSprite;  ///< the part of the wheel that turns
    Sprite flagSprite;
};

inline constexpr Vec2 kTeamFlagSize{30, 22};
/// Where a spot shows its player's name, on a band of the spot's picture.
inline constexpr Rect kPlayerNamePlace{5, 4, 77, 15};

/// Painted once, for the team of a stored choice.
const TeamPictures& teamPictures(int team);
/// The flag's place as the scene has it, before any team's: a ball rolling up to the stumps.
Sprite sceneFlagSprite();

}  // namespace casino::number_wheels
