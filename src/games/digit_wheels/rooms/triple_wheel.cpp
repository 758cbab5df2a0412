/*
 * Runs the player-started triple wheel on top of SpunDigits, which carries the round itself. What
 * is added here is the paging of the triples after a settlement or a Rebet, a lock on leaving
 * while the rings spin, and the static record that describes the room, built on the first call of
 * data().
 */
#include "games/digit_wheels/rooms/triple_wheel.h"

#include "games/digit_wheels/art/digit_art.h"
#include "games/digit_wheels/rooms/triple_wheel_results.h"
#include "games/digit_wheels/scene/multiplier_flicker.h"
#include "games/digit_wheels/scene/rules_text.h"

namespace casino::digit_wheels {
namespace {

const TripleWheelPolicy kPolicy{kTripleWheelLimits};

}  // namespace

TripleWheelGameLogic::TripleWheelGameLogic(Node& node, DigitTableView& view)
    : SpunDigits(node, view, {.shortOfRebet = "Please Place the Bet!"}) {}

void TripleWheelGameLogic::onSettled() {
    SpunDigits::onSettled();
    // Integer division drops the last two digits, so 537 gives 500 and 42 gives 0.
    if (const std::optional<DigitResult>& round = result(); round.has_value()) showHundred(round->number() / 100 * 100);
}

bool TripleWheelGameLogic::apply(const Verdict& verdict) {
    const bool done = SpunDigits::apply(verdict);
    // The base has run by now, so the records read below are those that the Rebet put back.
    if (verdict.action != Action::Rebet || !done) return done;
    // Records with a negative rng are passed over; the first other one decides the page, and
    // without one the page stays.
    for (const DigitStake& record : table().book().records()) {
        if (record.spot.rng >= 0) {
            showHundred(record.spot.rng);
            break;
        }
    }
    return done;
}

/// From the result to the settlement the menu, and Leave with it, is out of reach.
bool TripleWheelGameLogic::leaveLocked() const {
    return phase() == SpunPhase::Spinning;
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
        .menu = {.openSeconds = {0.55, 0.75, 1.0}, .closeSeconds = {0.3, 0.45, 0.55}},
        .everyRingReports = false,
        .resultMarks = tripleWheelMarks,
        .historyResult = tripleWheelHistory,
    };
    return room;
}

}  // namespace casino::digit_wheels
