#include "games/digit_wheels/rooms/double_chance.h"

#include <fmt/format.h>

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/rules_text.h"

namespace casino::digit_wheels {
namespace {

const DoubleChancePolicy kPolicy{kDoubleChanceLimits};

constexpr Color kDigitMark = rgb(0xFF0000, 0.7);
constexpr Color kNumberMark = rgb(0xFFFF00);
/// From Spin until the rings, started 0.75 s after it, have come to rest on their last targets.
constexpr double kRingsWithoutResult = 12;

}  // namespace

std::vector<CellMark> doubleChanceMarks(int number) {
    return {{{dc::kOuter, number / 10}, kDigitMark},
            {{dc::kInner, number % 10}, kDigitMark},
            {{dc::kNumber, number}, kNumberMark, 0.5}};
}

std::string doubleChanceHistory(int number, int) {
    return fmt::format("{} , {}", number / 10, number % 10);
}

DCGameLogic::DCGameLogic(Node& node, DigitTableView& view)
    : SpunDigits(node, view,
                 {.ringsAfterSpin = 0.75,
                  .bringsWheels = true,
                  .rebetAfter = 4,
                  .failedRound = "Internal server problem occured please try again"}) {}

const DigitRoom& DCGameLogic::data() {
    static const DigitRoom room{
        .name = "DoubleChance",
        .title = "Double Chance",
        .policy = kPolicy,
        .checks = kDoubleChanceChecks,
        .alerts = {.winner = AlertRules::Winner::Last, .seconds = 1.5, .yieldsToWin = false, .ownTimes = true},
        .board = doubleChanceBoard,
        .rings = doubleChanceRings(4, 1.5),
        .bonusNames = doubleChanceBonusNames,
        .stripColumns = doubleChanceStripColumns,
        .rules = doubleChanceRules,
        .felt = kDoubleChanceFelt,
        .everyRingReports = true,
        .keptChipsGo = DigitRoom::KeptChips::GoAtTheSettlement,
        .resultMarks = doubleChanceMarks,
        .historyResult = doubleChanceHistory,
        // The rings start before the result and turn for some 10.5 s before they wait for it; a result in that time
        // costs the player nothing, and the margin follows it.
        .result = {{"MR"}, kRingsWithoutResult + kReplyMargin},
    };
    return room;
}

}  // namespace casino::digit_wheels
