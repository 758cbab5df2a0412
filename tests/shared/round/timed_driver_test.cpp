/*
 * Checks the drivers that turn the seconds of a round into calls on a seat: the start of a cycle,
 * the prompt, the zone and the sending of stakes. The seat writes a letter for each call, so a
 * whole run is compared as one string. The first tests hand the seconds to the driver themselves;
 * the last lets a logged-in session's stopwatch run and checks the driver's own count.
 */
#include "shared/round/timed_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/driver.h"

namespace casino {
namespace {

constexpr RoundClock kClock{.cycle = 10, .window = 8, .yellowAt = 3, .closesAt = 5, .sendsAt = 6};

/// Writes down what it is asked, a letter a call.
struct Seat : TimedSeat {
    void beginCycle() override { calls += 'c'; }
    void prompt() override { calls += 'p'; }
    void showZone(Zone zone, std::optional<Zone> before) override {
        // With no zone before, the two differ and the zone is written; an unchanged zone leaves no
        // trace.
        if (zone != before) calls += "z" + std::to_string(static_cast<int>(zone));
    }
    void sendStakes() override { calls += 's'; }
    void joinUnreadable() override { calls += 'u'; }
    bool confirmedEarly() const override { return confirmed; }

    std::string calls;
    bool confirmed = false;
};

std::string run(TimedDriver& driver, Seat& seat, const std::vector<int>& seconds) {
    for (int second : seconds) {
        // Second 0 opens a cycle before it is stepped, which puts 'c' ahead of the prompt and the
        // zone.
        if (second == 0) driver.newCycle();
        driver.step(second);
        seat.calls += '|';
    }
    // Hands the letters over and empties the seat, so the next run starts with a clean string.
    return std::exchange(seat.calls, "");
}

TEST(TimedDriver, SendsOnceACycleAtItsSecondOrFromIt) {
    Seat seat;
    TimedDriver exact(seat, kClock);
    // The first cycle jumps from 5 to 7 and sends nothing, as this driver sends exactly at 6. In
    // the second cycle the repeated 6 does not send again.
    EXPECT_EQ(run(exact, seat, {0, 5, 7, 9, 0, 6, 6}), "cpz0|z2||z3|cpz0|z2s||");

    TimedDriver onward(seat, kClock, {.sendsAt = TimedOptions::SendsAt::TheSecondOnward});
    // Second 7 is the first one at or after 6, so it sends; 8 does not repeat it.
    EXPECT_EQ(run(onward, seat, {4, 7, 8, 9}), "z1|z2s||z3|");
    EXPECT_EQ(run(onward, seat, {9, 0}), "|cpz0|");
}

TEST(TimedDriver, AConfirmationSendsAtOnceAndARefusalRearms) {
    Seat seat;
    TimedDriver driver(seat, kClock, {.zonesAnewEachCycle = true});
    seat.confirmed = true;
    // The confirmation sends at second 1 instead of waiting for 6, and once: second 2 stays silent
    // until the send is rearmed.
    EXPECT_EQ(run(driver, seat, {1, 2}), "z0s||");
    driver.rearmSend();
    EXPECT_EQ(run(driver, seat, {2}), "s|");
    // A new cycle starts its zones anew, even in the zone it left.
    EXPECT_EQ(run(driver, seat, {0}), "cpz0s|");
}

TEST(ClockTimedDriver, OfItsOwnCountsFromACopyOfTheJoinSecondAndTakesACorrection) {
    Driver app({.server = "silent"});
    app.login();
    NetworkManager& session = app.session();
    session.timeValue = 10;
    session.ResetStopwatch();
    Seat seat;
    ClockTimedDriver driver(seat, {.cycle = 60, .window = 44, .yellowAt = 30, .closesAt = 40, .sendsAt = 40}, session,
                            60, {.ownOffset = true});
    // The driver copied 10 when it was built, so two seconds later it must tell 12 and not 15.
    session.timeValue += 3;  // the session's own countdown raises it after the join
    app.wait(2);
    driver.step();
    EXPECT_EQ(driver.second(), 12);
    driver.correct(58);
    EXPECT_EQ(driver.second(), 12) << "told at the next step";
    driver.step();
    EXPECT_EQ(driver.second(), 58);
    seat.calls.clear();
    app.wait(2);
    driver.step();
    // From 58, two more seconds reach the cycle's 60, which wraps to 0.
    EXPECT_EQ(driver.second(), 0);
    EXPECT_EQ(seat.calls.front(), 'c') << "the wrap begins a cycle";
    EXPECT_EQ(session.st.wholeSeconds(), 0) << "and restarts the stopwatch";
    EXPECT_EQ(session.timeValue, 13) << "which is the session's own to count";
}

}  // namespace
}  // namespace casino
