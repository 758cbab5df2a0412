/*
 * Moves a round to `Sent` once its stakes have gone out, and holds the one wait after which an
 * automatic run plays on.
 */
#include "shared/round/spun_driver.h"

namespace casino {

bool SpunDriver::spin() {
    if (!seat_.sendStakes()) return false;
    phase_ = SpunPhase::Sent;
    return true;
}

void SpunDriver::playNextAfterWait() {
    status_.autoPlayWaits = true;
    next_ = owner_.after(waitSeconds_, [this] { playNext(); });
}

void SpunDriver::playNext() {
    status_.autoPlayWaits = false;
    // Payment is tried last, so a run that has no next round is not charged for one.
    if (!seat_.runGoesOn() || (debits_ && !seat_.payForNextRound())) return seat_.runBroken();
    seat_.spinNextRound();
}

void SpunDriver::cancelNext() {
    next_.stop();
    status_.autoPlayWaits = false;
}

}  // namespace casino
