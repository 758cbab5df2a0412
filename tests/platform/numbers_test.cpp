/*
 * Pins down the text forms of numbers, their rounding and parsing, and the UTF-8 conversion.
 * Tables of values go through the functions in turn, many of them at the edges of double and int.
 * One test swaps the global locale for a while and has to put it back, as the other tests in the
 * process share it.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "platform/core/text.h"

namespace casino {
namespace {

TEST(Numbers, AreWrittenInEachFormat) {
    const std::string huge = "1" + std::string(308, '0');
    // Halves go away from zero, judged by the decimal digits: 1.005 gives 1.01 although the stored
    // double is a little below it, and 3000000000.5 gives 3000000001. Digits stop at the
    // fifteenth, so 2^63 ends in 780000. What rounds to zero loses its minus sign.
    const struct {
        double value;
        std::string padded, money, twoDigits, plain;
    } cases[] = {
        {7.5, "07.50", "7.50", "08", "7.5"},
        {1500, "1500.00", "1500.00", "1500", "1500"},
        {1.005, "01.01", "1.01", "01", "1.005"},
        {0.1 + 0.2, "00.30", "0.30", "00", "0.3"},
        {-3.25, "-03.25", "-3.25", "-03", "-3.25"},
        {-2.77e-16, "00.00", "0.00", "00", "-0.000000000000000277"},
        {3e9 + 0.5, "3000000000.50", "3000000000.50", "3000000001", "3000000000.5"},
        {99.995, "100.00", "100.00", "100", "99.995"},
        {-0.005, "-00.01", "-0.01", "00", "-0.005"},
        {-0.0, "00.00", "0.00", "00", "0"},
        {1e308, huge + ".00", huge + ".00", huge, huge},
        {-1e308, "-" + huge + ".00", "-" + huge + ".00", "-" + huge, "-" + huge},
        {0x1p63, "9223372036854780000.00", "9223372036854780000.00", "9223372036854780000", "9223372036854780000"},
        {std::numeric_limits<double>::denorm_min(), "00.00", "0.00", "00",
         "0." + std::string(323, '0') + "494065645841247"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatPaddedMoney(c.value), c.padded) << c.plain;
        EXPECT_EQ(formatMoney(c.value), c.money) << c.plain;
        EXPECT_EQ(formatTwoDigits(c.value), c.twoDigits) << c.plain;
        EXPECT_EQ(formatPlain(c.value), c.plain);
    }
    EXPECT_EQ(formatPlain(1e17), "100000000000000000");
}

TEST(Numbers, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfToEven(2.5), 2);
    EXPECT_EQ(roundHalfToEven(3.5), 4);
    // 0.125 is exact in binary, so this is a true half between 0.12 and 0.13.
    EXPECT_EQ(roundHalfToEven(0.125, 2), 0.12);
    EXPECT_EQ(roundHalfToEven(std::numeric_limits<double>::denorm_min(), 2), 0);
    // Scaled up and back, these would come back a bit off; being whole numbers, they have nothing to round.
    for (const double whole : {0x1p63, -0x1p63, 5.0432335715676939e247, 1e308, std::numeric_limits<double>::max()})
        EXPECT_EQ(roundHalfToEven(whole, 2), whole) << formatPlain(whole);
}

TEST(Numbers, ParsingRefusesJunk) {
    EXPECT_EQ(parseDouble(" 12.5 "), 12.5);
    EXPECT_EQ(parseInt("+17"), 17);
    for (const char* junk : {"", "12x", "1,5", "nan", "inf", "-inf", "1e999", "0x10", "+-1", "1 2"}) {
        EXPECT_FALSE(parseDouble(junk)) << junk;
        EXPECT_FALSE(parseInt(junk)) << junk;
    }
    EXPECT_FALSE(parseInt("1.0"));
    EXPECT_FALSE(parseInt("2147483648"));
}

TEST(Numbers, AnyNumberIsToldFromJunk) {
    // isNumber asks only whether the text is a number, so it takes 1e999, -inf and NaN, which
    // parseDouble refuses.
    for (const char* number : {"12.5", " -3 ", "+1e999", "-inf", "NaN"}) EXPECT_TRUE(isNumber(number)) << number;
    for (const char* junk : {"", "n/a", "1e999x", "0x10", "+-1", "1 2"}) EXPECT_FALSE(isNumber(junk)) << junk;
}

TEST(Numbers, IgnoreTheLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet and deletes it. Were the locale followed, 1234.5 would be written
    // 1.234,5.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(formatMoney(1234.5), "1234.50");
    EXPECT_EQ(formatPaddedMoney(2.5), "02.50");
    EXPECT_EQ(formatPlain(1234.5), "1234.5");
    EXPECT_EQ(parseDouble("1234.5"), 1234.5);
    EXPECT_FALSE(parseDouble("1234,5"));
    EXPECT_FALSE(parseDouble("1.234,5"));
    std::locale::global(before);
}

TEST(Text, Utf8SurvivesARoundTripAndBrokenBytesAreReplaced) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // A stray continuation byte becomes one U+FFFD, and so does a sequence cut short, here two
    // bytes of three.
    EXPECT_EQ(decodeUtf8("\x80x\xE2\x82"), U"\uFFFDx\uFFFD");
}

}  // namespace
}  // namespace casino
