// The scene of the offline casino war, which no screen of the app opens.
#pragma once

#include "platform/scene/node.h"

namespace casino::cards::offline_war {

inline constexpr const char* kSceneName = "OfflineCasinoWar";

void buildScene(Node& root);

}  // namespace casino::cards::offline_war
