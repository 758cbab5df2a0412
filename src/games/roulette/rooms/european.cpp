/*
 * Describes four roulette tables as plain data: the gates that hold back each action, the
 * furniture, the texts and, for the two timed tables, the schedule of a round. Two descriptions
 * are written out in full, and the other two start from a copy of one of these and change what
 * differs. A change to a full description therefore reaches its copy as well, unless the copy
 * overrides that field. Each room is built on first request and then shared.
 */
#include "games/roulette/rooms/european.h"

#include "games/roulette/rooms/gates.h"

namespace casino::roulette {
namespace {

using namespace gate;

// Also the starting point of `secondTable`. Fields that are not named keep the defaults of the
// room's structs, such as the autoplay panel and the close-up that ends after 0.5 seconds.
RouletteRoom playerSpun() {
    return {
        .loadLevelLabel = "ERoulette",
        .title = "European Roulette",
        .table =
            {.gates = {.click = {kAutoplayWaits, kWheelTurns, kTopUpWaits},
                       .rightClick = {kAutoplayWaits, kWheelTurns, kTopUpWaits, {Reason::RebetWaiting, kClickReplay}},
                       .clear = {kWheelTurns, kTopUpWaits},
                       .doubling = {kAutoplayWaits,
                                    kWheelTurns,
                                    kTopUpWaits,
                                    kExposure,
                                    {Reason::ReachesTableMaximum, kTableMaximum},
                                    {Reason::PassesSpotMaximum, "SomeBets Will Reach MaxBet Limit, While Doing Double"},
                                    kBalance},
                       .replay = {kAutoplayWaits, kTopUpWaits, kWheelTurnsSilently},
                       .spin = {kTopUpWaits, kWheelTurnsSilently},
                       .window = {kTopUpWaits}}},
        .furniture = {.stakeTip = {.onHover = true, .onRaise = true, .whileReplayShown = true},
                      .doubleButton = DoubleButton::Pulses},
        .howToPlay =
            "Spin plays your bets, and Replay stakes the same bets again. With Auto Play on, Spin repeats them "
            "for the number of rounds shown."};
}

// Also the starting point of `miniTimer`. The countdown takes the place of the autoplay panel, so
// no gate here waits for autoplay, and there is no list for spin. Setting the selected chip's
// scale to 1.32 sets that of the ten as well, because its default is taken from this field.
RouletteRoom timer() {
    return {
        .loadLevelLabel = "ERouletteTimer",
        .title = "European Roulette",
        .badge = "TIMER",
        .table =
            {.gates = {.click = {kWheelTurns, kTopUpWaits, kClosed},
                       .rightClick = {kWheelTurns, kTopUpWaits, kClosedSilently, {Reason::RebetWaiting, kClickReplay}},
                       .place = {{Reason::RebetWaiting, kSmallClickReplay}, {Reason::RebetOffered, kClickReplay}},
                       .clear = {kWheelTurns, kTopUpWaits, kClosed},
                       .doubling = {kWheelTurns, kClosed, kTopUpWaits, kExposure, kSomeBets, kBalance},
                       .replay = {kClosed, kTopUpWaits, kWheelTurnsSilently},
                       .window = {kTopUpWaits}},
             .limitKind = AlertKind::ChipLimit,
             .chipSoundOnRepeat = true,
             .hidesKeptChips = true,
             .hidesButtonsWhenClosed = true},
        .wheel = {.speed = 20},
        .furniture = {.sidePanel = SidePanel::Countdown,
                      .selectedChipScale = 1.32,
                      .stakeTip = {.onHover = true, .onRaise = true},
                      .doubleButton = DoubleButton::PulsesUntilUsed,
                      .slideMenu = SlideMenuMotion{},
                      .closeUpOffAfter = 1},
        .howToPlay =
            "Bet while the ring is green or yellow. When it turns red your bets are played by themselves. "
            "Replay stakes the last round's bets again.",
        .tileShot = TileShot::Spinning};
}

RouletteRoom miniTimer() {
    // The same reason and text as `kTopUpWaits`, but shown as another kind of alert.
    constexpr Gate kTopUpLimit{kTopUpWaits.reason, kTopUpWaits.text, AlertKind::ChipLimit};
    // A fresh copy, so the changes below do not touch the room that the larger timer table uses.
    RouletteRoom room = timer();
    room.loadLevelLabel = "ERouletteMiniTimer";
    room.badge = "MINI TIMER";
    room.tileShot = TileShot::CloseUp;
    // Relies on the gate for a waiting rebet being the last in the list of `timer`. A gate added
    // after it there would get this text instead.
    room.table.gates.rightClick.back().text = kSmallClickReplay;
    // Replaces the whole list, so the gate for a waiting rebet, which `timer` has here, is
    // dropped.
    room.table.gates.place = {{Reason::RebetOffered, kSmallClickReplay}};
    room.table.gates.replay = {kClosed, kTopUpLimit, kWheelTurnsSilently};
    room.table.gates.window = {kTopUpLimit};
    room.table.shortReplayKind = AlertKind::ChipLimit;
    return room;
}

RouletteRoom secondTable() {
    RouletteRoom room = playerSpun();
    room.loadLevelLabel = "CRRoulette";
    room.title = "Classic Roulette";
    room.furniture.felt = rgb(0x3A4E75);
    room.furniture.finish = {.bowl = rgb(0x7E2F22), .cone = rgb(0x6A2A1C), .metal = kChrome};
    // Replaces the whole struct: the tip on hovering and the one during Replay, both on in
    // `playerSpun`, fall back to off.
    room.furniture.stakeTip = {.onRaise = true};
    room.furniture.doubleButton = DoubleButton::Plain;
    return room;
}

// The marks count up within a cycle of 69: bets close at 50 and are sent at 52, so closing must
// stay ahead of sending. The last sync, at 49, comes just before the close, and the check at 67
// leaves 2 before the cycle ends.
constexpr TickRules kTimer{.timed = {.schedule = {.cycle = 69,
                                                  .window = 60,
                                                  .yellowAt = 30,
                                                  .closesAt = 50,
                                                  .sendsAt = 52,
                                                  .checksAt = 67,
                                                  .syncsAt = {30, 49}}},
                           .road = {.seconds = 3, .watch = 3, .leaveWhenLost = kDisconnectedAlert}};

// Shorter, but in the same order: the last sync at 34, the close at 35, the send at 36 and the
// check at 47 of 49. The first sync comes 5 before yellow here, while on the larger table both
// fall on 30. No road is given, so its defaults apply.
constexpr TickRules kMiniTimer{.timed = {.schedule = {.cycle = 49,
                                                      .window = 40,
                                                      .yellowAt = 25,
                                                      .closesAt = 35,
                                                      .sendsAt = 36,
                                                      .checksAt = 47,
                                                      .syncsAt = {20, 34}}},
                               .placeTheBetPrompt = AlertKind::ChipLimit,
                               .leavesOnResume = false,
                               .closeUpOnEarlyResult = true};

}  // namespace

const RouletteRoom& ERGameLogic::data() {
    // Each describing function has its own stored room, so the reference stays valid and repeated
    // calls return the same object.
    return described<playerSpun>();
}

ERGameLogicTimer::ERGameLogicTimer(Node& node, RouletteTableView& view) : TickTimedRoulette(node, view, kTimer) {}

const RouletteRoom& ERGameLogicTimer::data() {
    return described<timer>();
}

ERGameLogicMiniTimer::ERGameLogicMiniTimer(Node& node, RouletteTableView& view)
    : TickTimedRoulette(node, view, kMiniTimer) {}

const RouletteRoom& ERGameLogicMiniTimer::data() {
    return described<miniTimer>();
}

const RouletteRoom& CRGameLogic::data() {
    return described<secondTable>();
}

}  // namespace casino::roulette
