// The single-zero tables without a racetrack. The other rooms are described by how they differ from these.
#pragma once

#include "games/roulette/round/player_started_round.h"
#include "games/roulette/round/tick_timed_round.h"

namespace casino::roulette {

struct ERGameLogic final : PlayerStartedRound {
    ERGameLogic(Node& node, TableView& view) : PlayerStartedRound(node, view, {}) {}
    static const RouletteRoom& data();
};

struct ERGameLogicTimer final : TickTimedRound {
    ERGameLogicTimer(Node& node, TableView& view);
    static const RouletteRoom& data();
};

struct ERGameLogicMiniTimer final : TickTimedRound {
    ERGameLogicMiniTimer(Node& node, TableView& view);
    static const RouletteRoom& data();
};

struct CRGameLogic final : PlayerStartedRound {
    CRGameLogic(Node& node, TableView& view) : PlayerStartedRound(node, view, {.watchesConnection = false}) {}
    static const RouletteRoom& data();
};

}  // namespace casino::roulette
