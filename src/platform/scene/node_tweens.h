// Tweens of a node's place, scale and opacity, each from the present value. They stop touching a node that has gone.
#pragma once

#include "platform/scene/node.h"
#include "platform/time/scheduler.h"

namespace casino {

ValueTween tweenCenter(Node& node, Vec2 to, TweenOptions options);
ValueTween tweenScale(Node& node, Vec2 to, TweenOptions options);
ValueTween tweenOpacity(Node& node, double to, TweenOptions options);

}  // namespace casino
