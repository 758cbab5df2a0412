// The scene of the card-dealing sample, which no screen of the app opens.
#pragma once

#include "platform/scene/node.h"

namespace casino::cards::dealing_sample {

inline constexpr const char* kSceneName = "CardDealing";
/// Rounds in a game.
inline constexpr int kRoundsInAGame = 5;

void buildScene(Node& root);

}  // namespace casino::cards::dealing_sample
