#include "platform/scene/node_tweens.h"

#include "platform/scene/engine.h"

namespace casino {
namespace {

template <class Apply>
ValueTween tweenNode(Node& node, TweenOptions options, Apply apply) {
    return node.engine().scheduler().tween(std::move(options), [target = Ref<Node>(&node), apply](double t) {
        if (target) apply(*target, t);
    });
}

}  // namespace

ValueTween tweenCenter(Node& node, Vec2 to, TweenOptions options) {
    return tweenNode(node, std::move(options),
                     [from = node.center(), to](Node& target, double t) { target.setCenter(lerp(from, to, t)); });
}

ValueTween tweenScale(Node& node, Vec2 to, TweenOptions options) {
    return tweenNode(node, std::move(options),
                     [from = node.scale, to](Node& target, double t) { target.scale = lerp(from, to, t); });
}

ValueTween tweenOpacity(Node& node, double to, TweenOptions options) {
    return tweenNode(node, std::move(options),
                     [from = node.tint.a, to](Node& target, double t) { target.tint.a = std::lerp(from, to, t); });
}

}  // namespace casino
