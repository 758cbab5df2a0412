// A faulty server may send any amount that the wire carries: each table writes one of 1.8 × 10³⁰⁸ by its size, in
// every label that shows it.
#include <gmock/gmock.h>

#include "games/roulette/roulette_table.h"
#include "shared/table/round_history.h"

namespace casino::roulette {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class HugeAmounts : public testing::TestWithParam<const char*> {};

TEST_P(HugeAmounts, AreWrittenByTheirSizeInTheBalanceTheWinAndTheHistory) {
    auto table = RouletteTable::scripted(GetParam());
    table.bet(10, {"1/17"});
    table.click("spinButton");
    // The win as the text of an exponent, the balance as the largest number of all.
    table.push("MR", table.result(17, 0, 0).put("winamount", "1e308").put("realchips", "1.7976931348623157e308"));
    table.awaitStop();
    table.wait(0.5);

    EXPECT_EQ(table.balance(), "1.8 × 10³⁰⁸");
    EXPECT_THAT(table.text("winLabel"), HasSubstr("1 × 10³⁰⁸"));
    const auto rows = table.engine().root().findComponent<RoundHistory>()->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows.at(0), Contains("1 × 10³⁰⁸"));
    for (const std::string& text : table.texts()) {
        EXPECT_THAT(text, Not(HasSubstr("e308")));
        EXPECT_THAT(text, Not(HasSubstr("000000000000")));
    }
}

INSTANTIATE_TEST_SUITE_P(In, HugeAmounts, testing::Values("ERoulette", "CRRoulette", "RouletteNeighbours"));

}  // namespace
}  // namespace casino::roulette
