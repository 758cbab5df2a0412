// Whether a table's stakes keep off the other spots (no chip, pile or tag of one spot on another's print), and where
// the stake tooltip lies.
#pragma once

#include "drive/driver.h"

namespace casino {

/// Every chip, pile and tag of a stake on the screen lies inside its own spot or covers no other spot's print (its
/// `SpotPrint`, or the whole of a spot without one). A pile counts with its rise; a stake that is not drawn on a spot's
/// node belongs to the spots under its middle. A failure names both nodes and their boxes in screen pixels. Returns how
/// many chips, piles and tags it looked at.
std::size_t expectStakesClearOfOtherSpots(Driver& driver);

/// The least room, in pixels, between the pointer and the stake tooltip above or below it.
inline constexpr double kPointerClearance = 16;

/// The stake tooltip, where it is shown, lies wholly on the screen, at the pointer and clear of it. Says whether it
/// is shown.
bool expectTagAtThePointer(Driver& driver);

}  // namespace casino
