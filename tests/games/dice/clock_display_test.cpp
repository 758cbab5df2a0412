// The timed boards' clocks, second by second: the label's digits, colours and close, and the ring's fill.
#include "games/dice/board/timed/clock_display.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_stage.h"

namespace casino::dice {
namespace {

// Gives a TimerScript the seconds of a round and compares the face it produces, then gives faces
// to a ClockView and looks at the nodes. SetZoneTime comes first, since it sets the betting time
// and where the colours change. Each UpdateClockTime redraws the face and returns whether the
// table has to close. The label and the ring differ in what they show once betting is over.
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863, 0.015686275, 1};
constexpr Color kRed{1, 0, 0, 1};

struct Reading {
    int second;
    std::string text;
    Color color;
    // The label's rows leave this out; the ring's rows give the part of the band still filled.
    double fill = 1;
};

TEST(TimedBoardClock, TheLabelCountsDownInItsZonesAndIsEmptyOnceBettingIsOver) {
    TimerScript clock(ClockDisplay::Label);
    clock.SetZoneTime(45, -5, 5);
    EXPECT_EQ(clock.zones().redzonetime, 40);
    EXPECT_EQ(clock.zones().yellowzonetime, 35);
    // The text is the betting time left, padded to two digits: 45 - 39 gives "06". Yellow starts
    // at 35 and red at 40. From 45 the text is empty rather than "00", and second 0 starts again
    // at "45".
    for (const Reading& r : std::vector<Reading>{{10, "35", kGreen},
                                                 {34, "11", kGreen},
                                                 {35, "10", kYellow},
                                                 {39, "06", kYellow},
                                                 {40, "05", kRed},
                                                 {44, "01", kRed},
                                                 {45, "", kRed},
                                                 {59, "", kRed},
                                                 {0, "45", kGreen}}) {
        EXPECT_FALSE(clock.UpdateClockTime(r.second)) << r.second;
        EXPECT_EQ(clock.face().text, r.text) << r.second;
        EXPECT_EQ(clock.face().color, r.color) << r.second;
    }
}

TEST(TimedBoardClock, TheLabelClosesTheTableUntilAReadingHasBettingTime) {
    TimerScript clock(ClockDisplay::Label);
    clock.SetZoneTime(45, 5, 5);
    // The first reading is already past the 45 s of betting, so the label asks to close the table.
    EXPECT_TRUE(clock.UpdateClockTime(50));
    EXPECT_TRUE(clock.UpdateClockTime(51)) << "on every such reading";
    // A reading with betting time left ends this: the 50 that follows is the normal end of a round
    // and closes nothing.
    EXPECT_FALSE(clock.UpdateClockTime(0));
    EXPECT_FALSE(clock.UpdateClockTime(50)) << "only the table opened too late";

    // Switched off, the label shows and closes nothing.
    TimerScript off(ClockDisplay::Label);
    off.SetZoneTime(45, 5, 5);
    off.SetTimerEnabledFlag(false);
    EXPECT_FALSE(off.UpdateClockTime(50));
    EXPECT_FALSE(off.face().labelEnabled);
}

TEST(TimedBoardClock, TheRingDrainsOverTheBettingTimeAndThenReadsNoughts) {
    TimerScript clock(ClockDisplay::Ring);
    clock.SetZoneTime(60, 10, 25);
    // The fill is the time left over the betting time: at second 24 it is 36 / 60 = 0.6. Past 60
    // both text and fill stop at nought instead of going negative.
    for (const Reading& r : std::vector<Reading>{{0, "60", kGreen, 1},
                                                 {24, "36", kGreen, 0.6},
                                                 {25, "35", kYellow, 35.0 / 60},
                                                 {49, "11", kYellow, 11.0 / 60},
                                                 {50, "10", kRed, 10.0 / 60},
                                                 {60, "00", kRed, 0},
                                                 {74, "00", kRed, 0}}) {
        EXPECT_FALSE(clock.UpdateClockTime(r.second)) << "the ring never closes the table";
        EXPECT_EQ(clock.face().text, r.text) << r.second;
        EXPECT_EQ(clock.face().color, r.color) << r.second;
        // Fractions such as 35 / 60 have no exact binary value, so they are compared within a
        // tolerance.
        EXPECT_NEAR(clock.face().fill, r.fill, 1e-9) << r.second;
    }
    // With 45 s of betting the ring is red from 35.
    clock.SetZoneTime(45, 10, 25);
    (void)clock.UpdateClockTime(35);
    // Red covers the last 10 s, so it starts at 45 - 10 = 35.
    EXPECT_EQ(clock.face().color, kRed);

    // Switched off, it is left as it stands.
    clock.SetTimerEnabled(false);
    (void)clock.UpdateClockTime(0);
    // Second 0 would have shown "45"; the face keeps the 10 s left from the reading before.
    EXPECT_EQ(clock.face().text, "10");
}

TEST(TimedBoardClock, TheViewShowsTheFaceOnTheLabelOrTheRing) {
    TestStage stage;
    ClockView label(*stage.scene, {10, 10, 80, 40}, ClockDisplay::Label);
    label.show({.text = "07", .color = kYellow});
    const auto* digits = stage.scene->find("lblTimeLeft")->component<Label>();
    EXPECT_EQ(digits->text(), "07");
    EXPECT_EQ(digits->style().color, kYellow);
    const Node& panel = *stage.scene->find("overlay");
    EXPECT_TRUE(panel.isActive());
    label.show({.text = "", .color = kRed});
    // The panel is hidden as a whole when there is no text, and the next text brings it back.
    EXPECT_FALSE(panel.isActive()) << "no empty panel through the result";
    label.show({.text = "45", .color = kGreen});
    EXPECT_TRUE(panel.isActive());

    ClockView ring(*stage.scene, {10, 60, 90, 90}, ClockDisplay::Ring);
    // The two flags hide the band and its label separately. Colour and fill are still written to
    // the hidden band.
    ring.show({.text = "00", .color = kRed, .fill = 0, .enabled = false, .labelEnabled = false});
    const auto* band = stage.scene->find("ring")->component<Image>();
    EXPECT_EQ(band->color, kRed);
    EXPECT_EQ(band->fillAmount, 0);
    EXPECT_FALSE(band->node().isActive());
    EXPECT_FALSE(stage.scene->find("TimerLabel")->isActive());
}

}  // namespace
}  // namespace casino::dice
