#include "shared/round/tick_clock.h"

#include <utility>

namespace casino {

void TickClock::tick() {
    ++tot_;
    wrap();
}

void TickClock::correct(int timer) {
    isTimeCalled_ = false;
    if (timer == calsec_) return;
    // A short step back is drift. A long one, or one from beyond the window into betting, is the next cycle.
    const bool backIntoBetting = timer < tot_ && timer < schedule_.closesAt;
    if (backIntoBetting && (spun_ || tot_ > schedule_.window || timer < tot_ - schedule_.cycle / 2)) newCycle_ = true;
    tot_ = timer;
    wrap();
}

void TickClock::setTimerValue(int value) {
    if (value >= schedule_.cycle) tot_ = schedule_.cycle;
    wrap();
}

bool TickClock::takeNewCycle() {
    if (newCycle_) spun_ = false;
    return std::exchange(newCycle_, false);
}

bool TickClock::takeSync() {
    if (isTimeCalled_ || tot_ == calsec_ || !schedule_.syncs(tot_)) return false;
    calsec_ = tot_;
    isTimeCalled_ = true;
    return true;
}

void TickClock::wrap() {
    if (tot_ < schedule_.cycle) return;
    tot_ = 0;
    newCycle_ = true;
}

}  // namespace casino
