// The pictures of the login screen and the lobby.
#pragma once

#include "platform/scene/built_in_assets.h"

namespace casino {

/// Registers the icons of the three categories.
void addCategoryIcons(BuiltInAssets& assets);

/// What a tile shows when its room has no picture.
Sprite blankTile();

Sprite categoryFrame(Vec2 size, bool selected);

/// A question mark and a play triangle, each on a dark disc within the size of an icon button.
Sprite ruleIcon();
Sprite playMark();

/// A wheel between chips, 220 x 120 units.
Sprite emblem();

}  // namespace casino
