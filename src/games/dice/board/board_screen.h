// What the board tells its screen, and what the screen tells the board. The board decides; the screen shows what it
// is told and reports the player's hand and the dice. One view implements `BoardScreen` for every board room; a test
// implements it with a recording fake.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/dice/board/bet_region.h"
#include "platform/core/numbers.h"
#include "shared/table/alert_box.h"
#include "shared/ui/amount_text.h"

namespace casino::dice {

/// The buttons the board switches, after the game's element names ("Btn_PlayGame" is `Play`). The menu's three tabs
/// are `History`, `Rules` and `Leave`: neither game switches them one by one (the locks come with `lockMenu`), so the
/// board never does.
enum class BoardButton { Refresh, Play, Rebet, Clear, Double, Undo, Redo, Leave, Rules, History };

/// The blinking buttons: each alternates its two pictures every 0.4 s ("Refresh_Green"/"Refresh_Red",
/// "rebet1"/"rebet2", "double"/"double_mo", "Roll1"/"Roll2") until stopped.
enum class BoardBlink { Refresh, Rebet, Double, Replay };

enum class BoardSound { Click, Spin, Win, TryAgain };

/// A spot lit by the result: green where the player staked (or where the game says it won), yellow where not.
enum class SpotLight { Green, Yellow };

struct LitSpot {
    BetSpot spot;
    SpotLight light = SpotLight::Green;

    bool operator==(const LitSpot&) const = default;
};

class BoardInput;

/// Amounts and texts are given as the board means them; the screen only lays them out. A label given -1 is emptied.
class BoardScreen {
public:
    virtual ~BoardScreen() = default;

    /// Where the screen reports the player's hand and the dice; the controller binds itself once.
    virtual void bind(BoardInput& input) = 0;
    /// The chip buttons' values, as the rack shows them (there is a 10).
    virtual std::vector<double> chipValues() const = 0;

    // Labels.
    virtual void setPlayerName(std::string_view name) = 0;
    /// Already written: "F2" with a fraction, plain without.
    virtual void SetBalanceText(std::string_view text) = 0;
    virtual void SetTotalBetLabel(double betamt) = 0;
    /// "-----" for a round without a hand.
    virtual void SetHandId(std::string_view handid) = 0;
    virtual void SetWinningAmount(double winamt) = 0;
    /// The dice's sum; empty clears it. Only a board whose rules show a score calls it.
    virtual void SetTotalScore(std::string_view totalscore) = 0;
    /// The table's limits, as "Min Play: " and "Max Play: " write them (a screen without those labels ignores it).
    virtual void showLimits(double minBet, double maxBet) = 0;

    // Buttons and blinks.
    virtual void enable(BoardButton button, bool enabled) = 0;
    /// What `IsRefreshButtonEnabled`, `IsDoubleButtonEnabled` and `IsClearButtonEnabled` answer: the button's own
    /// interactable state, which a hidden button keeps.
    virtual bool isInteractable(BoardButton button) const = 0;
    virtual void blink(BoardBlink blink, bool on) = 0;

    // The menu and its windows.
    /// Slides the three tabs out (`open`) or in; the click blocker shows for 0.55 s either way.
    virtual void slideMenu(bool open) = 0;
    /// The menu button greyed and locked; with `tabs`, the history, rules and leave tabs locked too.
    virtual void lockMenu(bool locked, bool tabs) = 0;
    virtual void showHistory(bool shown) = 0;
    virtual void showRules(bool shown) = 0;

    // Spots.
    /// The spot's stake as a pile, or as one chip that shows the total, as the board's rules say (the screen counts
    /// each spot's changes for `singleChipTurnsPilesOn`); 0 empties it.
    virtual void showStake(const BetSpot& spot, double total) = 0;
    /// "PAY x" and the payout on the spot, where the spot has a label.
    virtual void showSpotPayout(const BetSpot& spot, double payout) = 0;
    virtual void lightSpots(const std::vector<LitSpot>& lit) = 0;
    /// Every lit spot back to its look.
    virtual void clearLights() = 0;
    /// The stake tooltip over a spot, in plain decimal form; none hides it.
    virtual void showStakeTooltip(std::optional<BetSpot> spot, std::string_view text) = 0;
    /// Every spot takes clicks, or none (`EnableBetRegions`).
    virtual void enableSpots(bool enabled) = 0;

    // The dice and the result.
    /// The three dice tumble for 2 s and rest on these faces (anything outside 1 to 6 rests blank); each reports
    /// through `BoardInput::diceRested` when it rests.
    virtual void startDice(const std::array<int, 3>& faces) = 0;
    /// As `startDice`, but each die rests on the face it shows now: a roll whose faces could not be read.
    virtual void rollOnShownFaces() = 0;
    /// One row of the history window: each item appended to its column, then a line break.
    virtual void addHistoryRow(const std::vector<std::string>& row) = 0;
    /// The past-result columns (die 1, die 2, die 3, total), each oldest first.
    virtual void showPastResults(const std::array<std::vector<std::string>, 4>& columns) = 0;
    /// The rules window's payout labels, in the game's order (the window writes each x 10, "F2").
    virtual void showPayouts(const std::vector<double>& payouts) = 0;

    // The messages: the table's alerts (`TableAlerts` decides which and how long), and the win and loser screens.
    virtual AlertBox& messageBox() = 0;
    virtual void showWinScreen(std::string_view text) = 0;
    virtual void hideWinScreen() = 0;
    /// The text is not shown: the screen says the round was lost in its own way.
    virtual void showLoserScreen(std::string_view text) = 0;
    virtual void hideLoserScreen() = 0;

    // Sound.
    /// `Spin` loops until `stopSound` or the next sound.
    virtual void play(BoardSound sound) = 0;
    virtual void stopSound() = 0;
};

/// The player's hand and the dice, as the screen reports them.
class BoardInput {
public:
    virtual ~BoardInput() = default;

    /// A press of the spot's button; `held` after a touch of 0.5 s or more, which removes.
    virtual void spotClicked(const BetSpot& spot, bool held) = 0;
    virtual void spotRightClicked(const BetSpot& spot) = 0;
    /// The pointer over a spot, or off every spot.
    virtual void spotHovered(std::optional<BetSpot> spot) = 0;
    virtual void chipPicked(double value) = 0;
    /// A screen element by its name ("Btn_PlayGame", "Btn_Undo", ...).
    virtual void OnButtonClicked(std::string_view name) = 0;
    virtual void menuPressed() = 0;
    virtual void historyPressed() = 0;
    virtual void rulesPressed() = 0;
    virtual void leavePressed() = 0;
    /// The history or rules window's close button.
    virtual void windowClosed() = 0;
    /// One die has come to rest (`CheckOnStopRotation`).
    virtual void diceRested() = 0;
};

}  // namespace casino::dice
