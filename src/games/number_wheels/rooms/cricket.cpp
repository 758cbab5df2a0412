/*
 * Runs the two cricket tables: ZCLogic, which the player spins, and ZCTimerLogic, which turns by
 * the clock. Both keep the round in their base wheel and hold a CricketParts, which adds the team
 * button and the multiplier ring. At each spin the base starts the wheel first and the ring then
 * starts blinking; the wheel's near signal later settles the ring on the round's bonus. A press of
 * the team button goes to the table's own TeamSwitch, which checks the state of play before it
 * passes the change to the selector. The timed room is a copy of the player-spun one with some
 * settings replaced.
 */
#include "games/number_wheels/rooms/cricket.h"

#include <fmt/format.h>

#include "platform/scene/engine.h"

namespace casino::number_wheels {
namespace {

using enum Reason;

// refusalWords recognises a refusal over a waiting rebet by comparing against this very text. A
// row of kTexts with other wording would no longer turn into "You Won ...".
constexpr std::string_view kRebetPrompt = "Please Click On Rebet Button!";

// The room holds a span over this table, not a copy, and the same goes for the blink, fit and
// sound lists below. They have to keep static storage, as they do at namespace scope.
constexpr RefusalText kTexts[] = {
    {AutoPlayWaits, Action::Place, "Please Wait! "}, {AutoPlayWaits, Action::GroupBet, "Please Wait! "},
    {RebetWaiting, Action::Clear, kRebetPrompt},     {RebetWaiting, Action::Double, kRebetPrompt},
    {RebetWaiting, Action::GroupBet, kRebetPrompt},  {RebetWaiting, Action::Spin, kRebetPrompt},
};

constexpr Color kPitchFelt = rgb(0x1F5E35);
// One turn takes 0.6 seconds, green and then white, and the room sets it to repeat endlessly.
constexpr BlinkStep kResultBlink[] = {{rgb(0x00FF00), 0.3}, {kWhite, 0.3}};
// A 16:9 screen, about 1.78, shows the wheel 1.08 times as large; a 4:3 one, about 1.33, keeps the
// plain size.
constexpr WheelFit kFits[] = {{1.5, 1.08}};
// These are the distinct values of kUsedMultipliers. A new value on the ring needs an entry here
// too, or a win with it makes no sound at the player-spun table.
constexpr std::array kMultiplierSounds{1, 2, 3, 4, 6};

/// The spots, the shortcuts, which blink, the bottom bar's ground, the wheel and the strip.
TeamDataHolders holdersOf(WheelTableView& view) {
    // The holders point into the view and own nothing, so the view has to outlive whoever keeps
    // them.
    TeamDataHolders holders{.wheelImg = &view.wheel.wheelImg(), .historyHolderParent = &view.strip};
    // Pushed in result order, so playerImgs[n] is the spot of result n, the same index resultText
    // uses for the names.
    for (int result = 0; result < kCricketPlayers; ++result)
        holders.playerImgs.push_back(view.board.spot(result).node().component<Image>());
    // Odd goes in before Even, which fixes the order of BtnBlinkers. The effects are attached
    // here, so calling this changes the scene as well as reading it.
    for (const Parity parity : {Parity::Odd, Parity::Even}) {
        auto& blinker = view.board.shortcut(parity).node().attach<BlinkEffect>(nullptr);
        blinker.m_autoBlink = true;
        holders.BtnBlinkers.push_back(&blinker);
    }
    // The strip is looked up by name under the bar's parent and used at once, so it must already
    // be there with an Image when the table is built.
    holders.BottomImgs.push_back(view.frame.bottomBar.parent()->find("bottomBarStrip")->component<Image>());
    return holders;
}

}  // namespace

// The selector is attached to the top bar and the ring to a new child of the hub; this class keeps
// only references to them. The near listener captures `this`, so the object must stay where it was
// built, as it does as a member of its controller.
CricketParts::CricketParts(Component& owner, WheelTableView& view, TeamDress dress, std::function<void()> teamSwitch,
                           std::function<int()> multiplier)
    : selector(view.frame.topBar.attach<ZCTeamSelector>(owner.engine().device().preferences, holdersOf(view), dress)),
      ring(view.wheel.hub().add("ring").attach<MultiplierRing>(
          std::vector<int>(kUsedMultipliers.begin(), kUsedMultipliers.end()), owner.engine().random())) {
    owner.listen(selector.teamButton.clicked, std::move(teamSwitch));
    // The multiplier is asked for only when the signal comes, so the ring gets the bonus of the
    // round then turning and not a value from construction.
    owner.listen(view.wheel.spin.near,
                 [this, multiplier = std::move(multiplier)] { ring.StopUpdatingBonus(multiplier()); });
    view.results.setMultiplierLabels(ring.bonusStrings());
}

// With bonus 3, the player-spun format " ({}X)" gives the name and " (3X)", the timed format "
// ({})" gives " (3)". A bonus of 0 adds nothing.
std::string CricketParts::resultText(Outcome outcome, std::string_view multiplierFormat) const {
    const auto names = selector.GiveTeamPlayerName();
    // A result outside the team's list, below 0 or past its end, yields an empty name instead of
    // reading beyond it.
    std::string text(outcome.result >= 0 && outcome.result < std::ssize(names) ? names[outcome.result] : "");
    // The format arrives as an argument, so fmt cannot check it at compile time; a malformed one
    // throws when the text is made.
    if (outcome.bonus > 0) text += fmt::format(fmt::runtime(multiplierFormat), outcome.bonus);
    return text;
}

// The base is built before cricket_, which needs `*this` as the owner of its listeners. Both
// lambdas run only on later signals, when round() has something to tell.
ZCLogic::ZCLogic(Node& node, WheelTableView& view)
    : AutoSpinWheel(node, view,
                    {.rebetPrompt = kRebetPrompt,
                     // Leave is locked only while the wheel turns.
                     .locksAtRest = Locks{.history = true, .rules = true},
                     // The chips go with the rebet's offer, and stay through a run.
                     .hidesChipsAtStop = false,
                     .rebetPromptOverWin = true},
                    {.waitSeconds = 1,
                     .shortOfBalance = "Not Enough Balance!",
                     .interference = AutoSpinRules::Interference::AnyTime,
                     .debits = false,
                     .stopCancelsWait = true,
                     .coversBoard = false,
                     .clearEndsRun = true,
                     .locksCountFromSpin = true}),
      cricket_(
          *this, view, TeamDress::BarAndButtons, [this] { TeamSwitch(); }, [this] { return round().outcome.bonus; }) {}

// Built on the first call and shared from then on. ZCTimerLogic::data() copies it, so a setting
// changed here reaches the timed room too unless it is replaced there.
const WheelRoom& ZCLogic::data() {
    static const WheelRoom room{
        .title = "Zivra Cricket",
        .howToPlay =
            "Choose your team with the team button while the table is empty. Press Spin to play, or raise the "
            "Auto Spin count first to play the same bets several times; the house takes each round's bets "
            "from your balance. After a round, Rebet puts your bets back.",
        .art = &kCricketArt,
        .limits = kCricketLimits,
        .format = {.resultKey = "result",
                   .refusedBy = RefusedBy::HandId,
                   .unknownPastBonus = UnknownBonus::Skip,
                   .anyMultiplier = true},
        .wire = BetWire::Packed,
        .refusalTexts = kTexts,
        .spin = {.freeSpinTime = 3, .nearAngle = 3.5},
        .results = {.multiplier = MultiplierLook{.picture = false, .besideWheel = true, .untilNear = true},
                    // The screens name the multiplier, and the win panel the amount.
                    .win = WinDisplay{.totalPrefix = std::nullopt},
                    .blink = {kResultBlink, true},
                    .lightsNewestCell = true,
                    .winSoundMultipliers = kMultiplierSounds},
        .furniture =
            {.felt = kPitchFelt, .menu = kUnhurriedMenu, .fits = kFits, .doubleSounds = true, .rebetSounds = false},
        .road = kWatchedWheelRoad,
    };
    return room;
}

// A refused change is only logged; the player gets no message from here.
void ZCLogic::TeamSwitch() {
    if (table().status.roundRunning()) return logDebug("Wheel Rotating Not Possible To change Team");
    // A waiting rebet blocks the change even though the board may be empty.
    if (!table().board().allBets().empty() || table().status.rebetWaiting)
        return logDebug("Not Possible To change Team");
    cricket_.selector.TeamSwitch();
}

bool ZCLogic::apply(const Verdict& verdict) {
    // Rebet puts out the ring's lit slot, whether or not the balance covers the bets; the timed room's stays lit.
    if (verdict.action == Action::Rebet && verdict.admitted) cricket_.ring.unlight();
    return AutoSpinWheel::apply(verdict);
}

// The parameter hides the member round() and is moved from in the first statement, so anything
// needed from it has to be read before that.
void ZCLogic::StartWheelRotation(WheelResult round) {
    AutoSpinWheel::StartWheelRotation(std::move(round));
    cricket_.ring.StartBlinkingMultipliers();
}

// Only the rebet prompt is replaced; other words, such as "Please Wait! ", pass through unchanged.
std::string ZCLogic::refusalWords(Action action, const Refusal& refusal) const {
    std::string words = AutoSpinWheel::refusalWords(action, refusal);
    // Spin and the buttons beside the board name the last win, as the rebet's offer does; the spots do not.
    return words == kRebetPrompt ? rebetPromptText() : words;
}

// The win is kept as text, and exactly "0" stands for no win: "250" gives "You Won 250", "0" gives
// the plain prompt.
std::string ZCLogic::rebetPromptText() const {
    return round().winText != "0" ? "You Won " + round().winText : std::string(kRebetPrompt);
}

// Only the cycle comes from the session's settings; the marks within it are fixed here. Yellow
// shows at second 25, betting closes at 35, and the bets go out at 36, a second after they can
// last change.
ZCTimerLogic::ZCTimerLogic(Node& node, WheelTableView& view)
    : ClockTimedWheel(node, view,
                      {.cycle = RoomSession::of(node.engine()).settings().m_zivraChanceTimerValue,
                       .window = 40,
                       .yellowAt = 25,
                       .closesAt = 35,
                       .sendsAt = 36,
                       .checksAt = 48},
                      {.confirmsEarly = false,
                       .multiplierBall = false,
                       .pastResultsSkipped = 7,
                       .promptAfterWin = 0.5,
                       .locks = {.history = true, .rules = true},
                       .leavesOnResume = true,
                       .joinsASecondEarly = true,
                       .sendEndsLastResult = true,
                       .windowBringsClear = true}),
      cricket_(
          *this, view, TeamDress::Everything, [this] { TeamSwitch(); }, [this] { return round().outcome.bonus; }) {
    // The newest of the join list is lit, as a result of the visit would be.
    view.strip.resetPrevResultHighlight(true);
}

// What is not replaced below is kept from the player-spun room, among it the packed bet message,
// the art and the endless result blink.
const WheelRoom& ZCTimerLogic::data() {
    static const WheelRoom room = [] {
        WheelRoom timed = ZCLogic::data();
        timed.badge = "TIMER";
        timed.howToPlay =
            "The wheel turns by the clock, every 49 seconds. Betting closes when the countdown turns red, and your "
            "bets go in by themselves. In the next round, Rebet puts them back. The team can be changed while your "
            "bets of the round lie on the table.";
        timed.limits = kCricketTimerLimits;
        // Only this field of the format changes; the result key and the handling of multipliers
        // stay.
        timed.format.refusedBy = RefusedBy::Nothing;
        // With a rebet waiting, the spots say what Clear, Double and the shortcuts say.
        timed.refusalTexts = {};
        // The result comes at second 40, and the wheel is to rest before the round ends at 48.
        timed.spin = {.freeSpinTime = 1, .speedFloor = 2, .nearAngle = 3.5};
        // The ring is the only multiplier that moves.
        timed.results.multiplier = std::nullopt;
        // The fade keeps its default of 0.2 seconds, so the win takes 4.2 seconds in all.
        timed.results.win = WinDisplay{.totalPrefix = std::nullopt, .seconds = 4};
        // Only the player-spun table lets a chip take a message away.
        timed.chipDismissesAlert = false;
        // An empty list does not mean silence: it brings back the common win sound.
        timed.results.winSoundMultipliers = {};
        timed.furniture.menu = {};
        // rebetSounds is already false in the copied room, so neither button sounds here.
        timed.furniture.doubleSounds = false;
        // The clock's locks hold, the connection lost or not.
        timed.road.lostFreesLocks = false;
        return timed;
    }();
    return room;
}

// Either button is enough. The test reads what is on screen and not the bets, so whatever shows or
// hides Clear and Double also decides when the team may change.
void ZCTimerLogic::TeamSwitch() {
    if (table().status.wheelTurns) return logDebug("Wheel Rotating Not Possible To change Team");
    const WheelTableView& shown = view();
    if (!shown.buttons.clearButton.node().isActive() && !shown.buttons.doubleButton.node().isActive())
        return logDebug("Not Possible To change Team");
    cricket_.selector.TeamSwitch();
}

// No call here stops the ring; the near listener in CricketParts does that.
void ZCTimerLogic::StartWheelRotation(WheelResult round) {
    ClockTimedWheel::StartWheelRotation(std::move(round));
    cricket_.ring.StartBlinkingMultipliers();
}

// A waiting rebet goes before whatever the base would say. The result is a view, so a new text
// here must be a literal or otherwise outlive the call.
std::string_view ZCTimerLogic::promptText() const {
    if (table().status.rebetWaiting) return "Please click on Rebet button";
    return ClockTimedWheel::promptText();
}

}  // namespace casino::number_wheels
