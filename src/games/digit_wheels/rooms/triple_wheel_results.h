// How the triple wheel shows a result on its board and in its history, in both its rooms.
#pragma once

#include <string>
#include <vector>

#include "games/digit_wheels/scene/board_view.h"

namespace casino::digit_wheels {

/// The cells that a result lights, each blinking: its units digit, its last two digits and, in its hundred, all three.
std::vector<CellMark> tripleWheelMarks(int number);
/// "537-37-7", and " (2X)" after it where a multiplier came.
std::string tripleWheelHistory(int number, int bonus);

}  // namespace casino::digit_wheels
