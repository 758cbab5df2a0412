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

/// A single pass tells the node where it is heading until it ends or is killed.
ValueTween tweenScale(Node& node, Vec2 to, TweenOptions options) {
    std::shared_ptr<const Vec2> heading;
    if (options.loops == 1 && !options.yoyo) {
        heading = std::make_shared<const Vec2>(to);
        node.scaleHeading = heading;
        options.onComplete = [node = Ref<Node>(&node), heading, then = std::move(options.onComplete)] {
            if (node && node->scaleHeading.lock() == heading) node->scaleHeading.reset();
            if (then) then();
        };
    }
    // The tween holds the heading, so that the node forgets it when the tween is killed.
    return tweenNode(node, std::move(options),
                     [from = node.scale, to, heading](Node& target, double t) { target.scale = lerp(from, to, t); });
}

ValueTween tweenOpacity(Node& node, double to, TweenOptions options) {
    return tweenNode(node, std::move(options),
                     [from = node.tint.a, to](Node& target, double t) { target.tint.a = std::lerp(from, to, t); });
}

}  // namespace casino
