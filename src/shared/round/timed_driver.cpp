/*
 * Runs one step of a timed round: a new cycle first, then the prompt, the zone and the send at the
 * current second. The derived drivers differ only in where that second comes from. Both begin the
 * new cycle before the shared step, because `sent_` must be cleared before the send is considered.
 */
#include "shared/round/timed_driver.h"

namespace casino {

void TimedDriver::newCycle() {
    sent_ = false;
    if (rules_.zonesAnewEachCycle) zone_.reset();
    seat_.beginCycle();
}

void TimedDriver::step(int second) {
    seat_.beforeDue();
    if (second == 0) seat_.prompt();
    const Zone zone = clock_.zoneAt(second);
    seat_.showZone(zone, std::exchange(zone_, zone));
    seat_.beforeSend();
    // With `TheSecond`, a cycle whose steps miss that second sends only on an early confirmation.
    // With `TheSecondOnward`, a send second of 20 and a window of 25, a step at 23 still sends.
    const bool due = rules_.sendsAt == TimedOptions::SendsAt::TheSecond
                         ? second == clock_.sendsAt
                         : second >= clock_.sendsAt && second <= clock_.window;
    if (!sent_ && (due || seat_.confirmedEarly())) {
        // Marked first, so that a `rearmSend` made from within `sendStakes` is not overwritten.
        sent_ = true;
        seat_.sendStakes();
    }
    seat_.afterStep();
}

SessionClock ClockTimedDriver::sessionClock(RoomSession session, int period, const TimedOptions& rules) {
    if (rules.ownOffset) return {session, period, SessionClock::OwnOffset{}};
    if (rules.joinsASecondEarly) return {session, period, SessionClock::SecondBeforeZero{}};
    return {session, period};
}

void ClockTimedDriver::step() {
    if (!joined()) return seat().joinUnreadable();
    if (second_.step()) newCycle();
    // The second before the first round: nothing is due yet.
    if (second_.tot() < 0) return;
    TimedDriver::step(second_.tot());
}

void ClockTimedDriver::catchUp(int elapsed) {
    if (second_.step(elapsed)) newCycle();
}

void TickTimedDriver::step() {
    if (!joined_) return seat().joinUnreadable();
    // Taking the mark clears it, so the cycle begins once although many steps may see second 0.
    if (second_.takeNewCycle()) newCycle();
    TimedDriver::step(second_.tot());
}

}  // namespace casino
