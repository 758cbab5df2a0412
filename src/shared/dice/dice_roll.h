// One die of a dice table: a cube that tumbles for two seconds of game time on a way of its own, turning face after
// face towards the player, hopping and spinning as it wanders from its place and back, then rests on the face it was
// given and says so. It knows no table: a board counts the rests, another table only waits.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/signal.h"
#include "platform/widgets/image.h"
#include "shared/dice/die_art.h"

namespace casino {

/// One die's own way through a roll. Each roll draws one from the engine's random numbers, so that no two dice move as
/// one, and a test that seeds the engine sees the same roll every time.
struct DieTumble {
    /// The farthest it wanders from its place, across and down, in shares of its size; the signs say which way.
    Vec2 reach{0.1, 0.06};
    /// Half waves of its wander up and down on the way there and back.
    int waves = 2;
    /// Whole turns in the plane, clockwise, or the other way below 0.
    int spins = 1;
    /// Hops on the way, each lower than the last, and the height of the first in shares of its size.
    int hops = 3;
    double hop = 0.1;
    /// The share of the roll after which it lies still on its face.
    double settles = 0.9;
    /// Quarter turns before the one or two that bring the result to the front.
    int walk = 8;
    /// Which way each of those goes: its remainders pick among the turns that show a face not yet seen.
    std::uint64_t ways = 0;

    static DieTumble drawn(Random& random);
};

/// The quarter turns that take a die from `from` through `tumble`'s walk to `result` in front (to no face in
/// particular when `result` is none of the six). No turn undoes the one before it.
std::vector<DieTurn> tumbleTurns(DieFacing from, int result, const DieTumble& tumble);

class DiceRollScript : public Component {
public:
    static constexpr double kRollSeconds = 2;

    /// The node's rectangle is the die's place; it starts at rest there on the die that waits for its roll.
    explicit DiceRollScript(Node& node, const DieLook& look = {});

    /// The face to rest on, 1 to 6; anything else rests on the die that waits for its roll.
    int Result = 0;

    /// Raised once at the end of every roll, after the face is shown, whatever `Result` held.
    Signal<> stopped;

    /// Starts a roll on a way drawn from the engine's random numbers, or starts the one running anew.
    void StartRolling();
    void StartRolling(const DieTumble& tumble);
    /// Shows `face` at rest at once, without a roll or a report: a table that opens on its last result.
    void showFace(int face);

    bool isRolling() const { return isRolling_; }
    /// The face shown now: while rolling the one turned most towards the player, at rest the face rested on (0 for the
    /// waiting die).
    int shownFace() const { return pose_.shownFace(); }
    const DiePose& pose() const { return pose_; }
    /// The cube, which wanders, hops and spins over the node as it rolls, and its shadow on the table under it.
    Node& cube() const { return cube_.node(); }
    Node& shadow() const { return shadow_.node(); }
    /// What a result rests on: the value itself when it is a face, else 0, the blank.
    static int restFace(int result) { return result >= 1 && result <= 6 ? result : 0; }

private:
    TimedRoutine roll(DieTumble tumble);
    void show(const DiePose& pose);
    /// The cube `offset` from its place, `lift` above the table, turned by `rotation`.
    void place(Vec2 offset, double lift, double rotation, double highest);

    DieLook look_;
    Image& shadow_;
    Image& cube_;
    DiePose pose_;
    bool isRolling_ = false;
    RoutineHandle rolling_;
};

}  // namespace casino
