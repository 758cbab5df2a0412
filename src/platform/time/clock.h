// Injected time: nothing in the client reads the machine's clock but the main loop.
#pragma once

#include <cstdint>

namespace casino {

/// Sums of frame times carry rounding errors; a moment this close counts as reached.
inline constexpr double kTimeEpsilon = 1e-7;

/// The length of a physics step, in seconds.
inline constexpr double kPhysicsStep = 0.02;

struct Clock {
    double realTime = 0;   ///< Seconds since the start; goes on while the app is paused.
    double gameTime = 0;   ///< Stops while the app is paused.
    double frameTime = 0;  ///< The game time that this frame covers.
    std::uint64_t frame = 0;
    std::uint64_t physicsStep = 0;
};

/// Measures real time. It is made stopped, at 0.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : clock_(&clock) {}

    void start() {
        if (!running_) startedAt_ = clock_->realTime;
        running_ = true;
    }
    void reset() { *this = Stopwatch(*clock_); }
    void restart() {
        reset();
        start();
    }

    double seconds() const { return running_ ? clock_->realTime - startedAt_ : 0; }
    int wholeSeconds() const { return static_cast<int>(seconds() + kTimeEpsilon); }
    std::int64_t milliseconds() const { return static_cast<std::int64_t>((seconds() + kTimeEpsilon) * 1000); }

private:
    const Clock* clock_;
    double startedAt_ = 0;
    bool running_ = false;
};

}  // namespace casino
