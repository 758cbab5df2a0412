// The single-zero tables without a racetrack. The other rooms are described by how they differ from these.
#pragma once

#include "games/roulette/round/spun_roulette.h"
#include "games/roulette/round/tick_timed_roulette.h"

namespace casino::roulette {

struct ERGameLogic final : SpunRoulette {
    ERGameLogic(Node& node, RouletteTableView& view) : SpunRoulette(node, view, {}) {}
    static const RouletteRoom& data();
};

struct ERGameLogicTimer final : TickTimedRoulette {
    ERGameLogicTimer(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();
};

struct ERGameLogicMiniTimer final : TickTimedRoulette {
    ERGameLogicMiniTimer(Node& node, RouletteTableView& view);
    static const RouletteRoom& data();
};

struct CRGameLogic final : SpunRoulette {
    CRGameLogic(Node& node, RouletteTableView& view) : SpunRoulette(node, view, {.road = kSpunRoad}) {}
    static const RouletteRoom& data();
};

}  // namespace casino::roulette
