/*
 * Runs one table of values through both money readers, findMoney for numbers and findMoneyText for
 * text, and states what either gives. No value suits both: a double is no money to the text
 * reader, nor text to the other.
 */
#include "session/money.h"

#include <gtest/gtest.h>

#include <limits>

namespace casino {
namespace {

TEST(Money, IsAFiniteAmountOfNoLessThanZeroInTheKeysOwnType) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // An empty column means that the reader finds no money. The integer 20 fails both, while "
    // +7.5 " passes as text, its sign and outer spaces allowed.
    const struct {
        ParamValue value;
        std::optional<double> asDouble, asText;
    } cases[] = {
        {12.5, 12.5, {}},
        {-0.0, 0.0, {}},
        {1e308, 1e308, {}},
        {-0.01, {}, {}},
        {kInfinity, {}, {}},
        {-kInfinity, {}, {}},
        {std::numeric_limits<double>::quiet_NaN(), {}, {}},
        {20, {}, {}},
        {" +7.5 ", {}, 7.5},
        {"0", {}, 0.0},
        {"-5", {}, {}},
        {"1e999", {}, {}},
        {"inf", {}, {}},
        {"nan", {}, {}},
        {"x", {}, {}},
        {{}, {}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ParamObject params{{"realchips", cases[i].value}};
        EXPECT_EQ(findMoney(params, "realchips"), cases[i].asDouble) << "case " << i;
        EXPECT_EQ(findMoneyText(params, "realchips"), cases[i].asText) << "case " << i;
    }
    EXPECT_FALSE(findMoney({}, "realchips"));
    EXPECT_EQ(getMoney({{"realchips", 3.0}}, "realchips"), 3);
    EXPECT_THROW(getMoney({{"realchips", -kInfinity}}, "realchips"), ParamError);
}

}  // namespace
}  // namespace casino
