// A spot's single chip shows the picture of its own room's largest chip at or below the stake: no room shows a chip
// that its rack does not have.
#include "drive/seated_player.h"
#include "shared/art/chips.h"
#include "shared/table/chip_stack.h"

namespace casino {
namespace {

struct PictureCase {
    std::string_view room;
    std::string_view spot;
    int chip;
    int times;
    double pictured;
    std::string_view stake;  ///< as the chip writes it
};

void PrintTo(const PictureCase& test, std::ostream* out) {
    *out << test.room << " " << test.chip << " x" << test.times;
}

constexpr PictureCase kCases[] = {
    // The zodiac wheel's six chips are 2, 5, 10, 50, 100 and 500.
    {"RezevOduza", "1/4", 10, 2, 10, "20"},
    {"RezevOduza", "1/4", 500, 2, 500, "1000"},
    // The digit rooms' pictures run from 2 to 1000, though their rack has a 3000.
    {"DoubleChance", "2/5", 3000, 1, 1000, "3000"},
    {"TripleWheel", "2/5", 3000, 1, 1000, "3000"},
    {"DoubleChance", "1/5", 20, 1, 20, "20"},
};

class ASpotsChip : public testing::TestWithParam<PictureCase> {};

TEST_P(ASpotsChip, ShowsItsRoomsLargestChipAtOrBelowTheStake) {
    const PictureCase& test = GetParam();
    SeatedPlayer seat{std::string(test.room)};
    seat.click("chips/" + std::to_string(test.chip));
    for (int i = 0; i < test.times; ++i) seat.click("spots/" + std::string(test.spot));
    const auto* chip = seat.find("spots/" + std::string(test.spot))->findComponent<AmountChip>();
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->node().find("amount")->component<Label>()->text(), test.stake);
    EXPECT_EQ(chip->pictured(), test.pictured);
    EXPECT_EQ(chip->node().component<Image>()->sprite, blankChipSprite(test.pictured)) << "another chip's picture";
}

INSTANTIATE_TEST_SUITE_P(In, ASpotsChip, testing::ValuesIn(kCases), [](const auto& info) {
    return std::string(info.param.room) + "_" + std::to_string(info.param.chip) + "x" +
           std::to_string(info.param.times);
});

}  // namespace
}  // namespace casino
