#include "games/cards/common/table_spread.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace casino::cards {

double tableSpread(const Engine& engine) {
    return std::clamp(engine.visibleArea().w - kStage.w, 0.0, kMostSpread);
}

void TableSpread::follow(Node& node, double share) {
    followers_.push_back({&node, node.rect.x, share});
    if (spread_ > 0) node.rect.x += share * spread_;
}

bool TableSpread::update(const Engine& engine) {
    const double now = tableSpread(engine);
    if (now == spread_) return false;
    spread_ = now;
    for (const Follower& follower : followers_) follower.node->rect.x = follower.x + follower.share * spread_;
    return true;
}

}  // namespace casino::cards
