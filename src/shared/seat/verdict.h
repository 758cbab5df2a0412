// What came of an action of the player at a table: whether the round allowed it, whether it was done, and every
// refusal on the way, each with the step of the action that met it, so that a room words the two together.
#pragma once

#include <vector>

#include "shared/seat/refusals.h"

namespace casino {

/// A refusal, and the step of the action that met it.
struct Notice {
    Action step;
    Refusal refusal;

    bool operator==(const Notice&) const = default;
};

struct Verdict {
    Action action;
    std::vector<Notice> notices;  ///< every refusal, in order: a room shows the first or the last
    bool admitted = false;        ///< the round allowed it, though a limit may not have
    bool done = false;            ///< wholly, or for some of its spots

    /// The reasons alone, in order.
    Refusals refusals() const;
    /// Adds `refusals`, each met at the step that the action has reached.
    void refuse(const Refusals& refusals);
};

}  // namespace casino
