// What the table of scenes needs of the wheel of riches.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/scene/node.h"

namespace casino::number_wheels::riches {

void buildScene(Node& root);
Sprite tile();

}  // namespace casino::number_wheels::riches
