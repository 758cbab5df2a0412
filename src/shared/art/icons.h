// Line icons, about 22 units across.
#pragma once

#include "platform/graphics/canvas.h"

namespace casino {

enum class Icon { Menu, History, Rules, Leave, Close, SoundOn, SoundOff, Plus, Minus, Check, Undo, Redo };

void paintIcon(Canvas& canvas, Icon icon, Vec2 center, Color color);

}  // namespace casino
