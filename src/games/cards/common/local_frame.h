// The frame of a card program that runs on the device alone: its felt, a top bar with its title and Leave, which goes
// back to the lobby, and a bottom bar.
#pragma once

#include <string>

#include "platform/graphics/color.h"
#include "platform/scene/node.h"

namespace casino::cards {

struct LocalFrame {
    Node& topBar;
    Node& bottomBar;
    /// Over the bars and the felt, covering the stage.
    Node& table;
};

LocalFrame addLocalFrame(Node& root, Color felt, std::string title);

}  // namespace casino::cards
