/*
 * Checks how a round's reply and an entry of past results become outcomes. A strict and a lenient
 * format read the same good reply with one key altered or gone, so a change in the reading comes
 * from that key or from the format. A reply ends as a WheelResult, perhaps marked garbled, or as
 * Unreadable.
 */
#include "games/number_wheels/rules/messages.h"

#include <gtest/gtest.h>

namespace casino::number_wheels {
namespace {

constexpr ResultFormat kStrict{.resultKey = "result", .refusedBy = RefusedBy::HandId};
constexpr ResultFormat kLenient{
    .resultKey = "result", .refusedBy = RefusedBy::Comment, .garbled = GarbledOutcome::WarnAndPlayOn};

/// A good reply with one key changed, or without it when the value is null. The wheel stood on 3.
RoundReply decodeWith(const ResultFormat& format, std::string_view key, const ParamValue& value) {
    ParamObject params{{"handid", "12"},      {"comment", "0"},          {"result", "7"},     {"bonus", "2"},
                       {"bonusamount", "10"}, {"bonuscomboamount", "5"}, {"winamount", "45"}, {"realchips", "99.5"}};
    params.put(key, value);
    // A null is put in first and then taken out, so the key is tested as absent and not as present
    // with a null.
    if (value == ParamValue()) params.remove(key);
    return decodeRoundReply(params, format, kSingleChance, 3);
}

// Without a result the outcome takes the 3 on which the wheel stood. The bonus win is a sum: of 10
// + 5, only the combo's 5 is left when bonusamount is missing.
TEST(WheelMessages, MissingPartsOfAnOutcomeHaveDefaults) {
    EXPECT_EQ(std::get<WheelResult>(decodeWith(kStrict, "result", {})).outcome, (Outcome{3, 2}));
    EXPECT_EQ(std::get<WheelResult>(decodeWith(kStrict, "bonus", {})).outcome, (Outcome{7, 0}));
    EXPECT_EQ(std::get<WheelResult>(decodeWith(kStrict, "bonus", "x")).outcome, (Outcome{7, 0}));
    EXPECT_EQ(std::get<WheelResult>(decodeWith(kStrict, "bonusamount", {})).bonusWin, 5);
}

TEST(WheelMessages, NoRoomPlaysAValueOutOfRangeOrAnUnreadableAmount) {
    // Amounts must come as text, so the number 4.0 fails where "45" passes. The good reply has no
    // totalbet: the key may be absent, but once present it must be readable and not negative.
    const ParamEntry cases[] = {{"result", "10"},     {"result", "-1"},      {"bonus", "3"},     {"bonus", "-1"},
                                {"winamount", "x"},   {"winamount", {}},     {"winamount", 4.0}, {"winamount", "-5"},
                                {"realchips", "nan"}, {"realchips", "-0.5"}, {"realchips", {}},  {"totalbet", "-10"},
                                {"totalbet", 10.0}};
    for (const auto& [key, value] : cases) {
        for (const ResultFormat& format : {kStrict, kLenient}) {
            EXPECT_TRUE(std::holds_alternative<Unreadable>(decodeWith(format, key, value))) << key << toJson(value);
        }
    }
}

// A number in place of text is garbled even when it is in range, as 7 is here.
TEST(WheelMessages, AGarbledOutcomeIsPlayedOnlyWhereTheRoomSaysSo) {
    for (const ParamEntry& entry : {ParamEntry{"result", "x"}, ParamEntry{"result", 7}, ParamEntry{"bonus", 1}}) {
        EXPECT_TRUE(std::holds_alternative<Unreadable>(decodeWith(kStrict, entry.key, entry.value)));
        EXPECT_TRUE(std::get<WheelResult>(decodeWith(kLenient, entry.key, entry.value)).garbled);
    }
}

TEST(WheelMessages, ReadsPastResults) {
    EXPECT_EQ(decodePastResult("12-1", kJQK, UnknownBonus::Skip), (Outcome{12, 1}));
    // Bonus 5 lies above the highest, 2: ReadAsHighest lowers it to 2, while Skip drops the whole
    // entry, as the last case below shows.
    EXPECT_EQ(decodePastResult("7-5", kJQK, UnknownBonus::ReadAsHighest), (Outcome{7, 2}));
    for (const char* entry : {"", "7", "x-1", "7-", "10-0", "7-5"}) {
        EXPECT_EQ(decodePastResult(entry, kSingleChance, UnknownBonus::Skip), std::nullopt) << entry;
    }
}

}  // namespace
}  // namespace casino::number_wheels
