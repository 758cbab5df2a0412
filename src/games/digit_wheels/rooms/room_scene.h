// What the table of scenes needs of a digit room's controller, whose `data()` describes its room.
#pragma once

#include "games/digit_wheels/scene/table_view.h"

namespace casino::digit_wheels {

template <class Controller>
void buildScene(Node& root) {
    DigitTableView& view = root.attach<DigitTableView>(Controller::data());
    root.add("GameController").attach<Controller>(view);
}

}  // namespace casino::digit_wheels
