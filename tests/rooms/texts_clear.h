// Whether a player can read every text of a screen: none cut off, none lying on another, none under a control.
#pragma once

#include "drive/driver.h"

namespace casino {

/// Every visible text under `root` fits its box, is cut neither by the screen nor by a clipping node above it, lies
/// on no other text drawn after it, and is not covered by a visible control drawn after it. A failure names the nodes
/// and their boxes in screen pixels.
///
/// What counts:
/// - a text is a label with something to show, neither faded out nor wholly clipped away;
/// - a control is a button or a clickable node with a picture or a fill of its own; a label inside it is its caption;
/// - a scrolling view cuts its rows at its edges on purpose;
/// - a tooltip (the bubble that follows the pointer) floats over the table: it must fit, but may lie on anything.
void expectTextsClear(Driver& driver, Node& root);

}  // namespace casino
