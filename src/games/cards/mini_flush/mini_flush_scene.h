// The scene "MiniFlush": the table, and over it the list of tables until the lobby has connected to one.
#pragma once

#include "platform/scene/node.h"

namespace casino::cards::mini_flush {

void buildScene(Node& root);

}  // namespace casino::cards::mini_flush
