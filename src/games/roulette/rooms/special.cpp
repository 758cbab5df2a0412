/*
 * Describes the two special American rooms and the 12-number table, and adds the overlays of the
 * timed ones. takeWin starts from a copy of american, while twelveNumbers is built afresh and
 * shares just the furniture and a few texts and gates. The controllers hand their timing and
 * options to the round classes they derive from. Where they override a step, they run the base
 * step first and then move their own overlay: the close-up picture in one room, the turning
 * diamond in the other.
 */
#include "games/roulette/rooms/special.h"

#include "games/roulette/rooms/gates.h"
#include "games/roulette/wheel/wheel_art.h"
#include "shared/art/chips.h"
#include "shared/art/lobby_tile.h"

namespace casino::roulette {
namespace {

using namespace gate;

// The text names the Rebet button. The take-win room captions that button Prev, so its click list
// uses another text for the same reason.
constexpr Gate kRebetShown{Reason::RebetWaiting, kClickRebet};
constexpr std::string_view kMaxStraight = "Max straight bet is ";

// The common start for these rooms. Each works on its own copy, so a change here reaches all
// three, save where a room overrides it.
constexpr RouletteFurniture kFurniture{.felt = theme::kWineFelt,
                                       .finish = {.bowl = rgb(0x4A5261), .cone = rgb(0x23386B), .metal = kChrome},
                                       .sidePanel = SidePanel::Countdown,
                                       .chips = ChipDisplay::Amount,
                                       .replayCaption = "Rebet",
                                       .closeUpOffAfter = std::nullopt,
                                       .locksZoom = false,
                                       .payoutsFromServer = true};

void paintZeros(Canvas& canvas) {
    paintChip(canvas, {170, 84}, 19, theme::kGreen, "0");
    // Painted second so that it lies on top: the centres are 30 apart and the radii add up to 40,
    // so the chips overlap.
    paintChip(canvas, {152, 108}, 21, theme::kGreen, "00");
}

void paintDiamond(Canvas& canvas) {
    const Rect place = Rect::around({150, 92}, {58, 50});
    canvas.shadow(Path::circle(place.center(), 22), 14, rgb(0xBDEBFF, 0.7));
    // The sprite is made at the size of its place, so it is not stretched.
    canvas.draw(diamondSprite(place.size()), place);
}

// The gate lists are not interchangeable: clicks put the top-up before the close, doubling the
// other way round, and right clicks and replay leave out some of the texts. A change here also
// reaches the take-win room wherever that one does not replace the list.
RouletteRoom american() {
    RouletteRoom room{
        .loadLevelLabel = "SpecialAmRouletteTimer",
        .title = "American Roulette",
        .badge = "TIMER",
        .layout = &DoubleZero(),
        .limits = kAmericanLimits,
        .table = {.gates = {.click = {kWheelTurns, kTopUpWaits, kClosed, kRebetShown},
                            .rightClick = {kWheelTurns, kTopUpWaits, kClosedSilently, kRebetShown},
                            .clear = {kWheelTurns, kTopUpWaits, kClosed},
                            .doubling = {kWheelTurns,
                                         kClosed,
                                         kTopUpWaits,
                                         kSomeBets,
                                         kExposure,
                                         {Reason::PassesTableMaximum, kTableMaximum},
                                         kBalance},
                            .replay = {kClosed, kTopUpWaits, kWheelTurnsSilently},
                            .window = {kTopUpWaits}},
                  .wipes = {.clear = {.win = true}, .doubling = {}, .replay = {.win = true}, .unaffordable = {}},
                  .exposureText = kMaxStraight,
                  .chipSoundOnRepeat = true,
                  .hidesKeptChips = true,
                  .hidesButtonsWhenClosed = true,
                  .keepsTotalWhenUnaffordable = true},
        .results = {.won = "{}", .lost = "{}", .silentWhenNotPlayed = true, .strip = {.length = 5, .deferred = true}},
        .wheel = {.speed = 20, .firstReleaseDelay = 4, .settleRate = 1.2},
        .furniture = kFurniture,
        .howToPlay =
            "Bet while the ring is green or yellow. When it turns red your bets are played by themselves. After "
            "a round, press Rebet to stake the same bets again; then you can change or clear them.",
        .tileMotif = paintZeros};
    // Set after the initialiser so that just these two label texts change and the rest keep their
    // defaults. The spaces and the line break are part of the text.
    room.results.label.black = " {}";
    room.results.label.doubleZero = "<color=#11F02EFF>    {}</color>\n";
    return room;
}

RouletteRoom takeWin() {
    constexpr std::string_view kClickPrev = "Please Click on Prev button";
    RouletteRoom room = american();
    // From here on, whatever is not overridden stays as in the American room, including limits,
    // layout, wheel speed and the gates for clearing and replay.
    room.loadLevelLabel = "KelRouletteTimer";
    room.badge = "TAKE WIN";
    room.tileMotif = paintDiamond;
    room.tileShot = TileShot::CloseUp;
    // Replaces the American list: a gate without a text now comes second, and the last one asks
    // for Prev instead of Rebet.
    room.table.gates.click = {
        kWheelTurns, {Reason::ClicksNotYetAllowed}, kTopUpWaits, kClosed, {Reason::RebetWaiting, kClickPrev}};
    // Once bets are confirmed, both placing and removing are refused, each with its own text.
    room.table.gates.place = {{Reason::Confirmed, "Bet are confirmed, cant change now !"},
                              {Reason::RebetOffered, kClickPrev}};
    room.table.gates.remove = {{Reason::Confirmed, "Bet are confirmed, cant cancel now !"}};
    // A whole new set: the wipes for doubling and replay return to their defaults instead of
    // keeping the American ones.
    room.table.wipes = {.clear = {.win = true, .marker = true}, .unaffordable = {}};
    room.table.chipSoundOnRepeat = false;
    room.table.keepsTotalWhenUnaffordable = false;
    // Assigns all label texts at once, so the American wording for black and for the double zero
    // does not carry over.
    room.results.label = {"<color=#ff0000ff>{}</color>  ", "<color=#B2BEB5>{}</color>  ",
                          "<color=#7CFC00>{}</color>  "};
    room.results.strip.entry = {"<color=#ff0000ff>{}</color> ", "<color=#B2BEB5>{}</color> ",
                                "<color=#7CFC00>{}</color> "};
    room.results.strip.newestFirst = room.results.strip.blanksUnreadable = true;
    room.wheel.launchStopsMiddle = false;
    room.furniture.felt = theme::kVioletFelt;
    // No metal is named, so the finish drops the chrome of kFurniture and takes the default metal.
    // The 12-number table does the same.
    room.furniture.finish = {.bowl = rgb(0x3B3442), .cone = rgb(0x3D2170)};
    room.furniture.stakeTip = {.onHover = true, .onRaise = true, .onFirstChip = true, .whileReplayShown = true};
    room.furniture.lightsOutsideBets = true;
    room.furniture.doubleButton = DoubleButton::Never;
    room.furniture.replayCaption = "Prev";
    room.furniture.slideMenu = SlideMenuMotion{
        .direction = SlideMenuMotion::Direction::Left, .openAt = {80, 127, 173}, .closeSeconds = {0.25, 0.35, 0.4}};
    room.howToPlay =
        "OK confirms your bets; otherwise they are played when the ring turns red. A win waits until you "
        "press Take Win. Prev stakes the last round's bets again.";
    return room;
}

// This table is spun by the player, so its lists have no gate for closed betting, and there is one
// for the spin itself.
RouletteRoom twelveNumbers() {
    RouletteRoom room{.loadLevelLabel = "SpecialRoulette12",
                      .title = "Roulette 12",
                      .layout = &TwelveNumber(),
                      .limits = kTwelveNumberLimits,
                      .table = {.gates = {.click = {kWheelTurns, kTopUpWaits, kRebetShown},
                                          .rightClick = {kWheelTurns, kTopUpWaits, kRebetShown},
                                          .clear = {kWheelTurns, kTopUpWaits},
                                          .doubling = {kWheelTurns, kTopUpWaits, kSomeBets, kExposure, kBalance},
                                          .replay = {kTopUpWaits, kWheelTurnsSilently},
                                          .spin = {kTopUpWaits, kWheelTurnsSilently},
                                          .window = {kTopUpWaits}},
                                .wipes = {.clear = {.win = true, .marker = true, .toStrip = true}},
                                .exposureText = kMaxStraight},
                      .results = {.label = {"{}", "{}", "{}"},
                                  .won = "{}",
                                  .lost = "{}",
                                  .strip = {.length = 6, .newestFirst = true, .deferred = true}},
                      .wheel = {.speed = 30,
                                .firstReleaseDelay = 3,
                                .releaseDelay = 4,
                                .settleTime = 5,
                                .settleRate = 0.6,
                                .middleSpeed = 40},
                      .furniture = kFurniture,
                      .howToPlay =
                          "The three blocks under the numbers overlap: 1 to 6, 4 to 9 and 7 to 12. Spin plays your "
                          "bets. After a round, press Rebet to stake them again; then you can change or clear them."};
    // Both entries share one text; its leading spaces and line break are part of the strip's
    // layout.
    room.results.strip.entry.green = room.results.strip.entry.doubleZero = "         {}\n";
    room.furniture.felt = theme::kBlueFelt;
    room.furniture.finish = {.bowl = rgb(0xE2B06E), .cone = rgb(0xC48F4C)};
    // Takes back the countdown from kFurniture, as there is no clock to show. roomTile reads the
    // same field, so the lobby tile is not marked as timed either.
    room.furniture.sidePanel = SidePanel::None;
    return room;
}

// Shared by both timed rooms, so a change moves both. The marks must keep rising: yellow at 25,
// closed at 40, sent at 44, checked at 58, within a cycle of 59.
constexpr RoundClock kSchedule{
    .cycle = 59, .window = 50, .yellowAt = 25, .closesAt = 40, .sendsAt = 44, .checksAt = 58};
// The American room applies these from the red zone on, the 12-number table during the round.
constexpr Locks kLockWindows{.history = true, .rules = true};

Node& addInset(Node& panel) {
    // Leaves a margin of 10 at the sides and the bottom: a panel of 200 by 180 gets an inset at
    // 10, 118 that is 180 wide and 52 high.
    return panel.add("closeCamManager", {10, panel.rect.h - 62, panel.rect.w - 20, 52});
}

}  // namespace

// The base class is built before the member, which is why room() can already be asked for the
// layout when the close-up is attached.
SpAmGameLogicTimer::SpAmGameLogicTimer(Node& node, RouletteTableView& view)
    : ClockTimedRoulette(node, view,
                         {.schedule = kSchedule,
                          .lockedFromRedZone = kLockWindows,
                          .countdown = "{}",
                          .countdownSize = 36,
                          .showsZeroLeft = true,
                          .emptySendTotal = ""}),
      closeCamManager_(addInset(view.closeUpPanel).attach<CloseCamera>(*room().layout)) {
    view.result.captionWin();
}

const RouletteRoom& SpAmGameLogicTimer::data() {
    return described<american>();
}

void SpAmGameLogicTimer::CheckIfWheelHasStop() {
    ClockTimedRoulette::CheckIfWheelHasStop();
    // The number is set before the picture is switched on, so the last round's pocket does not
    // show. If the round has no pocket, the picture is set to 0.
    closeCamManager_.SetNumberToStop(played().pocket.value_or(0));
    closeCamManager_.EnableDisable(true);
}

void SpAmGameLogicTimer::sendBets() {
    ClockTimedRoulette::sendBets();
    // Takes the picture away as the new bets go out; it has stood since the last stop.
    closeCamManager_.EnableDisable(false);
}

SpAmGameLogicTimer2::SpAmGameLogicTimer2(Node& node, RouletteTableView& view)
    : TakeWinRoulette(node, view, {.schedule = kSchedule, .showsZeroLeft = true, .emptySendTotal = std::nullopt}),
      diamond_(addCentred(view.wheelPanel, "diamond", diamondSprite({38, 32}))) {
    view.result.captionWin();
}

const RouletteRoom& SpAmGameLogicTimer2::data() {
    return described<takeWin>();
}

void SpAmGameLogicTimer2::StartWheelRotation(int pocket) {
    TakeWinRoulette::StartWheelRotation(pocket);
    // The turn outlasts the spin by 5 seconds, so an old routine may still be running. Two at once
    // would both write the diamond's width.
    diamondAnim_.stop();
    diamondAnim_ = startRoutine(DiamondRotation());
}

// Fakes a turn about the upright axis by changing the width alone. Time is counted after the stop:
// full speed during the spin and for 3 seconds more, then half speed for 2, then the end. Steps
// are scaled by frame time, so the speed does not depend on the frame rate.
TimedRoutine SpAmGameLogicTimer2::DiamondRotation() {
    constexpr double kDegreesPerSecond = 240;
    double turned = 0;
    for (double sinceStop = 0; sinceStop < 5;) {
        const double frameTime = co_await nextFrame();
        // Stands still while the wheel turns, so a spin may last any time without using up the 5
        // seconds.
        if (!table().status.wheelTurns) sinceStop += frameTime;
        turned += kDegreesPerSecond * frameTime * (sinceStop < 3 ? 1 : 0.5);
        // Swings between 1 and 0.6 and so does not vanish edge-on; at 60 degrees it is 0.8. One
        // swing takes 180 degrees, or 0.75 seconds at full speed.
        diamond_.scale.x = 0.6 + 0.4 * std::abs(std::cos(radians(turned)));
    }
    // The turn can end at any angle, so the full width is put back.
    diamond_.scale.x = 1;
}

// The round options are fixed here, while gates, limits and texts come from twelveNumbers().
Roulette12GameLogic::Roulette12GameLogic(Node& node, RouletteTableView& view)
    : SpunRoulette(node, view,
                   {.lockedInRound = kLockWindows,
                    .quitsOnMissingResult = false,
                    .anyWinText = true,
                    .topUpReplacesInReplay = false}) {
    view.result.captionWin();
}

const RouletteRoom& Roulette12GameLogic::data() {
    return described<twelveNumbers>();
}

}  // namespace casino::roulette
