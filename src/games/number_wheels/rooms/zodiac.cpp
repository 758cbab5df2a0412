/*
 * Describes two zodiac rooms mostly as data: one the player spins, with automatic runs, and one
 * timed by zones. Each constructor hands its prompts and rules to the base class that runs the
 * rounds, and each `data()` gives the table its art, limits, reply format and timings. The timed
 * room starts from a copy of the player-spun room's data, so a change there reaches both unless
 * the timed room sets that field again.
 */
#include "games/number_wheels/rooms/zodiac.h"

#include "games/number_wheels/art/zodiac_art.h"
#include "games/number_wheels/rules/zodiac.h"

namespace casino::number_wheels {
namespace {

constexpr RefusalText kTexts[] = {
    {Reason::AutoPlayWaits, Action::Place, "Please Wait! "},
    {Reason::AutoPlayWaits, Action::GroupBet, "Please Wait! "},
};
constexpr BlinkStep kResultBlink[] = {{rgb(0x00FF00), 0.3}, {kWhite, 0.3}};
constexpr WheelFit kFits[] = {{1.5, 1.12}};
/// Leave works at any moment, also during a round.
constexpr Locks kWindowLocks{.history = true, .rules = true};

}  // namespace

// `debits` keeps its default of true, so each round of a run pays its stakes again.
// `BetweenRounds` would take Stop only while a result shows; `stopsAnyTime` lifts that, while the
// count stays locked from Spin until Rebet.
RWLogic::RWLogic(Node& node, WheelTableView& view)
    : AutoSpinWheel(
          node, view,
          {.rebetPrompt = "", .noRebetPrompt = "Please Place a Bet!", .locks = kWindowLocks, .hidesChipsAtSpin = true},
          {.waitSeconds = 1,
           .shortOfBalance = "Not Enough Balance!",
           .interference = AutoSpinRules::Interference::BetweenRounds,
           .stopCancelsWait = true,
           .stopsAnyTime = true}) {}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const WheelRoom& RWLogic::data() {
    static const WheelRoom room{
        .title = "Zodiac Wheel",
        .howToPlay =
            "Press Spin to play, or raise the Auto Spin count first to play the same bets several times. "
            "After a round, Rebet puts your bets back; you can then change or clear them.",
        .art = &kZodiacArt,
        .limits = kZodiacLimits,
        .format = {"innerwheelresult", RefusedBy::HandId},
        .refusalTexts = kTexts,
        // While a message shows, a later one waits, and a chip does not take it away.
        .chipDismissesAlert = false,
        .spin = {.freeSpinTime = 3, .speedFloor = 5},
        .settlesWhenNear = true,
        .results = {.win = WinDisplay{"Total Win: "}, .blink = {kResultBlink, true}, .lightsNewestCell = true},
        .furniture = {.felt = theme::kNightFelt, .fits = kFits, .doublePulses = true},
        .road = {.seconds = kWheelRoadSeconds,
                 .leaveWhenLost = kDisconnectedAlert,
                 .lostFreesLocks = true,
                 .reloginSeconds = kWheelRoadSeconds},
    };
    return room;
}

RWTimerLogic::RWTimerLogic(Node& node, WheelTableView& view)
    : ZoneTimedWheel(node, view,
                     {.rebetPrompt = "Please click on Rebet button",
                      .waitNotice = "Please Wait!!",
                      .waitNoticeAfter = 1.54,
                      .waitNoticeGoesWithAlert = true,
                      .tellsLateJoiner = true,
                      .promptKeepsLabels = true,
                      .timeFrom = "RezevOduzaTimer",
                      .blocksUntilFirstHand = true,
                      .locks = kWindowLocks}) {}

const WheelRoom& RWTimerLogic::data() {
    static const WheelRoom room = [] {
        // A copy, not a reference: the changes below must not reach the player-spun room.
        WheelRoom timed = RWLogic::data();
        timed.badge = "TIMER";
        timed.howToPlay =
            "The wheel turns by the clock. Betting closes when the countdown turns red, and your bets go in by "
            "themselves. In the next round, Rebet puts them back; you can then change or clear them.";
        timed.format = {"wheelresult", RefusedBy::Comment};
        // The inherited words answer for the wait between automatic rounds, which belongs to the
        // player-spun room.
        timed.refusalTexts = {};
        timed.spin = {.freeSpinTime = kTimedFreeSpin, .speedFloor = 2};
        // With no fade, the win screen is hidden after 1.5 seconds and the display's end follows
        // after a wait of 0.
        timed.results.win = WinDisplay{.totalPrefix = "Total Win: ", .seconds = 1.5, .fadeSeconds = 0};
        timed.furniture.spinResetsZoom = true;
        return timed;
    }();
    return room;
}

}  // namespace casino::number_wheels
