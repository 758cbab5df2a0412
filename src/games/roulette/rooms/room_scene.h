// What the table of scenes needs of a roulette controller, whose `data()` describes its room.
#pragma once

#include "games/roulette/scene/table_view.h"

namespace casino::roulette {

template <class Controller>
void buildScene(Node& root) {
    RouletteTableView& view = root.attach<RouletteTableView>(Controller::data());
    root.add("GameLogic").attach<Controller>(view);
}

Sprite roomTile(const RouletteRoom& room);

template <class Controller>
Sprite tile() {
    return roomTile(Controller::data());
}

}  // namespace casino::roulette
