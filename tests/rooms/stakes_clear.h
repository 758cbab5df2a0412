// Whether a table's stakes keep off the other spots: no chip, pile or tag of one spot on another's print.
#pragma once

#include "drive/driver.h"

namespace casino {

/// Every chip, pile and tag of a stake on the screen, and the stake tooltip while it is shown for `hovered`, lies
/// inside its own spot or covers no other spot's print (its `SpotPrint`, or the whole of a spot without one). A pile
/// counts with its rise; a stake that is not drawn on a spot's node belongs to the spots under its middle. A failure
/// names both nodes and their boxes in screen pixels. Returns how many chips, piles and tags it looked at.
std::size_t expectStakesClearOfOtherSpots(Driver& driver, const Node* hovered);

}  // namespace casino
