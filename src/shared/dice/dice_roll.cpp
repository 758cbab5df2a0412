#include "shared/dice/dice_roll.h"

#include <cmath>

#include "platform/scene/engine.h"

namespace casino {
namespace {

/// Degrees a second at speed 1: the turn of the die, and the turn that brings its next face up every quarter.
constexpr double kTurnSpeed = 1000;
constexpr double kFaceSpeed = 1000;
/// How thin a face gets, edge on, as the next comes round.
constexpr double kThinnest = 0.55;

}  // namespace

DiceRollScript::DiceRollScript(Node& node, const DieLook& look)
    : Component(node), look_(look), image_(node.attach<Image>(dieSprite(node.rect.size(), 0, look))) {}

void DiceRollScript::StartRolling() {
    Random& random = engine().random();
    pan_ = random.below(100) % 2 == 0 ? 1 : -1;
    tilt_ = random.below(100) % 2 == 0 ? 1 : -1;
    isRolling_ = true;
    rolling_.stop();
    rolling_ = startRoutine(roll());
}

void DiceRollScript::showFace(int face) {
    rolling_.stop();
    isRolling_ = false;
    node().rotation = 0;
    show(restFace(face), 1);
}

TimedRoutine DiceRollScript::roll() {
    double elapsed = 0;
    double turn = node().rotation;
    double faceTurn = 0;
    while (elapsed < kRollSeconds) {
        const double frame = co_await nextFrame();
        elapsed += frame;
        turn += pan_ * kTurnSpeed * rollSpeed * frame * 0.4;
        faceTurn += kFaceSpeed * rollSpeed * frame;
        node().rotation = wrapDegrees(turn);
        // A quarter turn brings the next face up; it is thinnest, edge on, as it changes.
        const double quarters = faceTurn / 90;
        const auto quarter = static_cast<int>(quarters);
        const double within = quarters - quarter;
        const int face = ((tilt_ > 0 ? quarter : -quarter) % 6 + 6) % 6 + 1;
        show(face, kThinnest + (1 - kThinnest) * std::sin(within * M_PI));
    }
    isRolling_ = false;
    node().rotation = 0;
    show(restFace(Result), 1);
    stopped.emit();
}

void DiceRollScript::show(int face, double squash) {
    shownFace_ = face;
    image_.sprite = dieSprite(node().rect.size(), face, look_);
    node().scale = {1, squash};
}

}  // namespace casino
