/*
 * Sets up the card wheel's two tables, one spun by the player and one run by the clock. Neither
 * controller overrides a step of the round: each hands its rules to its base wheel and describes
 * its room in data(). The timed room starts as a copy of the other, so a change there carries over
 * unless it is replaced.
 */
#include "games/number_wheels/rooms/jqk.h"

namespace casino::number_wheels {
namespace {

constexpr RefusalText kTexts[] = {
    {Reason::AutoPlayWaits, Action::Place, "Please Wait! "},
    {Reason::AutoPlayWaits, Action::GroupBet, "Please Wait! "},
};
// Green for 0.4 seconds, then 0.3 of nothing, repeated endlessly in both rooms.
constexpr BlinkStep kResultBlink[] = {{rgb(0x00FF00), 0.4}, {kTransparent, 0.3}};
constexpr WheelFit kFits[] = {{1.5, 1.12}};

}  // namespace

JQKLogic::JQKLogic(Node& node, WheelTableView& view)
    : AutoSpinWheel(node, view, {.rebetPrompt = "Please Click on Rebet Button!"},
                    {.waitSeconds = 1,
                     .shortOfBalance = "Not Enough Balance!",
                     .interference = AutoSpinRules::Interference::BetweenRounds}) {}

const WheelRoom& JQKLogic::data() {
    static const WheelRoom room{
        .title = "Card Roulette",
        .howToPlay =
            "Press Spin to play, or raise the Auto Spin count first to play the same bets several times. After a "
            "round, "
            "Rebet puts your bets back; you can then change or clear them.",
        .art = &kCardArt,
        .limits = kCardLimits,
        .format = {"innerwheelresult", RefusedBy::HandId},
        .refusalTexts = kTexts,
        .alerts = {.chipDismissesAny = true},
        .spin = {.freeSpinTime = 3},
        .results = {.win = WinDisplay{"Total Win: "}, .blink = {kResultBlink, true}, .lightsNewestCell = true},
        .furniture = {.felt = theme::kWineFelt, .menu = kUnhurriedMenu, .fits = kFits, .doublePulses = true},
        .road = kWatchedWheelRoad,
    };
    return room;
}

JQKTimerLogic::JQKTimerLogic(Node& node, WheelTableView& view)
    : ZoneTimedWheel(node, view,
                     {.rebetPrompt = "Please click on Rebet button",
                      .waitNotice = "Please Wait!!",
                      .waitNoticeAfter = 1.54,
                      .waitNoticeGoesWithAlert = true}) {}

const WheelRoom& JQKTimerLogic::data() {
    static const WheelRoom room = [] {
        WheelRoom timed = JQKLogic::data();
        timed.badge = "TIMER";
        timed.howToPlay =
            "The wheel turns by the clock. Betting closes when the countdown turns red, and your bets go in by "
            "themselves. In the next round, Rebet puts them back; you can then change or clear them.";
        // Replaces the whole format, so fields not named here return to their defaults.
        timed.format = {"result", RefusedBy::Nothing};
        // Back to the default alert rules, which drops chipDismissesAny.
        timed.alerts = {};
        timed.spin = {.freeSpinTime = kTimedFreeSpin, .speedFloor = 2};
        // Needs the copied room to have a win display. Its "Total Win: " prefix and 0.2 second
        // fade stay, making 1.7 seconds in all.
        timed.results.win->seconds = 1.5;
        timed.furniture.menu = {};
        // The chained assignment turns off both settings.
        timed.furniture.spinResetsZoom = timed.furniture.rebetSounds = false;
        return timed;
    }();
    return room;
}

}  // namespace casino::number_wheels
