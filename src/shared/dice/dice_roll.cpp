/*
 * Rolls a die to `Result`. A `DieTumble` holds the random draws, `tumbleTurns` makes from it a
 * chain of quarter turns that ends on the result, and the `roll` routine plays the chain frame by
 * frame. In each frame `show` picks the cube's picture and `place` sets the cube and its shadow. A
 * roll that runs to its end emits `stopped`.
 */
#include "shared/dice/dice_roll.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/engine.h"

namespace casino {
namespace {

constexpr std::array kTurns{DieTurn::Down, DieTurn::Left, DieTurn::Up, DieTurn::Right};

/// How far through its tumble a die is at `share` of its time: fast at first, a third as fast at the end.
double tumbled(double share) {
    // Runs from 0 to 1 for shares from 0 to 1; half the time gives (0.5 - 0.0875) / 0.65, about
    // 0.63. Past a share of 1.43 it would run backwards, so the caller caps the share at 1.
    constexpr double kSlowing = 0.35;
    return (share - kSlowing * share * share) / (1 - kSlowing);
}

int sign(Random& random) {
    return random.chance(0.5) ? 1 : -1;
}

}  // namespace

DieTumble DieTumble::drawn(Random& random) {
    DieTumble tumble;
    tumble.reach = {sign(random) * random.between(0.05, 0.12), sign(random) * random.between(0.04, 0.1)};
    // Waves and spins are whole numbers so that the sideways swing and the rotation are back at
    // nothing when the tumble ends.
    tumble.waves = 1 + random.below(3);
    tumble.spins = sign(random);
    tumble.hops = 2 + random.below(3);
    tumble.hop = random.between(0.06, 0.12);
    tumble.settles = random.between(0.8, 0.95);
    tumble.walk = 6 + random.below(4);
    tumble.ways = random.next();
    return tumble;
}

std::vector<DieTurn> tumbleTurns(DieFacing from, int result, const DieTumble& tumble) {
    std::vector<DieTurn> turns;
    // Indexed by the face's own number, 1 to 6, with slot 0 to spare.
    std::array<bool, 7> seen{};
    seen[static_cast<std::size_t>(from.front)] = true;
    DieFacing at = from;
    std::uint64_t ways = tumble.ways;
    const auto leadsOn = [&](DieTurn turn) { return turns.empty() || turn != reverse(turns.back()); };
    const auto take = [&](DieTurn turn) {
        turns.push_back(turn);
        at = turned(at, turn);
        seen[static_cast<std::size_t>(at.front)] = true;
    };
    for (int step = 0; step < tumble.walk; ++step) {
        std::vector<DieTurn> fresh;
        std::vector<DieTurn> any;
        for (const DieTurn turn : kTurns) {
            if (!leadsOn(turn)) continue;
            any.push_back(turn);
            if (!seen[static_cast<std::size_t>(turned(at, turn).front)]) fresh.push_back(turn);
        }
        // Prefers faces not yet seen. `any` is never empty, as at most one of the four turns, the
        // one straight back, is ruled out.
        const std::vector<DieTurn>& choices = fresh.empty() ? any : fresh;
        // `ways` is used up like the digits of a number: 11 with three choices takes 11 % 3 = 2
        // and leaves 3 for the next step. The same tumble, start and result therefore give the
        // same turns.
        take(choices[ways % choices.size()]);
        ways /= choices.size();
    }
    // Without a face to land on, or already on it, the walk stands as it is.
    if (DiceRollScript::restFace(result) == 0 || at.front == result) return turns;
    // Opposite faces add up to 7.
    if (at.front == 7 - result) {
        // The result is behind: any turn brings it beside the front, where a second of the same brings it round.
        const DieTurn turn = leadsOn(kTurns[ways % 4]) ? kTurns[ways % 4] : kTurns[(ways + 1) % 4];
        take(turn);
        take(turn);
        return turns;
    }
    for (const DieTurn turn : kTurns) {
        if (turned(at, turn).front != result) continue;
        // The face just left: a turn across first, which keeps it beside the front, so as not to go back.
        if (!leadsOn(turn)) take(turn == DieTurn::Down || turn == DieTurn::Up ? DieTurn::Left : DieTurn::Down);
        take(turn);
        break;
    }
    return turns;
}

DiceRollScript::DiceRollScript(Node& node, const DieLook& look)
    : Component(node),
      look_(look),
      shadow_(node.add("shadow").attach<Image>(dieShadowSprite(node.rect.size()))),
      cube_(node.add("cube").attach<Image>(nullptr)) {
    show(DiePose::at(0));
}

void DiceRollScript::StartRolling() {
    StartRolling(DieTumble::drawn(engine().random()));
}

void DiceRollScript::StartRolling(const DieTumble& tumble) {
    isRolling_ = true;
    rolling_.stop();
    rolling_ = startRoutine(roll(tumble));
}

// Ends a roll under way without emitting `stopped`.
void DiceRollScript::showFace(int face) {
    rolling_.stop();
    isRolling_ = false;
    place({}, 0, 0, 1);
    show(DiePose::at(restFace(face)));
}

TimedRoutine DiceRollScript::roll(DieTumble tumble) {
    const Vec2 size = node().rect.size();
    const std::vector<DieTurn> turns = tumbleTurns(pose_.facing, Result, tumble);
    // Holds one more entry than `turns`: `facings[i]` is the die before `turns[i]`, and the last
    // is how it lands.
    std::vector<DieFacing> facings{pose_.facing};
    for (const DieTurn turn : turns) facings.push_back(turned(facings.back(), turn));
    // The clamp keeps the tumble within the roll's time.
    const double settleAt = kRollSeconds * std::clamp(tumble.settles, 0.5, 1.0);
    const double highest = std::max(0.0, tumble.hop * size.y);
    const auto quarters = static_cast<double>(turns.size());
    // At rest on the result with the top it landed with; on the result's own die if it was changed on the way.
    const auto rest = [&] {
        // `Result` is read afresh at each call, so a change during the roll still shows in the
        // end.
        const int face = restFace(Result);
        return face != 0 && facings.back().front == face ? DiePose{.facing = facings.back()} : DiePose::at(face);
    };
    double elapsed = 0;
    while (elapsed < kRollSeconds) {
        elapsed += co_await nextFrame();
        const double share = std::min(1.0, elapsed / settleAt);
        const double way = tumbled(share);
        const double turnsMade = quarters * way;
        // The whole part picks the turn and the fraction the step within it: 3.5 turns made is
        // `turns[3]`, half done. The check that follows keeps the index in range, also when there
        // are no turns.
        const auto made = static_cast<std::size_t>(turnsMade);
        if (made >= turns.size()) {
            show(rest());
        } else {
            const auto step = static_cast<int>((turnsMade - static_cast<double>(made)) * DiePose::kSteps);
            show({.facing = facings[made], .turn = turns[made], .step = step});
        }
        // Settled before the roll's time is up, the die lies still until the loop ends.
        if (share >= 1) {
            place({}, 0, 0, highest);
            continue;
        }
        const Vec2 wander{tumble.reach.x * std::sin(M_PI * way), tumble.reach.y * std::sin(M_PI * tumble.waves * way)};
        // `abs` turns the wave into bounces and the last factor lowers them: with 2 hops, a share
        // of 0.25 lifts to 0.75 of `highest`.
        const double lift = highest * std::abs(std::sin(M_PI * tumble.hops * share)) * (1 - share);
        place({wander.x * size.x, wander.y * size.y}, lift, wrapDegrees(360.0 * tumble.spins * way), highest);
    }
    // Cleared, with the die laid to rest, before `stopped` goes out, so listeners find the roll
    // finished.
    isRolling_ = false;
    place({}, 0, 0, 1);
    show(rest());
    stopped.emit();
}

void DiceRollScript::show(const DiePose& pose) {
    pose_ = pose;
    cube_.sprite = dieBodySprite(node().rect.size(), pose_, look_);
}

void DiceRollScript::place(Vec2 offset, double lift, double rotation, double highest) {
    // Starts from the node's bounds each time, so offsets do not add up over the frames.
    const Rect at = node().bounds().moved(offset);
    shadow().rect = at;
    shadow().rotation = rotation;
    // The shadow stays on the table and pales as the die goes up.
    shadow().tint = kWhite.withAlpha(highest > 0 ? 1 - 0.5 * lift / highest : 1);
    cube().rect = at.moved({0, -lift});
    cube().rotation = rotation;
}

}  // namespace casino
