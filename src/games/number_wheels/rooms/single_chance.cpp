/*
 * Sets up three tables on the digit wheel: one spun by the player, one run by the clock, and one
 * by the clock where a win waits to be taken. Each controller gives its rules to its base wheel,
 * which runs the round. The first two share most of their room, as the timed one copies and
 * adjusts it; the take-win table describes its own from scratch.
 */
#include "games/number_wheels/rooms/single_chance.h"

namespace casino::number_wheels {
namespace {

using enum Reason;

// Used both as a refusal text and as the timed table's prompt, so the two always read the same
// there.
constexpr std::string_view kRepeatPrompt = "Please click on Repeat button";

/// The timed room has all but the first.
constexpr RefusalText kTexts[] = {
    {ShortOfRebet, {}, "Please Place the Bet!"},
    {RebetWaiting, Action::Place, "Please click on Rebet button"},
    {RebetWaiting, {}, kRepeatPrompt},
    {ShortOfBalance, Action::GroupBet, "Insufficient balance to Bet on multiple Numbers at a Time!"},
};
constexpr RefusalText kTakeWinTexts[] = {{RebetWaiting, Action::Place, kPrevPrompt}};

// Listed from the widest aspect down, an order to keep when adding a step. A screen of 1.65 takes
// 1.09, one of 1.55 takes 1.055.
constexpr WheelFit kFits[] = {{1.7, 1.12}, {1.6, 1.09}, {1.5, 1.055}};
// The .0 keeps the division in floating point; 580 / 515 in integers would be 1. The scales come
// to about 1.126, 1.117 and 1.078.
constexpr WheelFit kTakeWinFits[] = {{1.7, 580.0 / 515}, {1.6, 575.0 / 515}, {1.5, 555.0 / 515}};

constexpr Color kYellow = rgb(0xFFFF00);
constexpr Color kGreen = rgb(0x00FF00);
constexpr BlinkStep kHighlight[] = {{kYellow, 0.5}, {kGreen, 0.5}};
// Lasts 2.5 seconds and runs once, since the room does not mark it endless.
constexpr BlinkStep kTakeWinBlink[] = {{kYellow, 0.5}, {kGreen, 0.5}, {kYellow, 1.5}};

}  // namespace

// The prompt here is a text of its own, apart from kRepeatPrompt in the refusals, so new wording
// has to be put in both.
SingleChanceLogic::SingleChanceLogic(Node& node, WheelTableView& view)
    : AutoSpinWheel(node, view,
                    {.rebetPrompt = "Please Click on Repeat Button",
                     .menuLock = PlayerStartedRules::MenuLock::FromSpinUntilStop,
                     .hidesChipsAtStop = false,
                     .greysChipsUntilRebet = true},
                    {.waitSeconds = 0.8,
                     .shortOfBalance = "Not Enough Balance To Repeat!",
                     .interference = AutoSpinRules::Interference::AnyTime}) {}

// No blink is set, so a result's spot does not blink by the room's settings; ShowHighlightOnResult
// is what lights one.
const WheelRoom& SingleChanceLogic::data() {
    static const WheelRoom room{
        .title = "Single Chance",
        .howToPlay =
            "Press Spin to play, or raise the Auto Spin count first to play the same bets several times. After a "
            "round, "
            "Repeat puts your bets back; you can then change or clear them.",
        .art = &kDigitArt,
        .limits = kDigitLimits,
        .format = {"innerwheelresult", RefusedBy::HandId},
        .refusalTexts = kTexts,
        .alerts = {.seconds = 10, .yieldsToWin = false},
        .spin = {.freeSpinTime = 3},
        .settlesWhenNear = true,
        .results = {.multiplier = MultiplierLook{.cycleSeconds = 0.08, .picture = false, .staysAtStop = false},
                    .win = WinDisplay{},
                    .hubResultSeconds = 3.4},
        .furniture = {.felt = theme::kBlueFelt,
                      .spotInput = SpotInput::PressAndRepeat,
                      .buttons = ButtonStyle::LightUp,
                      .rebetCaption = "Repeat",
                      .menu = kUnhurriedMenu,
                      .fits = kFits,
                      .welcomesPlayer = true},
        .road = {.seconds = kWheelRoadSeconds,
                 .leaveWhenLost = kDisconnectedAlert,
                 .lostFreesLocks = true,
                 .reloginSeconds = kWheelRoadSeconds},
    };
    return room;
}

// Each label shows ten times its payout, so a payout of 9 is written as the amount 90.
void SingleChanceLogic::UpdatePayoutWithLabels(std::span<const double> payouts) {
    const auto& labels = view().chrome.rules.payoutLabels;
    // Stops at the shorter of the two lists: labels without a payout keep their text, and surplus
    // payouts are ignored.
    for (std::size_t i = 0; i < std::min(labels.size(), payouts.size()); ++i)
        labels[i]->setText(formatMoney(10 * payouts[i]));
}

// The digit serves directly as the spot's index, so it must be a result the board has. The yellow
// and green highlight is endless and does not end by itself.
void SingleChanceLogic::ShowHighlightOnResult(int digit) {
    view().board.spot(digit).blinkResult({kHighlight, true});
}

SingleChanceTimerLogic::SingleChanceTimerLogic(Node& node, WheelTableView& view)
    : ZoneTimedWheel(node, view,
                     {.rebetPrompt = kRepeatPrompt,
                      .waitNotice = "Please wait!!",
                      .waitNoticeGoesWithAlert = true,
                      .timeFrom = "SingleChanceTimer",
                      .leavesAtSecondOne = true,
                      .blocksUntilFirstHand = true,
                      .greysChipsWhenClosed = true,
                      .offersRebetAfterWin = true,
                      .spotKeysWhileTurning = false}) {}

// settlesWhenNear, the felt, the fits and the road are among what stays as in the player-spun
// room.
const WheelRoom& SingleChanceTimerLogic::data() {
    static const WheelRoom room = [] {
        WheelRoom timed = SingleChanceLogic::data();
        timed.badge = "TIMER";
        timed.howToPlay =
            "The wheel turns by the clock. Betting closes when the countdown turns red, and your bets go in by "
            "themselves. In the next round, Repeat puts them back; you can then change or clear them.";
        timed.format = {"wheelresult", RefusedBy::Comment, GarbledOutcome::WarnAndPlayOn};
        // Drops the first row by its position, so the ShortOfRebet row has to stay at the head of
        // kTexts. The span still points into that same table.
        timed.refusalTexts = timed.refusalTexts.subspan(1);
        // Replaces the rules whole, so the 10 seconds and the yieldsToWin setting of the
        // player-spun room go back to their defaults.
        timed.alerts = {.winner = AlertRules::Winner::Last};
        timed.spin.freeSpinTime = kTimedFreeSpin;
        // Relies on the copied room having a multiplier look; its other choices, no picture and no
        // stay at the stop, are kept.
        timed.results.multiplier->cycleSeconds = 0.2;
        // Without a fade the win takes just its 1.5 seconds.
        timed.results.win = WinDisplay{.seconds = 1.5, .fadeSeconds = 0};
        timed.results.chipClearsWin = true;
        timed.furniture.menu = {};
        return timed;
    }();
    return room;
}

// The cycle comes from the session's settings. Betting closes at second 35, ten after yellow, and
// the bets go out at 36 unless the player has sent them with OK.
SingleChanceTimerLogic2::SingleChanceTimerLogic2(Node& node, WheelTableView& view)
    : TakeWinWheel(node, view,
                   {.cycle = RoomSession::of(node.engine()).settings().m_zivraChanceTimerValue,
                    .window = 40,
                    .yellowAt = 25,
                    .closesAt = 35,
                    .sendsAt = 36}) {}

// Nothing is copied from the other rooms, so a change to them does not reach this one. The win
// display is left unset, so no win screens are shown, while the multiplier keeps its default look.
const WheelRoom& SingleChanceTimerLogic2::data() {
    static const WheelRoom room{
        .title = "Target",
        .badge = "TAKE WIN",
        .howToPlay =
            "The wheel turns by the clock. Your bets go in when betting closes, or at once with OK. A win waits until "
            "you "
            "press Take Win, even if you leave. Prev puts your last bets back.",
        .art = &kDigitArt,
        .limits = kTargetLimits,
        .format = {"wheelresult", RefusedBy::Comment, GarbledOutcome::WarnAndPlayOn, UnknownBonus::Skip},
        .refusalTexts = kTakeWinTexts,
        .spin = {.freeSpinTime = kTimedFreeSpin},
        .results = {.blink = {kTakeWinBlink}},
        .furniture = {.felt = theme::kVioletFelt,
                      .rebetCaption = "Prev",
                      .menu = {.direction = SlideMenuMotion::Direction::Left,
                               .openAt = {85, 132, 177},
                               .closeSeconds = {0.25, 0.35, 0.4}},
                      .fits = kTakeWinFits,
                      .stakeTooltip = true,
                      .doubleSounds = false,
                      .rebetSounds = false},
        .road = {.seconds = kWheelRoadSeconds,
                 .watch = 2,
                 .leaveWhenLost = kDisconnectedAlert,
                 .reloginSeconds = kWheelRoadSeconds},
    };
    return room;
}

}  // namespace casino::number_wheels
