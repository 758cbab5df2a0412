// The two dice twister rooms: "DiceTwister", which the player plays with Play, and "DiceTwisterTimer", whose rounds
// the server runs. Each scene is the screen kit's board view with the twister's look, and the board's controller
// with the twister's game and rules.
#pragma once

#include "games/dice/view/board_view.h"
#include "platform/scene/node.h"

namespace casino::dice::twister {

/// The screen of a room: the cloth, spots, dice and panels, and the rules window with the server's payouts.
BoardLook twisterLook(bool timed);

void buildDiceTwister(Node& root);
void buildDiceTwisterTimer(Node& root);

}  // namespace casino::dice::twister
