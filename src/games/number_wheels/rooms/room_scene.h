// What the table of scenes needs of a number wheel's controller, whose `data()` describes its room.
#pragma once

#include "games/number_wheels/scene/table_view.h"

namespace casino::number_wheels {

template <class Controller>
void buildScene(Node& root) {
    WheelTableView& view = root.attach<WheelTableView>(Controller::data(), Controller::kHasLeadButton);
    root.add("GameController").attach<Controller>(view);
}

Sprite roomTile(const WheelRoom& room);

template <class Controller>
Sprite tile() {
    return roomTile(Controller::data());
}

}  // namespace casino::number_wheels
