// The two boards of the family, as values of one layout.
#include "games/digit_wheels/scene/board_view.h"

namespace casino::digit_wheels {

const BoardLayout& doubleChanceBoard() {
    static const BoardLayout board{
        .size = {550, 470},
        .grids = {{.cellType = 1,
                   .rowType = 3,
                   .columnType = 4,
                   .place = {0, 0, 550, 374},
                   .headerSize = {50, 34},
                   .caption = "00-99",
                   .plate = rgb(0x1E3F6E)}},
        .digitRows = {{.bettype = 5,
                       .place = {0, 384, 550, 40},
                       .captionWidth = 50,
                       .caption = "OUTER",
                       .keys = DigitKeys::Digits},
                      {.bettype = 2,
                       .place = {0, 430, 550, 40},
                       .captionWidth = 50,
                       .caption = "INNER",
                       .keys = DigitKeys::Keypad}},
    };
    return board;
}

const BoardLayout& tripleWheelBoard() {
    // Two narrow grids side by side, the three-digit one the wider, so that the whole board fits where double
    // chance's does without shrinking. The hundreds tabs span the board, each wide enough for a finger.
    static const BoardLayout board{
        .size = {550, 482},
        .grids = {{.cellType = 3,
                   .rowType = 4,
                   .columnType = 5,
                   .place = {0, 48, 240, 330},
                   .headerSize = {30, 30},
                   .caption = "00-99",
                   .randomSets = {5, 10, 20, 50},
                   .plate = rgb(0x1E3F6E)},
                  {.cellType = 6,
                   .rowType = 7,
                   .columnType = 8,
                   .place = {250, 48, 300, 330},
                   .headerSize = {30, 30},
                   .paged = true,
                   .tabRow = {0, 0, 550, 44},
                   .randomSets = {5, 10, 20, 50}}},
        .digitRows = {{.bettype = 2,
                       .place = {0, 436, 550, 46},
                       .captionWidth = 70,
                       .caption = "UNITS",
                       .keys = DigitKeys::Digits}},
        .chipInTheMiddle = true,
    };
    return board;
}

}  // namespace casino::digit_wheels
