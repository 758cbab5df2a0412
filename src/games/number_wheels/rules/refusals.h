// In which order a number wheel looks for a reason to refuse the player, and how the family words each reason. The
// codes, what came of an action (`Verdict`), which reason holds, and the rooms' own lines of wording are the seat's.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "shared/seat/refusals.h"
#include "shared/seat/table_status.h"
#include "shared/seat/verdict.h"

namespace casino::number_wheels {

/// The first reason that counts against the action, in the family's order of checks.
std::optional<Reason> firstObstacle(Action action, const TableStatus& status, const SeatFacts& seat);

/// The room's own line for the refusal, or else the family's; an empty text refuses silently.
std::string refusalText(std::span<const RefusalText> roomTexts, Action action, Refusal refusal);

}  // namespace casino::number_wheels
