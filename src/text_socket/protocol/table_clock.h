// The joined table's round clock: taken from the table's details, and wrapped by its game.
#pragma once

#include <optional>
#include <string_view>

#include "platform/time/clock.h"

namespace casino::text_socket {

class TableClock {
public:
    // Round periods, in seconds.
    static constexpr int Amtimervalue = 74;
    static constexpr int Zivra36timervalue = 64;
    static constexpr int QorZivra36timervalue = 69;
    static constexpr int Specialroulette12value = 44;
    static constexpr int Rouletteminitimervalue = 49;

    explicit TableClock(const Clock& clock) : st(clock) {}

    Stopwatch st;          ///< Runs from the last change of the time value.
    bool totflag = false;  ///< A game's own mark; a new round clears it.

    int getTimeValue() const { return timeValue_; }
    /// The seconds of a round's betting (its "gametime"), not the time of day nor the round's length, which
    /// `EffectsTime` makes whole.
    int GameTime() const { return gametime_; }
    int EffectsTime() const { return effectstime_; }
    void ResetStopwatch() { st.restart(); }

    /// `timer` is how far the table is into its round, if it said. False when a timed room is past its round.
    bool enter(std::string_view room, std::optional<int> timer);

    // Each starts a new round when `v` more seconds pass the end of its period.
    void setTimeValue(int v) { wrap(v, Amtimervalue); }
    void setZivra36TimerValue(int v) { wrap(v, Zivra36timervalue); }
    void setTimeValue12(int v) { wrap(v, Specialroulette12value); }
    // These two also start one when a negative time value has counted up to 0.
    void setQorZivra36TimerValue(int v) { wrapOrBegin(v, QorZivra36timervalue); }
    void setMiniTimerValue(int v) { wrapOrBegin(v, Rouletteminitimervalue); }

private:
    void wrap(int v, int period);
    void wrapOrBegin(int v, int period);
    void startRoundAt(int second);

    int gametime_ = -1;
    int effectstime_ = 0;
    int timeValue_ = -1;
};

}  // namespace casino::text_socket
