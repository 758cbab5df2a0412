// Runs routines, tweens and background ticks on the injected clock.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/time/routine.h"

namespace casino {

enum class Ease { Linear, OutBounce, InBack, OutSine, OutExpo };

/// Maps 0 to 0 and 1 to 1.
double eased(Ease ease, double t);

inline constexpr int kEndless = -1;

struct TweenOptions {
    double seconds = 0;
    Ease ease = Ease::Linear;
    int loops = 1;      ///< Passes to run, or `kEndless`.
    bool yoyo = false;  ///< Every second pass runs backwards.
    std::function<void()> onComplete;
};

/// A running tween. Dropping it, or assigning another to it, kills the tween where it stands.
class [[nodiscard]] ValueTween : public Handle {
public:
    ValueTween() = default;

    void kill() { reset(); }
    void setPaused(bool paused);

private:
    friend class Scheduler;
    using Handle::Handle;
};

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Calls `apply` with the eased progress every frame.
    ValueTween tween(TweenOptions options, std::function<void(double)> apply);

    /// A BackgroundTick: runs on real time, also while the app is paused, and never skips a beat.
    Handle backgroundTick(double firstAfter, double period, std::function<void()> tick);

    void add(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }

    void runBackgroundTicks();
    void runRoutines(bool inPhysicsStep);
    void runTweens();

private:
    friend class ValueTween;
    struct Tween;
    struct Tick;

    const Clock& clock_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tick>> ticks_;
};

}  // namespace casino
