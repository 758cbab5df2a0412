// SDL's keys as ours.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input/events.h"

namespace casino {

Key keyOfCode(std::int32_t sdlKeycode);

/// From SDL's key names, such as "Return" and "Keypad Enter"; `Key::Unknown` for a key that the app never reads.
Key keyOfName(const std::string& name);
bool isKeyName(const std::string& name);

}  // namespace casino
