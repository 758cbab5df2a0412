// What one bet board differs in from another, as a value: the generic board's column and the sic bo board's, with
// the timed board's on top. The four board rooms run on one board; a room picks its column and may change a row
// (the dice twister's menu slides down, its timed room leaves after a lasting alert). Nothing here decides; the board
// reads these rows.
#pragma once

#include <string_view>

#include "shared/table/game_room.h"
#include "shared/table/round_history.h"
#include "shared/table/slide_menu.h"
#include "shared/table/table_alerts.h"

namespace casino::dice {

/// The order of the checks of a chip (`chipRules`).
enum class CheckOrder {
    /// The spot minimum only while the table and the spot are below their maxima, and skipped for a chip of 1 on a
    /// staked spot of a staked table.
    MinimumWhileBelowMaxima,
    /// The spot minimum first, always.
    MinimumFirst,
};

/// The chips a spot's pile is made of (`FindChips`).
enum class PileChips {
    FixedTable,   ///< {1, 2, 5, 10, 50, 100, 500, 1000, 3000}, pictures from the board's chip art
    ChipButtons,  ///< the values of the board's chip buttons, pictures by value
};

/// What `SendBetDetails` does to the menu besides sending.
enum class SendLocks {
    MenuAndTabs,     ///< slides the menu in, greys the menu icon, locks the menu button and its three tabs
    MenuButtonOnly,  ///< only greys and locks the menu button; Play slides the menu in itself before sending
};

/// The round clock of a timed room, as its screen shows it.
enum class ClockDisplay {
    Label,  ///< the remaining seconds, coloured by zone; empty once betting time is over
    Ring,   ///< a draining ring and the seconds; "00" once betting time is over
};

/// The rows of the timed board (the clock's), by column.
struct TimedBoardRules {
    int closesAt = 40;  ///< the second at which betting closes and the bets go out, whatever `gametime`
    int redZoneOffset = 5;
    int yellowZoneOffset = 5;
    bool clearsWinAtClose = true;  ///< `SetWinningAmount(-1)` as betting closes
    ClockDisplay display = ClockDisplay::Label;
    /// The first reading has no betting time left: "Please ReOpen the Table!", lasting, and the menu locked.
    bool closesOnLateJoin = true;
};

/// The board's messages, by room: its alerts (`TableAlerts`: the first that comes holds the turn, and a passing one
/// hides after `alerts.seconds`), and the win and loser screens, which hold the turn while they stand.
struct MessageRules {
    AlertRules alerts{.seconds = 1.5};
    double screenSeconds = 1.5;   ///< the win and the loser screen
    double releaseSeconds = 0.1;  ///< from a screen's end to the next message
    /// A leaving alert ends in the lobby after this many seconds, once however often it is shown.
    double leaveSeconds = 3;
    /// A lasting alert is a leaving one too; otherwise it stays until hidden.
    bool lastingAlertsLeave = false;
    bool loserScreen = true;
    /// The loser screen's end restores the buttons (the timed dice twister). It never touches the round's flag.
    bool loserScreenRestores = false;
    /// `showAlertBox(text, kind)` shows anything at all (the timed dice twister); elsewhere it is an empty hook.
    bool typedAlerts = false;
};

/// A board's network road, watched in every frame: the alert shows whatever else does, and 2 s later the login screen.
/// Where the road goes to the login screen at once, the alert is a lasting one; where the room stays, each showing of
/// it hides after the road's seconds.
inline constexpr NetworkRoad boardRoad(double seconds, NetworkRoad::End end = NetworkRoad::End::Login) {
    return {.seconds = seconds, .watch = seconds, .watchEachFrame = true, .end = end};
}

/// What the board waits for once its stakes have gone out, and how long: the longest a sound server takes, plus a
/// margin. A player-spun room's server answers at once; a timed room's gives it as the betting time (`gametime` of the
/// join state) ends, so a timed board waits from its send second to then, plus the margin.
struct ReplyRules {
    std::string_view result = "MR";  ///< the reply that ends the wait
    double marginSeconds = kReplyMargin;
};

/// The history window and the past results, by room.
struct HistoryRules {
    /// A round with hand id "0" (no stake) writes its row; or else only its past results, if any.
    bool rowForUnstakedHand = true;
    /// The settlement of a hand id "0" does not ask for history at all (sic bo).
    bool skipsUnstakedHand = false;
    /// How the history window keeps its rows apart.
    RoundHistory::Spacing spacing = RoundHistory::Spacing::Packed;
    /// Four columns of the last results (die 1, die 2, die 3, total), 8 deep, oldest on top.
    bool pastColumns = true;
};

struct BoardRules {
    // Limits and scene values.
    double minBetLimit = 1;  ///< until "BETDETAILS"
    double maxBetLimit = 1000;
    int timerValue = -1;  ///< keypad Enter plays only when this is not -1
    bool placeBetPartially = false;
    bool removeBetPartially = false;
    bool multipleChips = true;  ///< a pile of chips on a spot, or one chip with the spot's total

    // Texts that differ between the columns (the rest are the same on every board: bet_region_game_logic.h).
    std::string_view rebetPending = "Please click on Replay button";
    std::string_view noChip = "Please place the bets";
    std::string_view doubleOverTable = "Spot play will exceed max limit.";

    // Rules.
    CheckOrder checks = CheckOrder::MinimumWhileBelowMaxima;
    PileChips pile = PileChips::FixedTable;
    double pileStep = 0.01;  ///< each chip of a pile this much above the last (3.2 stage units on sic bo)
    /// With `multipleChips` off, a spot's second change turns piles on for the whole board (sic bo).
    bool singleChipTurnsPilesOn = false;
    bool stakeTooltip = true;          ///< a spot's stake above 1 follows the pointer over it
    bool startLayout = true;           ///< the menu button is placed at start (the scene's business)
    bool playAtStart = true;           ///< Play shows before the first chip
    bool blinks = true;                ///< Rebet, Double and Replay blink; Refresh always does
    bool resetResultAfterBet = false;  ///< every added stake clears the last result's display
    bool leaveInButtons = true;        ///< `EnableButtons`/`DisableButtons` switch the leave button too
    SendLocks sendLocks = SendLocks::MenuAndTabs;
    bool shortRebetDisablesPlay = true;  ///< a Rebet refused for balance also disables Play
    /// A timed round whose dice rest before its "MR": history and "Network Is Unstable To Fetch Results" (type 10).
    bool unstableWithoutResult = true;
    bool unlocksMenuAtStop = true;  ///< the menu and its tabs are usable again as the dice rest
    bool tryAgainAlways = true;     ///< the try-again sound also after a round without stakes
    bool showsScore = false;        ///< the dice's sum in the score label at the result
    /// The settlement turns the camera's zoom input on again, and `ResetZoomPositions` turns it off before it resets
    /// the zoom; without, both leave the input as it is.
    bool zoomInputSwitch = true;
    SlideMenuMotion menu{.direction = SlideMenuMotion::Direction::Left};

    ReplyRules replies;
    MessageRules messages;
    NetworkRoad road = boardRoad(2);
    HistoryRules history;
    TimedBoardRules timed;
};

/// The generic board's slide menu in the "DiceTwister" scene, and the sic bo board's everywhere.
inline constexpr SlideMenuMotion kVerticalBoardMenu{
    .direction = SlideMenuMotion::Direction::Down, .openSeconds = {0.55, 0.75, 1.0}, .closeSeconds = {0.3, 0.45, 0.55}};

/// The generic column: the dice twister rooms start from it.
inline constexpr BoardRules kGenericBoard{};

/// The sic bo column.
inline constexpr BoardRules kSicboBoard{
    .minBetLimit = 2,
    .rebetPending = "Please click on Rebet button",
    .noChip = "Please select a chip before placing bets!",
    .doubleOverTable = "Spot play will exceed max limit on next double.",
    .checks = CheckOrder::MinimumFirst,
    .pile = PileChips::ChipButtons,
    .pileStep = 3.2,
    .singleChipTurnsPilesOn = true,
    .stakeTooltip = false,
    .startLayout = false,
    .playAtStart = false,
    .blinks = false,
    .resetResultAfterBet = true,
    .sendLocks = SendLocks::MenuButtonOnly,
    .shortRebetDisablesPlay = false,
    .unstableWithoutResult = false,
    .unlocksMenuAtStop = false,
    .tryAgainAlways = false,
    .showsScore = true,
    .zoomInputSwitch = false,
    .menu = kVerticalBoardMenu,
    .messages = {.loserScreen = false},
    .road = boardRoad(0),
    .history = {.rowForUnstakedHand = false,
                .skipsUnstakedHand = true,
                .spacing = RoundHistory::Spacing::BlankBetween,
                .pastColumns = false},
    .timed = {.closesAt = 50,
              .redZoneOffset = 10,
              .yellowZoneOffset = 25,
              .clearsWinAtClose = false,
              .display = ClockDisplay::Ring,
              .closesOnLateJoin = false},
};

}  // namespace casino::dice
