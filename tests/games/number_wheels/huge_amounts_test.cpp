// A faulty server may send any amount that the wire carries: each room writes one of 1.8 × 10³⁰⁸ by its size, in
// every label that shows it.
#include "games/number_wheels/wheel_seat.h"

namespace casino::number_wheels {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct HugeRoom {
    const char* name;
    const char* command;  ///< what carries the stakes
    const char* bonus;    ///< a multiplier that the room plays
};

class HugeAmounts : public testing::TestWithParam<HugeRoom> {};

TEST_P(HugeAmounts, AreWrittenByTheirSizeInTheBalanceTheWinAndTheHistory) {
    const HugeRoom room = GetParam();
    auto seat = WheelSeat::scripted(room.name);
    seat.wait(1);
    seat.bet(10, {"1/3"});
    if (seat.shows("spinButton")) seat.click("spinButton");
    ASSERT_TRUE(seat.awaitCommand(room.command, 60));
    // The win as the text of an exponent, the balance as the largest number of all.
    seat.push("MR", {{"comment", "0"},
                     {"handid", "77"},
                     {"result", "3"},
                     {"wheelresult", "3"},
                     {"innerwheelresult", "3"},
                     {"bonus", room.bonus},
                     {"bonusamount", "0"},
                     {"bonuscomboamount", "0"},
                     {"winamount", "1e308"},
                     {"realchips", "1.7976931348623157e308"}});
    seat.awaitStop();
    seat.wait(0.5);

    EXPECT_EQ(seat.balance(), "1.8 × 10³⁰⁸");
    EXPECT_THAT(seat.text("lastWin"), HasSubstr("1 × 10³⁰⁸"));
    EXPECT_THAT(seat.text("lastWin"), Not(HasSubstr("e308")));
    ASSERT_EQ(seat.history().size(), 1u);
    EXPECT_THAT(seat.history().at(0), Contains("1 × 10³⁰⁸"));
    for (const std::string& text : seat.texts()) {
        EXPECT_THAT(text, Not(HasSubstr("e308")));
        EXPECT_THAT(text, Not(HasSubstr("000000000000")));
    }
}

INSTANTIATE_TEST_SUITE_P(In, HugeAmounts,
                         testing::Values(HugeRoom{"CardRoulette", "MD", "0"}, HugeRoom{"CardRouletteTimer", "MD", "0"},
                                         HugeRoom{"RezevOduza", "MD", "0"}, HugeRoom{"RezevOduzaTimer", "MD", "0"},
                                         HugeRoom{"ZivraCricket", "R1", "1"}, HugeRoom{"ZivraCricketTimer", "R1", "1"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace casino::number_wheels
