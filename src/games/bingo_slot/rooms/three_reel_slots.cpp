/*
 * Assembles the slot's room: the view is attached to the root first, because the manager on
 * "GameController" is constructed with a reference to it.
 */
#include "games/bingo_slot/rooms/three_reel_slots.h"

#include "games/bingo_slot/slot/art/slot_art.h"
#include "games/bingo_slot/slot/three_reel_slots.h"

namespace casino::bingo_slot {

void buildThreeReelSlots(Node& root) {
    slot::SlotView& view = root.attach<slot::SlotView>();
    root.add("GameController").attach<slot::ThreeReelSlotManager>(view);
}

Sprite threeReelSlotsTile() {
    return slot::slotTile();
}

}  // namespace casino::bingo_slot
