// One die of a dice table, in 2D: it tumbles for two seconds of game time, showing face after face as it turns, then
// rests on the face it was given and says so. It knows no table: a board counts the rests, another table only waits.
#pragma once

#include "platform/core/signal.h"
#include "platform/widgets/image.h"
#include "shared/dice/die_art.h"

namespace casino {

class DiceRollScript : public Component {
public:
    static constexpr double kRollSeconds = 2;

    /// The node shows the die over its whole rectangle; it starts at rest on the die that waits for its roll.
    explicit DiceRollScript(Node& node, const DieLook& look = {});

    /// The face to rest on, 1 to 6; anything else rests on the die that waits for its roll.
    int Result = 0;
    /// Scales the speed of the tumble, not its length.
    double rollSpeed = 1;

    /// Raised once at the end of every roll, after the face is shown, whatever `Result` held.
    Signal<> stopped;

    /// Starts a roll, or starts the one running anew. The directions are drawn from the engine's random numbers, as a
    /// coin each: which way the die turns (`pan`) and which way its faces come round (`tilt`).
    void StartRolling();
    /// Shows `face` at rest at once, without a roll or a report: a table that opens on its last result.
    void showFace(int face);

    bool isRolling() const { return isRolling_; }
    /// The face shown now: while rolling the one turned up, at rest the face rested on (0 for the waiting die).
    int shownFace() const { return shownFace_; }
    /// What a result rests on: the value itself when it is a face, else 0, the blank.
    static int restFace(int result) { return result >= 1 && result <= 6 ? result : 0; }

private:
    TimedRoutine roll();
    void show(int face, double squash);

    DieLook look_;
    Image& image_;
    int pan_ = 1;
    int tilt_ = 1;
    bool isRolling_ = false;
    int shownFace_ = 0;
    RoutineHandle rolling_;
};

}  // namespace casino
