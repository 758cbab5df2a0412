/*
 * Maps a racetrack key to the numbers it stakes, from fixed sector lists or from the single-zero
 * wheel order.
 */
#include "games/roulette/rules/racetrack.h"

#include <algorithm>

namespace casino::roulette {

Numbers NeighbourbetsList(int key) {
    switch (key) {
        case kTiers: return {5, 10, 8, 11, 13, 16, 23, 24, 27, 30, 33, 36};
        case kOrphelins: return {1, 6, 9, 14, 17, 20, 31, 34};
        case kVoisins: return {0, 2, 3, 4, 7, 12, 15, 18, 19, 21, 22, 25, 26, 28, 29, 32, 35};
        default: break;
    }
    if (!SingleZero().hasPocket(key)) return {};

    Numbers group = SingleZero().pockets;
    std::ranges::rotate(group, std::ranges::find(group, key));
    // With the key rotated to the front, the first three and last two pockets remain: key 0 gives
    // 0, 3, 15, 26, 32.
    group.erase(group.begin() + 3, group.end() - 2);
    std::ranges::sort(group);
    return group;
}

}  // namespace casino::roulette
