#include "games/digit_wheels/rooms/triple_wheel.h"

#include <fmt/format.h>

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/rules_text.h"
#include "platform/core/numbers.h"

namespace casino::digit_wheels {
namespace {

const TripleWheelPolicy kPolicy{kTripleWheelLimits};

constexpr Color kResultMark = rgb(0x00E61F, 0.7);
constexpr double kMarkBlink = 0.3;

}  // namespace

std::vector<CellMark> tripleWheelMarks(int number) {
    return {{{tw::kUnits, number % 10}, kResultMark, kMarkBlink},
            {{tw::kPair, number % 100}, kResultMark, kMarkBlink},
            {{tw::kTriple, number}, kResultMark, kMarkBlink}};
}

std::string tripleWheelHistory(int number, int bonus) {
    const std::string result = fmt::format("{:03}-{:02}-{}", number, number % 100, number % 10);
    return bonus > 0 ? fmt::format("{} ({})", result, kTripleWheel.bonusText(bonus)) : result;
}

TripleWheelGameLogic::TripleWheelGameLogic(Node& node, DigitTableView& view)
    : SpunDigits(node, view, {.shortOfRebet = "Please Place the Bet!"}) {}

void TripleWheelGameLogic::onSettled() {
    SpunDigits::onSettled();
    if (result()) showHundred(result()->number() / 100 * 100);
}

bool TripleWheelGameLogic::apply(const Verdict& verdict) {
    const bool done = SpunDigits::apply(verdict);
    if (verdict.action != Action::Rebet || !done) return done;
    for (const DigitStake& record : table().book().records()) {
        if (record.spot.rng >= 0) {
            showHundred(record.spot.rng);
            break;
        }
    }
    return done;
}

const DigitRoom& TripleWheelGameLogic::data() {
    static const DigitRoom room{
        .name = "TripleWheel",
        .title = "Triple Wheel",
        .policy = kPolicy,
        .checks = kTripleWheelChecks,
        .alerts = {.winner = AlertRules::Winner::Last, .seconds = 1.5, .yieldsToWin = false, .ownTimes = true},
        .board = tripleWheelBoard,
        .rings = tripleWheelRings(),
        .bonusNames = tripleWheelBonusNames,
        .stripColumns = tripleWheelStripColumns,
        .stripOrder = ResultStrip::Order::NewestOnTop,
        .rules = tripleWheelRules,
        .felt = kTripleWheelFelt,
        .everyRingReports = false,
        .resultMarks = tripleWheelMarks,
        .historyResult = tripleWheelHistory,
    };
    return room;
}

}  // namespace casino::digit_wheels
