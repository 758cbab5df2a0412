// "SFX": the sound button and its panel, loaded on top of every room.
#pragma once

#include "platform/scene/node.h"

namespace casino {

void buildSfxScene(Node& root);

}  // namespace casino
