// Every room's history window keeps its rows apart as the room writes them: most with an empty line above the first
// row and between rows, some with one between rows only, and those whose rows are a list of their own right under
// each other.
#include "drive/seated_player.h"
#include "shared/table/round_history.h"

namespace casino {
namespace {

using Spacing = RoundHistory::Spacing;

struct HistoryCase {
    std::string_view room;
    Spacing spacing;
    std::size_t rowLines = 1;  ///< where a column of pictures makes each row taller
};

// GoogleTest finds this by argument-dependent lookup and names the room of a failing case instead
// of dumping the struct's bytes.
void PrintTo(const HistoryCase& test, std::ostream* out) {
    *out << test.room;
}

constexpr HistoryCase kCases[] = {
    {"ERoulette", Spacing::BlankAround},
    {"ERouletteTimer", Spacing::BlankAround},
    {"ERouletteMiniTimer", Spacing::BlankAround},
    {"CRRoulette", Spacing::BlankAround},
    {"RouletteNeighbours", Spacing::BlankAround},
    {"RouletteNeighboursTimer", Spacing::BlankAround},
    {"RouletteNeighboursMiniTimer", Spacing::BlankAround},
    {"SpecialAmRouletteTimer", Spacing::BlankAround},
    {"KelRouletteTimer", Spacing::BlankAround},
    {"SpecialRoulette12", Spacing::BlankAround},
    {"CardRoulette", Spacing::BlankAround},
    {"CardRouletteTimer", Spacing::BlankAround},
    {"SingleChance", Spacing::BlankAround},
    {"SingleChanceTimer", Spacing::BlankAround},
    {"KelTargetTimer", Spacing::BlankAround},
    {"RezevOduza", Spacing::BlankAround},
    {"RezevOduzaTimer", Spacing::BlankAround},
    {"ZivraCricket", Spacing::BlankAround},
    {"ZivraCricketTimer", Spacing::BlankAround},
    {"WheelOfRiches", Spacing::BlankAround},
    {"DoubleChance", Spacing::BlankAround},
    {"DoubleChanceTimer", Spacing::BlankAround},
    {"TripleWheel", Spacing::BlankAround},
    {"TripleWheelTimer", Spacing::BlankAround},
    {"AndarBaharTimer", Spacing::BlankAround},
    {"DiceColor", Spacing::BlankAround},
    {"SicBo", Spacing::BlankBetween},
    {"SicBoTimer", Spacing::BlankBetween},
    {"Blackjack", Spacing::BlankBetween},
    {"Bingo", Spacing::BlankBetween},
    {"DiceTwister", Spacing::Packed},
    {"DiceTwisterTimer", Spacing::Packed},
    {"CasinoWar", Spacing::Packed, 2},
    {"ThreeReelSlots", Spacing::Packed},
};

class TheHistory : public testing::TestWithParam<HistoryCase> {};

// Adds two rows by hand instead of playing rounds, shows the window and looks for a column whose
// text has the newlines that the case's spacing calls for.
TEST_P(TheHistory, KeepsItsRowsApartAsTheRoomWritesThem) {
    const HistoryCase& test = GetParam();
    SeatedPlayer seat{std::string(test.room)};
    auto* history = seat.engine().root().findComponent<RoundHistory>();
    ASSERT_NE(history, nullptr);
    // Each column gets the same word, so it does not matter which one matches, and `columnCount`
    // fits the row to the room's own columns.
    history->addRow(std::vector<std::string>(history->columnCount(), "first"));
    history->addRow(std::vector<std::string>(history->columnCount(), "second"));
    history->window.node.show();
    seat.wait(0.1);
    // One row's text: a newline in front where the spacing asks for a gap, then the cell, then
    // `rowLines` newlines. The first row has a gap only under BlankAround.
    const auto row = [&](std::string_view cell, bool first) {
        const bool gap = test.spacing == Spacing::BlankAround || (!first && test.spacing == Spacing::BlankBetween);
        return (gap ? "\n" : "") + std::string(cell) + std::string(test.rowLines, '\n');
    };
    // BlankAround gives "\nfirst\n\nsecond\n", BlankBetween "first\n\nsecond\n" and Packed
    // "first\nsecond\n". Packed with two row lines gives "first\n\nsecond\n\n", which differs from
    // BlankBetween only by its last newline.
    const std::string expected = row("first", true) + row("second", false);
    EXPECT_TRUE(seat.says(expected)) << "no column reads " << testing::PrintToString(expected);
}

// The room alone names the case, so a room may stand only once in the table, and its name must be
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(In, TheHistory, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
}  // namespace casino
