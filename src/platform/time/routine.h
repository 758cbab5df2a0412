// Coroutines that wait for game time, real time, frames or a condition.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/time/clock.h"

namespace casino {

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, PhysicsStep, GameTime, RealTime, Condition };

    explicit Wait(Kind kind, double seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    Kind kind;
    double seconds;
    std::function<bool()> condition;
};

/// `co_await` gives the frame time.
inline Wait nextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait nextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
/// A timed wait that follows another counts from that one's deadline, so a loop of them does not drift.
inline Wait waitSeconds(double seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait waitRealSeconds(double seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Checked every frame, from the next one on.
inline Wait waitUntil(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// A routine that has been started.
class RoutineState {
public:
    RoutineState(std::coroutine_handle<> frame, const Clock& clock) : frame_(frame), clock_(clock) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { stop(); }

    bool running() const { return !stopped_; }
    /// A routine that stops itself finishes its step first.
    void stop();
    void resume();
    void resumeIfDue(bool inPhysicsStep);
    void suspend(Wait wait);
    double frameTime() const { return clock_.frameTime; }

private:
    double now() const { return wait_.kind == Wait::Kind::RealTime ? clock_.realTime : clock_.gameTime; }

    std::coroutine_handle<> frame_;
    const Clock& clock_;
    Wait wait_{Wait::Kind::Frame};
    double deadline_ = 0;
    double lateness_ = 0;
    std::uint64_t waitingSince_ = 0;
    bool inStep_ = false;
    bool stopped_ = false;
};

/// The result type of a routine; `Component::startRoutine` runs it. Write routines as member functions with
/// parameters by value: a coroutine lambda's captures dangle.
class [[nodiscard]] TimedRoutine {
public:
    struct Awaiter {
        RoutineState* state;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) const {}
        double await_resume() const { return state->frameTime(); }
    };

    struct promise_type {
        RoutineState* state = nullptr;

        TimedRoutine get_return_object() { return TimedRoutine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Awaiter await_transform(const Wait& wait) {
            state->suspend(wait);
            return {state};
        }
    };

    TimedRoutine(TimedRoutine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~TimedRoutine() {
        if (frame_) frame_.destroy();
    }

    /// Hands the coroutine over, not yet resumed.
    std::shared_ptr<RoutineState> release(const Clock& clock);

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit TimedRoutine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Lets a routine be stopped early. Dropping it stops nothing: the routine belongs to its component.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state_(state) {}

    bool running() const {
        const auto state = state_.lock();
        return state && state->running();
    }
    void stop() const {
        if (const auto state = state_.lock()) state->stop();
    }

private:
    std::weak_ptr<RoutineState> state_;
};

}  // namespace casino
