// The boot scene and the login screen.
#pragma once

#include "platform/scene/node.h"

namespace casino {

void buildBootScene(Node& root);
void buildLoginScene(Node& root);

}  // namespace casino
