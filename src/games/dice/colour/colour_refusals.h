// In which order the dice colour table looks for a reason to refuse the player, and how it words each reason. The codes
// are the seat's.
#pragma once

#include <span>
#include <string>

#include "shared/seat/refusals.h"

namespace casino::dice::colour {

/// What the round allows, for each action in the order that the table looks: the first reason that holds stops it.
/// A click looks at `Click`, then at `Place` or, in remove mode, `Remove`; a right click at `RightClick`, then
/// `Remove`.
std::span<const Reason> checksOf(Action action);

/// The table's words for the refusal; an empty text refuses silently.
std::string refusalText(Action action, Refusal refusal);

}  // namespace casino::dice::colour
