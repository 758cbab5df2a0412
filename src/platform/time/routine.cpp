/*
 * Runs a coroutine step by step: suspend() notes what a co_await waits for, resumeIfDue() checks
 * that against the clock, and resume() runs the next step and destroys the frame once it is
 * finished or stopped.
 */
#include "platform/time/routine.h"

#include <algorithm>

#include "platform/core/log.h"

namespace casino {

void RoutineState::stop() {
    stopped_ = true;
    // A frame must not be destroyed while it executes, so within a step this is left to resume().
    if (frame_ && !inStep_) std::exchange(frame_, {}).destroy();
}

void RoutineState::resume() {
    inStep_ = true;
    frame_.resume();
    inStep_ = false;
    if (stopped_ || frame_.done()) stop();
}

void RoutineState::resumeIfDue(bool inPhysicsStep) {
    if (stopped_ || inPhysicsStep != (wait_.kind == Wait::Kind::PhysicsStep)) return;
    if (waitingSince_ == (inPhysicsStep ? clock_.physicsStep : clock_.frame)) return;
    if (wait_.kind == Wait::Kind::GameTime || wait_.kind == Wait::Kind::RealTime) {
        const double late = now() - deadline_;
        if (late < -kTimeEpsilon) return;
        // Only what the frame grid added is made up for, not a pause.
        lateness_ = late <= clock_.frameTime ? late : 0;
    } else if (wait_.kind == Wait::Kind::Condition) {
        bool met = false;
        guarded([&] { met = wait_.condition(); });
        if (!met || stopped_) return;
    }
    resume();
}

void RoutineState::suspend(Wait wait) {
    wait_ = std::move(wait);
    waitingSince_ = wait_.kind == Wait::Kind::PhysicsStep ? clock_.physicsStep : clock_.frame;
    // now() picks its clock by wait_.kind, so the wait is stored first. Due at 1.0 and resumed at
    // 1.01, a routine that waits another second gets 1.01 + 1 - 0.01 = 2.0.
    deadline_ = now() + wait_.seconds - std::exchange(lateness_, 0);
}

void TimedRoutine::promise_type::unhandled_exception() {
    guarded([] { std::rethrow_exception(std::current_exception()); });
}

std::shared_ptr<RoutineState> TimedRoutine::release(const Clock& clock) {
    auto state = std::make_shared<RoutineState>(frame_, clock);
    std::exchange(frame_, {}).promise().state = state.get();
    return state;
}

}  // namespace casino
