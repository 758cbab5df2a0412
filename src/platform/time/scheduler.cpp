/*
 * Advances three lists on the clock: ticks by real time, routines by their own waits, tweens by
 * the frame time. The run functions visit the entries present at their start, so a callback may
 * add more during the walk. Entries that end are only marked at first and leave the list after the
 * walk.
 */
#include "platform/time/scheduler.h"

#include <cmath>
#include <numbers>

#include "platform/core/log.h"

namespace casino {
namespace {

/// A fall and three ever smaller bounces, each a parabola.
double outBounce(double t) {
    const double x = t * 2.75;
    // Neighbouring parabolas meet at 1: at x = 2 both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
    const auto bounce = [x](double apex, double height) { return (x - apex) * (x - apex) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return bounce(1.5, 1.0 / 4);
    if (x < 2.5) return bounce(2.25, 1.0 / 16);
    return bounce(2.625, 1.0 / 64);
}

/// Visits the items there are now; the visitor may add more.
template <class Item, class Visitor>
void forEachPresent(const std::vector<std::shared_ptr<Item>>& items, const Visitor& visit) {
    // The index and the fixed count matter, as push_back may move the vector's storage; the item
    // itself stays put behind its pointer.
    for (std::size_t i = 0, count = items.size(); i < count; ++i) visit(*items[i]);
}

}  // namespace

double eased(Ease ease, double t) {
    constexpr double kOvershoot = 1.70158;
    // Ends exactly on 1, where the OutExpo formula would give 1 - 1/1024.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutBounce: return outBounce(t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutSine: return std::sin(t * std::numbers::pi / 2);
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}

struct Scheduler::Tween : Activity {
    TweenOptions options;
    std::function<void(double)> apply;
    double elapsed = 0;
    bool paused = false;

    void advance(double seconds) {
        elapsed += seconds;
        const double passes = options.seconds > 0 ? (elapsed + kTimeEpsilon) / options.seconds : options.loops;
        ended = options.loops != kEndless && passes >= options.loops;
        // With 2 seconds a pass and yoyo, 2.5 elapsed makes 1.25 passes: pass 1, t = 0.25, run
        // backwards as 0.75. The final step is pinned to t = 1 of the last pass, so two yoyo
        // passes end at 0.
        const double pass = ended ? options.loops - 1 : std::floor(passes);
        const double t = ended ? 1 : passes - pass;
        const bool backwards = options.yoyo && std::fmod(pass, 2) == 1;
        // apply() may change ended, so the outcome is kept beforehand.
        const bool completed = ended;
        apply(eased(options.ease, backwards ? 1 - t : t));
        if (completed && options.onComplete) options.onComplete();
    }
};

struct Scheduler::Tick : Activity {
    double due = 0;
    double period = 0;
    std::function<void()> call;
};

void ValueTween::setPaused(bool paused) {
    if (active()) static_cast<Scheduler::Tween*>(activity())->paused = paused;
}

ValueTween Scheduler::tween(TweenOptions options, std::function<void(double)> apply) {
    tweens_.push_back(std::make_shared<Tween>(Tween{{}, std::move(options), std::move(apply)}));
    return ValueTween(tweens_.back());
}

Handle Scheduler::backgroundTick(double firstAfter, double period, std::function<void()> tick) {
    ticks_.push_back(std::make_shared<Tick>(Tick{{}, clock_.realTime + firstAfter, period, std::move(tick)}));
    return Handle(ticks_.back());
}

void Scheduler::runBackgroundTicks() {
    forEachPresent(ticks_, [this](Tick& tick) {
        // At 7.5, with due at 5 and a period of 1, this calls three times and leaves due at 8. The
        // period must be above zero for due to get past the clock.
        while (!tick.ended && tick.due <= clock_.realTime + kTimeEpsilon) {
            tick.due += tick.period;
            guarded(tick.call);
        }
    });
    std::erase_if(ticks_, [](const auto& tick) { return tick->ended; });
}

void Scheduler::runRoutines(bool inPhysicsStep) {
    forEachPresent(routines_, [inPhysicsStep](RoutineState& routine) { routine.resumeIfDue(inPhysicsStep); });
    std::erase_if(routines_, [](const auto& routine) { return !routine->running(); });
}

void Scheduler::runTweens() {
    forEachPresent(tweens_, [this](Tween& tween) {
        if (!tween.ended && !tween.paused) guarded([&] { tween.advance(clock_.frameTime); });
    });
    std::erase_if(tweens_, [](const auto& tween) { return tween->ended; });
}

}  // namespace casino
