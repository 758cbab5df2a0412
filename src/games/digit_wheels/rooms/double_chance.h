// Double chance, played when the player presses Spin: two rings give a result from 00 to 99 and a multiplier.
#pragma once

#include "games/digit_wheels/round/spun_digits.h"

namespace casino::digit_wheels {

class DCGameLogic : public SpunDigits {
public:
    DCGameLogic(Node& node, DigitTableView& view);

    static const DigitRoom& data();
};

/// The cells that a double-chance result lights: its outer and inner digits, steady, and its number, blinking.
std::vector<CellMark> doubleChanceMarks(int number);
/// "3 , 7", as the history writes a result.
std::string doubleChanceHistory(int number, int bonus);

}  // namespace casino::digit_wheels
