// The screen of every bet-board dice room, built from the room's `BoardLook`: its cloth and spot table, the chip
// rack, the three dice, the buttons and labels by the game's element names, the slide menu with the history and rules
// windows, the past-result columns, the alert box, the win and loser screens and the app-download icon. It implements
// `BoardScreen`: it shows what the board tells it and reports the player's hand and the dice, and decides nothing.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "games/dice/board/board_rules.h"
#include "games/dice/board/board_screen.h"
#include "games/dice/view/bet_spot_view.h"
#include "games/dice/view/panels.h"
#include "games/dice/view/ui_view.h"
#include "shared/art/atlas.h"
#include "shared/dice/dice_roll.h"
#include "shared/table/chip_rack.h"
#include "shared/table/room_frame.h"
#include "shared/table/table_chrome.h"

namespace casino::dice {

/// The element names of the board rooms (the members of their element enumerations).
namespace element {
inline constexpr std::string_view kRefresh = "Btn_Refresh";
inline constexpr std::string_view kPlay = "Btn_PlayGame";
inline constexpr std::string_view kRebet = "Btn_Rebet";
inline constexpr std::string_view kClear = "Btn_ClearBet";
inline constexpr std::string_view kDouble = "Btn_DoubleBet";
inline constexpr std::string_view kUndo = "Btn_Undo";
inline constexpr std::string_view kRedo = "Btn_Redo";
inline constexpr std::string_view kPlayerName = "Lbl_PlayerName";
inline constexpr std::string_view kBalance = "Lbl_Balance";
inline constexpr std::string_view kHandId = "Lbl_HandId";
inline constexpr std::string_view kBetAmt = "Lbl_BetAmt";
inline constexpr std::string_view kWinAmt = "Lbl_WinAmt";
inline constexpr std::string_view kAlertMsg = "Lbl_AlertMsg";
inline constexpr std::string_view kWinMsg = "Lbl_WinMsg";
inline constexpr std::string_view kMinBet = "Lbl_MinBet";
inline constexpr std::string_view kMaxBet = "Lbl_MaxBet";
inline constexpr std::string_view kScore = "Lbl_Score";
inline constexpr std::string_view kAlertBox = "AlertBox";
inline constexpr std::string_view kWinScreen = "WinScreen";
inline constexpr std::string_view kLooseScreen = "looseScreen";
}  // namespace element

/// What differs between the screens of the board rooms. The rows of the board's `BoardRules` that the screen shows
/// (piles, menu, tooltip) are read from there, so that the two cannot disagree.
struct BoardLook {
    Color felt;
    /// Everything printed on the cloth under the spots: a title, lines, a dice tray. Over the table area.
    std::function<void(Canvas&, const BoardFit&)> cloth;
    SpotTable spots;
    /// The rack, ascending; it must hold a 10.
    std::vector<double> chips{1, 5, 10, 50, 100, 500};
    /// The three dice, on the table.
    std::array<Rect, 3> dice;
    DieLook die;
    /// What the dice show before the first roll; 0 is the die that waits for its roll. A table with past-result columns
    /// opens on the last roll it lists instead.
    std::array<int, 3> restingFaces{};
    /// The five headings of the history window.
    std::vector<std::string> historyHeadings{"No.", "Hand", "Dice", "Play", "Win"};
    /// Where the past-result columns stand (die 1, die 2, die 3, total), where the rules have them.
    Rect pastResults;
    /// The rules window; its payout rows are the labels the payout reply fills, in the game's order.
    Rules rules;
    Rect alert{200, 70, 400, 74};
    Vec2 winScreen{400, 300};
    /// Where the labels of the table's limits, the score and the app-download icon stand; an empty rectangle leaves
    /// one out.
    Rect winPanel{600, 470, 170, 74};
    Rect minMax;
    Rect score;
    Rect appIcon;
    std::string appTooltip = "Get the app: play on your phone";
    std::string playCaption = "Play";
    std::string rebetCaption = "Rebet";
    bool undoRedo = false;
    /// A timed room has no Play button: the board's switching of it does nothing.
    bool playButton = true;
};

/// `look` as it stands on a board widened by `fit`.
BoardLook fittedLook(const BoardLook& look, const BoardFit& fit);

/// The look that a view is built from, before anything of it: the room's, fitted to the screen.
struct FittedLook {
    BoardFit fit;
    BoardLook look;
};

/// The board's rows of how a spot shows its stake, with the rack's values where the piles are made of those.
PileRules pileRulesOf(const BoardRules& rules, const std::vector<double>& chips);

class BoardView : private FittedLook, public Component, public BoardScreen {
public:
    BoardView(Node& root, const BoardLook& look, const BoardRules& rules);

    /// Built for the screen's shape at the time: the board widens on a wide screen, up to `BoardFit::kMostStretch`.
    /// How the board was widened for the screen; what a room adds to the table is placed by it too.
    const BoardFit& boardFit() const { return fit; }

    const RoomFrame frame;
    UiView& ui;
    /// On the root, the controller's node: "Refresh_Green", "Refresh_Red", "rebet1", "rebet2", "double",
    /// "double_mo", "Roll1", "Roll2".
    SpriteAtlas& atlas;
    ChipRack& chipRack;
    const TableChrome chrome;
    GameHistory history;
    GameRules rules;
    std::array<DiceRollScript*, 3> dice;

    /// None for a spot the table does not have.
    BetSpotView* spotView(const BetSpot& spot) const;
    const std::vector<BetSpotView*>& spots() const { return spots_; }
    const std::optional<PastResultsStrip>& pastResults() const { return past_; }

    // BoardScreen.
    void bind(BoardInput& input) override;
    std::vector<double> chipValues() const override { return chips_; }
    void setPlayerName(std::string_view name) override;
    void SetBalanceText(std::string_view text) override;
    void SetTotalBetLabel(double betamt) override;
    void SetHandId(std::string_view handid) override;
    void SetWinningAmount(double winamt) override;
    void SetTotalScore(std::string_view totalscore) override;
    void showLimits(double minBet, double maxBet) override;
    void enable(BoardButton button, bool enabled) override;
    bool isInteractable(BoardButton button) const override;
    void blink(BoardBlink blink, bool on) override;
    void slideMenu(bool open) override;
    void lockMenu(bool locked, bool tabs) override;
    void showHistory(bool shown) override;
    void showRules(bool shown) override;
    void showStake(const BetSpot& spot, double total) override;
    void showSpotPayout(const BetSpot& spot, double payout) override;
    void lightSpots(const std::vector<LitSpot>& lit) override;
    void clearLights() override;
    void showStakeTooltip(std::optional<BetSpot> spot, std::string_view text) override;
    void enableSpots(bool enabled) override;
    void startDice(const std::array<int, 3>& faces) override;
    void rollOnShownFaces() override;
    void addHistoryRow(const std::vector<std::string>& row) override;
    void showPastResults(const std::array<std::vector<std::string>, 4>& columns) override;
    void showPayouts(const std::vector<double>& payouts) override;
    AlertBox& messageBox() override { return chrome.alertBox; }
    void showWinScreen(std::string_view text) override;
    void hideWinScreen() override;
    void showLoserScreen(std::string_view text) override;
    void hideLoserScreen() override;
    void play(BoardSound sound) override;
    void stopSound() override;

private:
    TimedRoutine alternate(std::string_view element, Sprite first, Sprite second);
    std::string_view nameOf(BoardButton button) const;
    Button* buttonOf(BoardButton button) const;

    BoardInput* input_ = nullptr;
    std::vector<double> chips_;
    bool rolled_ = false;
    PileState piles_;
    std::vector<BetSpotView*> spots_;
    std::optional<PastResultsStrip> past_;
    Node& winScreen_;
    Node& loserScreen_;
    std::map<BoardBlink, RoutineHandle> blinks_;
};

}  // namespace casino::dice
