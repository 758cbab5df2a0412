/*
 * Describes the three racetrack rooms as edited copies of the European ones, and runs the flat
 * wheel of the long timer room. withRacetrack makes the shared changes, and each room's function
 * adds its own on top. In the timer room a spin slides the flat wheel in over the table's wheel
 * and drops the ball, and the ball's stop calls finishSpin. Two routines then take over: one
 * blinks the result, the other holds the wheel on view, slides it out and asks for the next bets.
 * Both wheels share one place, so the order of covering, showing and hiding matters.
 */
#include "games/roulette/rooms/neighbours.h"

#include <fmt/core.h>

#include "games/roulette/rooms/european.h"
#include "games/roulette/rooms/gates.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "shared/sound/sounds.h"

namespace casino::roulette {
namespace {

// The room comes in by value, so the edits land on a copy and the European description keeps its
// values. Whatever is not set here follows the European room, including later changes to it.
RouletteRoom withRacetrack(RouletteRoom room, std::string_view name) {
    room.loadLevelLabel = name;
    room.title = "Neighbours Roulette";
    room.furniture.felt = theme::kTealFelt;
    room.furniture.finish = {.bowl = rgb(0x8C4226), .cone = rgb(0x14606A)};
    room.furniture.racetrack = Racetrack::Plain;
    room.furniture.stakeTip.onRaise = false;
    room.tileShot = TileShot::Whole;
    return room;
}

RouletteRoom playerSpun() {
    RouletteRoom room = withRacetrack(ERGameLogic::data(), "RouletteNeighbours");
    room.table.limitKind = AlertKind::ChipLimit;
    room.table.chipSoundOnRepeat = true;
    room.table.hidesKeptChips = true;
    room.furniture.selectedChipScale = 1.32;
    room.furniture.selectedTenScale = 1.3;
    room.furniture.doubleButton = DoubleButton::PulsesUntilUsed;
    room.furniture.replayBlinks = true;
    room.furniture.slideMenu = SlideMenuMotion{.openSeconds = {0.55, 0.75, 1}, .closeSeconds = {0.3, 0.45, 0.55}};
    return room;
}

RouletteRoom timed(std::string_view name) {
    RouletteRoom room = withRacetrack(ERGameLogicTimer::data(), name);
    room.furniture.selectedChipScale = room.furniture.selectedTenScale = 1.3;
    room.furniture.doubleButton = DoubleButton::Plain;
    return room;
}

// Built on timed(), so it starts from the European timer room and not from playerSpun(); settings
// shared with the player-spun table have to be repeated.
RouletteRoom miniTimer() {
    RouletteRoom room = timed("RouletteNeighboursMiniTimer");
    room.badge = "MINI TIMER";
    room.tileShot = TileShot::CloseUp;
    // Rewords the last right-click gate and keeps its reason. The inherited list must not be
    // empty, and a gate appended to it in the European room would become the one reworded.
    room.table.gates.rightClick.back().text = gate::kSmallClickReplay;
    // Replaces the whole list; inherited place gates are dropped.
    room.table.gates.place = {{Reason::RebetOffered, gate::kSmallClickReplay}};
    room.table.limitKind = AlertKind::Prompt;
    room.table.chipSoundOnRepeat = false;
    room.table.hidesButtonsWhenClosed = false;
    room.furniture.slideMenu.reset();
    return room;
}

RouletteRoom timer() {
    RouletteRoom room = timed("RouletteNeighboursTimer");
    // Assigns the whole set, so a wipe not named here, such as the one for clearing, returns to
    // its default and not to the European value.
    room.table.wipes = {.doubling = {.marker = true}, .replay = {.win = true, .marker = true}, .unaffordable = {}};
    room.table.replayOncePerPrompt = true;
    room.table.keepsTotalWhenUnaffordable = true;
    room.results.won = "<color=#11F02EFF>{}</color>";
    room.results.lost = "{}";
    room.results.strip.length = 10;
    room.furniture.racetrack = Racetrack::WithAmounts;
    room.furniture.spotInput = SpotInput::PressAndRepeat;
    room.howToPlay =
        "Keep the mouse button down to go on adding chips. Bet while the ring is green or yellow; when it turns red "
        "your bets are played by themselves. Once the table asks, Replay stakes them again.";
    return room;
}

// The marks rise through the cycle of 49: yellow at 20, closed at 30, bets sent at 31, result
// checked at 47. Sending has to stay behind closing, or bets could still change after they went
// out.
constexpr TickRules kMiniTimer{.timed = {.schedule = {.cycle = 49,
                                                      .window = 35,
                                                      .yellowAt = 20,
                                                      .closesAt = 30,
                                                      .sendsAt = 31,
                                                      .checksAt = 47,
                                                      .syncsAt = {20, 34}},
                                         .lockedFromRedZone = {.rules = true}},
                               .otherLabel = "ERouletteMiniTimer",
                               .unaffordableAlert = AlertKind::Prompt};

// Same order of marks as the mini timer, with sending again one count after closing (40, then 41).
// The two nullopt values leave this room without those alerts.
constexpr TickRules kTimer{.timed = {.schedule = {.cycle = 59,
                                                  .window = 50,
                                                  .yellowAt = 20,
                                                  .closesAt = 40,
                                                  .sendsAt = 41,
                                                  .checksAt = 58,
                                                  .syncsAt = {30, 49}},
                                     .showsZeroLeft = true},
                           .otherLabel = "ERouletteTimer",
                           .placeTheBetPrompt = std::nullopt,
                           .unaffordableAlert = std::nullopt,
                           .road = {.seconds = 3, .leaveWhenLost = kDisconnectedAlert},
                           .leavesOnResume = false};

// Used for both slides. WaitForResultShow waits 0.75 after starting the outward one, so a longer
// slide needs a longer wait there.
constexpr double kSlideSeconds = 0.5;
// The resting colour; blinking raises its alpha from 0.0705 to 0.5529 and back.
constexpr Color kResultGlow{0.2826, 0.8679, 0.1268, 0.0705};

}  // namespace

NERGameLogic::NERGameLogic(Node& node, RouletteTableView& view)
    : SpunRoulette(node, view, {.lockedInRound = {}, .lockedInSpin = kLockAll, .stopButton = true}) {}

const RouletteRoom& NERGameLogic::data() {
    return described<playerSpun>();
}

NERGameLogicMiniTimer::NERGameLogicMiniTimer(Node& node, RouletteTableView& view)
    : TickTimedRoulette(node, view, kMiniTimer) {}

const RouletteRoom& NERGameLogicMiniTimer::data() {
    return described<miniTimer>();
}

// Each member is built from the one before: the node, the flat wheel on it, then the ball's mover.
// Members are initialised in the order the class declares them, so that order must stay.
NERGameLogicTimer::NERGameLogicTimer(Node& node, RouletteTableView& view)
    : TickTimedRoulette(node, view, kTimer),
      wheelObj_(view.wheelPanel.add("NewWheelPanel")),
      flatWheel_(wheelObj_.attach<FlatWheel>(*room().layout)),
      newWheelBallManager_(wheelObj_.attach<RotateCoroutine>(flatWheel_)) {
    // Goes with the stopped listener below: here the flat wheel's ball ends the spin, not the
    // covered wheel.
    ignoreWheel();
    wheelObj_.hide();
    view.result.captionWin();
    StopBlinkCoroutine();
    listen(flatWheel_.rolling, [this] { wheelSound().play(soundClip(Sound::BallRoll), true); });
    listen(newWheelBallManager_.stopped, [this] { finishSpin(); });
}

const RouletteRoom& NERGameLogicTimer::data() {
    return described<timer>();
}

TableAudit NERGameLogicTimer::audit() const {
    TableAudit audit = TickTimedRoulette::audit();
    // Replaces the resting number only if the base reported one and the flat wheel shows a result,
    // so the audit gives the number the player sees.
    if (audit.restingOn && flatWheel_.showsResult()) audit.restingOn = std::to_string(flatWheel_.numberUnderBall());
    return audit;
}

void NERGameLogicTimer::sendBets() {
    TickTimedRoulette::sendBets();
    const std::vector<BetRecord>& bets = table().bets().allBets();
    // A round without bets leaves no log entry.
    if (bets.empty()) return;
    std::string summary;
    for (const auto& [spot, amount] : bets) {
        // Type 2 at position 17 gives 2'17' followed by the amount, a closing quote-free comma and
        // then the next bet; the last entry keeps its comma.
        summary += fmt::format("{}'{}'{},", static_cast<int>(spot.type), spot.pos, formatPlain(amount));
    }
    logError(fmt::format("totalbets ... {}", bets.size()));
    logError(fmt::format("Checking ... {},{}", bets.size(), summary));
}

void NERGameLogicTimer::StartWheelRotation(int pocket) {
    TickTimedRoulette::StartWheelRotation(pocket);
    wheelSound().stop();
    // A routine left from the last round would otherwise uncover the table's wheel and slide the
    // flat one away in the middle of this spin.
    showing_.stop();
    newWheelBallManager_.Reset();
    // Moved off screen before it is shown, so it does not flash up at its old place.
    wheelObj_.setCenter(endPos());
    wheelObj_.show();
    // The wheel underneath spins on, but is not drawn while it is covered.
    slide_ = tweenCenter(
        wheelObj_, view().wheelPanel.bounds().center(),
        {.seconds = kSlideSeconds, .ease = Ease::OutSine, .onComplete = [this] { view().wheel.node().tint.a = 0; }});
    // The target must be set before the drop, or the ball would run with the last round's number.
    newWheelBallManager_.numberToStop = pocket;
    newWheelBallManager_.DropTheBall();
}

void NERGameLogicTimer::CheckIfWheelHasStop() {
    TickTimedRoulette::CheckIfWheelHasStop();
    // The angle comes from the flat wheel, since that is the one on view.
    view().closeCam.SetCamPosition(flatWheel_.ballCircle().rotation);
    showing_ = startRoutine(WaitForResultShow());
    blinking_.stop();
    blinking_ = startRoutine(ResultLabelBlink());
}

// Counted from the stop: the result stays for 5 seconds, the slide out ends at 5.5 and the prompt
// comes at 5.75.
TimedRoutine NERGameLogicTimer::WaitForResultShow() {
    co_await waitSeconds(5);
    // Drawn again before the flat wheel moves, which would otherwise uncover an empty place.
    view().wheel.node().tint.a = 1;
    StopBlinkCoroutine();
    // Runs when the slide has ended, so the ball is not seen jumping back.
    const auto putAway = [this] {
        newWheelBallManager_.Reset();
        wheelObj_.hide();
    };
    slide_ = tweenCenter(wheelObj_, endPos(), {.seconds = kSlideSeconds, .ease = Ease::InBack, .onComplete = putAway});
    co_await waitSeconds(0.75);
    InvokeLabel();
}

void NERGameLogicTimer::InvokeLabel() {
    // Armed before the prompt goes up; if askForBets returns false, the player gets the balance
    // message instead.
    table().status.rebetArmed = true;
    if (!askForBets(AlertKind::Prompt)) showAlertBox("Insufficient Balance to Play");
}

// Swaps the glow every 0.2 seconds, starting with the resting colour, until the result marker goes
// or the wheel turns again.
TimedRoutine NERGameLogicTimer::ResultLabelBlink() {
    for (bool bright = false; table().results.marker() && !table().status.wheelTurns; bright = !bright) {
        view().result.glow.color = bright ? kResultGlow.withAlpha(0.5529) : kResultGlow;
        co_await waitSeconds(0.2);
    }
    StopBlinkCoroutine();
}

// Also restores the resting colour, since a blink can be stopped in its bright half.
void NERGameLogicTimer::StopBlinkCoroutine() {
    blinking_.stop();
    view().result.glow.color = kResultGlow;
}

/// Just beyond the left edge of the screen.
Vec2 NERGameLogicTimer::endPos() const {
    const Node& panel = view().wheelPanel;
    // Worked out in stage coordinates and converted for the panel. With the visible area starting
    // at 0 and a panel 400 wide, the centre lands at -200, so a wheel of the panel's width ends
    // exactly at the screen's edge.
    return panel.fromStage({engine().visibleArea().x - panel.rect.w / 2, panel.center().y});
}

}  // namespace casino::roulette
