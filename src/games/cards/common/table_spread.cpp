/*
 * Turns the screen's spare width into sideways shifts, applying only the change since the last
 * reading.
 */
#include "games/cards/common/table_spread.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/layout.h"

namespace casino::cards {

double tableSpread(const Engine& engine) {
    return std::min(edgeShift(engine, ScreenSide::Right) - edgeShift(engine, ScreenSide::Left), kMostSpread);
}

void TableSpread::follow(Node& node, double share) {
    followers_.push_back({&node, share});
    // Catches up with the spread already applied, since later updates add differences only: at
    // share 0.5, going from 200 to 300 adds 50.
    node.rect.x += share * spread_;
}

bool TableSpread::update(const Engine& engine) {
    const double now = tableSpread(engine);
    if (read_ && now == spread_) return false;
    read_ = true;
    const double by = now - std::exchange(spread_, now);
    for (const Follower& follower : followers_) follower.node->rect.x += follower.share * by;
    return true;
}

}  // namespace casino::cards
