// The room ThreeReelSlots, as the table of scenes lists it.
#pragma once

#include "platform/scene/node.h"

namespace casino::bingo_slot {

void buildThreeReelSlots(Node& root);
Sprite threeReelSlotsTile();

}  // namespace casino::bingo_slot
