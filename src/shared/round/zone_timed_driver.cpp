/*
 * Turns the round timer's callbacks into calls on the seat. The red zone closes betting and starts
 * the delayed send, a result stops that send and starts the next count, and the new count leads to
 * the prompt.
 */
#include "shared/round/zone_timed_driver.h"

namespace casino {

void ZoneTimedDriver::takeTime(int second) {
    tot_ = second;
    bUpdateTheTimer = true;
}

void ZoneTimedDriver::SetUpZoneRelatedProcess(std::string_view name, double timeValue) {
    if (name == kRedZone) {
        // The flag lets the red zone act once, however often it is reported, until the normal zone
        // clears it.
        if (std::exchange(redZoneActivityCompleted_, true)) return;
        seat_.closeBetting();
        sending_ = owner_.after(timeValue >= clock_.timeToSpare ? clock_.sendDelay : 0, [this] { seat_.sendStakes(); });
    } else if (name == kNormalZone && timeValue != clock_.window) {
        seat_.openBetting();
        redZoneActivityCompleted_ = awaitsFirstHand_ = false;
    }
}

void ZoneTimedDriver::waitForNextRound(double seconds) {
    // A send still in its delay must not go out after the result.
    sending_.stop();
    countdown_.StartTimer(seconds, true, clock_.window, *this);
}

void ZoneTimedDriver::Reset() {
    // With a window of 40 and `redAt` 10, second 30 leaves 10 and is already late.
    seat_.restartCount(clock_.window - tot_ <= clock_.redAt);
    owner_.startRoutine(promptForNextRound());
}

TimedRoutine ZoneTimedDriver::promptForNextRound() {
    co_await waitSeconds(clock_.promptDelay);
    while (!takeShown()) co_await nextFrame();
    seat_.prompt();
}

}  // namespace casino
