/*
 * Checks how amounts are read from text and written back, then drives a digits-only input field on
 * a test stage. The text tests are tables of inputs and expected results and need no stage. The
 * field tests share a fixture whose two handlers record the texts that the field reports and count
 * the zeros it refuses. A test types or pastes through stage events, then compares the field's own
 * text with what the listeners were told.
 */
#include "shared/ui/digits_field.h"

#include <gtest/gtest.h>

#include "shared/ui/amount_text.h"
#include "support/test_stage.h"

namespace casino {
namespace {

TEST(Digits, OnlyTextsOfDigitsReadAsAmounts) {
    const struct {
        std::string_view text;
        std::optional<int> amount;
    } cases[] = {{"25", 25},
                 {"007", 7},
                 {"0", 0},
                 {"", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt},
                 {"1e5", std::nullopt},
                 {"-3", std::nullopt},
                 {" 7", std::nullopt},
                 {"2.5", std::nullopt},
                 {"+4", std::nullopt},
                 {"99999999999999999999", std::nullopt}};
    for (const auto& [text, amount] : cases) EXPECT_EQ(readDigits(text), amount) << text;
    // The second argument is an inclusive upper limit: 10000 still reads, 10001 gives no amount.
    EXPECT_EQ(readDigits("10000", 10000), 10000);
    EXPECT_EQ(readDigits("10001", 10000), std::nullopt);
    // Unlike the reading above, this does not reject mixed text but drops what is not a digit and
    // joins the rest in order.
    EXPECT_EQ(keepDigits("1a2 b-3.nan"), "123");
}

TEST(Digits, AmountsShowCentsOnlyWhenTheyHaveThem) {
    const struct {
        double value;
        std::string_view text;
    } cases[] = {{0, "0"}, {25, "25"}, {2.5, "2.50"}, {12.345, "12.35"}, {24.999, "25"}, {10000, "10000"}};
    // Rounding comes before the choice to show cents: 24.999 rounds to 25.00 and so loses them,
    // while 2.5 is filled up to two places.
    for (const auto& [value, text] : cases) EXPECT_EQ(formatAmount(value), text) << value;
}

TEST(Digits, AmountsBeyondATrillionAreWrittenByTheirSize) {
    const struct {
        double value;
        std::string_view amount;
        std::string_view balance;
    } cases[] = {{999999999999.5, "999999999999.50", "999999999999.50"},
                 {1e12, "1 × 10¹²", "1 × 10¹²"},
                 {-1.256e15, "-1.26 × 10¹⁵", "-1.26 × 10¹⁵"},
                 {1.7976931348623157e308, "1.8 × 10³⁰⁸", "1.8 × 10³⁰⁸"},
                 {7.5, "7.50", "07.50"},
                 {2 * 1.7976931348623157e308, "∞", "∞"}};
    // The exponent form begins at 1e12 itself, with at most two decimals and no trailing zero, so
    // 1.7976 becomes 1.8. Twice the largest double overflows to infinity. The two formats differ
    // just for 7.5, where the balance gets a leading zero.
    for (const auto& [value, amount, balance] : cases) {
        EXPECT_EQ(formatAmount(value), amount) << value;
        EXPECT_EQ(formatBalance(value, true), balance) << value;
    }
    EXPECT_EQ(formatPlainAmount(2.5), "2.5");
    EXPECT_EQ(formatPlainAmount(1e308), "1 × 10³⁰⁸");
    // What the server wrote stays, unless it is a number that nobody would write so.
    EXPECT_EQ(formatAmountText("1e308"), "1 × 10³⁰⁸");
    EXPECT_EQ(formatAmountText("2.5E1"), "25");
    EXPECT_EQ(formatAmountText("25.5"), "25.5");
    EXPECT_EQ(formatAmountText("-----"), "-----");
    EXPECT_EQ(formatAmountText("nan"), "nan");
}

struct DigitsFieldTest : testing::Test {
    void typeText(const std::string& text) {
        // The click falls inside the field's 300 by 44 rectangle, so that the text posted next
        // goes to this field.
        stage.click({100, 20});
        stage.post(TypedText{text});
    }

    // The order of these members matters: the field is built in the stage's scene, and the handles
    // come last, so they are destroyed before the list and the counter that their handlers write
    // to.
    TestStage stage;
    DigitsOnly& digits = addDigitsField(*stage.scene, "field", {0, 0, 300, 44}, "", {.refusesLeadingZero = true});
    std::vector<std::string> seen;
    int zeros = 0;
    Handle a = digits.changed.connect([this](const std::string& text) { seen.push_back(text); });
    Handle b = digits.zeroRefused.connect([this] { ++zeros; });
};

TEST_F(DigitsFieldTest, WhatIsNotADigitNeverStaysInTheFieldNorReachesItsListeners) {
    typeText("1a2");
    typeText("nan");
    typeText("-");
    stage.device.screen.clipboard = "3.5e";
    stage.post(KeyPress{.key = Key::V, .control = true});
    // "1a2" leaves 12, "nan" and "-" add nothing, and the pasted "3.5e" adds 35.
    EXPECT_EQ(digits.field.text(), "1235");
    for (const std::string& text : seen) EXPECT_TRUE(isAllDigits(text)) << text;
    EXPECT_EQ(seen.back(), "1235");
    EXPECT_EQ(zeros, 0);
}

TEST_F(DigitsFieldTest, AFieldThatRefusesALeadingZeroEmptiesItself) {
    typeText("0");
    EXPECT_EQ(digits.field.text(), "");
    EXPECT_EQ(zeros, 1);
    // A zero after another digit is not a leading one, so the count stays at 1.
    typeText("10");
    EXPECT_EQ(digits.field.text(), "10");
    EXPECT_EQ(zeros, 1);
}

}  // namespace
}  // namespace casino
