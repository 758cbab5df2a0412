/*
 * Feeds past results that are not all pockets to scoreboards of three layouts, and checks that an
 * unreadable one either repeats the entry before it or, with `blanksUnreadable`, leaves a gap.
 */
#include "games/roulette/table/scoreboard.h"

#include <gtest/gtest.h>

namespace casino::roulette {
namespace {

TEST(Scoreboard, APastResultThatIsNoPocketOfTheWheelIsUnreadable) {
    const std::vector<std::string> past{"5", "999", "-5", "37", "13", "x"};
    const struct {
        const Layout& layout;
        bool blanksUnreadable;
        std::vector<std::string> shown;
    } cases[] = {
        {SingleZero(), false, {"5", "5", "5", "5", "13", "13"}},
        {SingleZero(), true, {"5", "", "", "", "13", ""}},
        {DoubleZero(), false, {"5", "5", "5", "00", "13", "13"}},
        {TwelveNumber(), true, {"5", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        ResultStyle style;
        style.strip.entry = {.red = "{}", .black = "{}", .green = "{}"};
        style.strip.blanksUnreadable = c.blanksUnreadable;
        Scoreboard board(c.layout, style);
        board.ShowPastResults(past);
        std::vector<std::string> shown;
        for (const Scoreboard::StripEntry& entry : board.strip()) shown.push_back(entry.text);
        EXPECT_EQ(shown, c.shown) << c.layout.pockets.size() << (c.blanksUnreadable ? " with gaps" : "");
    }
}

}  // namespace
}  // namespace casino::roulette
