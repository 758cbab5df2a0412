// Why a table says no to the player, as codes. A game's rules give the codes; a room's table of checks puts them in its
// own order and words them (`Gate`, `RefusalText`); the table's alerts show them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace casino {

/// What the player asks of a table.
enum class Action {
    Click,       ///< on a spot, before anything else
    RightClick,  ///< the same with the other button
    Place,       ///< once a chip is about to go down
    Remove,      ///< once a stake is about to come off
    GroupBet,    ///< a chip on each spot of a group, such as all odd numbers
    Double,
    Clear,
    Rebet,
    Spin,
    OpenWindow,
};

enum class Reason {
    // The state of the round.
    RoundRunning,  ///< from the send, or the start of the spin, to the settlement
    AutoPlayWaits,
    ClicksNotYetAllowed,
    TopUpWaits,
    BettingClosed,
    RebetOffered,  ///< the last round's stakes can be played again
    RebetWaiting,  ///< nothing but a rebet will do
    NoChip,
    Confirmed,  ///< the stakes are confirmed, or sent ahead of the result
    // The limits of one chip.
    Exposure,  ///< the part of all stakes that falls on one result
    TableFull,
    SpotsTaken,  ///< a new spot, where stakes already lie on as many spots as the table takes
    ChipAboveBalance,
    BelowSpotMinimum,
    AboveSpotMaximum,
    CutToSpotMaximum,  ///< the only one with which the chip still goes down
    SpotFull,          ///< a raise onto a spot that already holds its maximum
    NewBetPassesTableMaximum,
    RaisePassesTableMaximum,
    RaisePassesSpotMaximum,
    // The limits of an action on all stakes.
    ShortOfBalance,
    ShortOfRebet,  ///< too little for the last stakes, but enough for a chip
    ShortOfRaise,  ///< what would be left could not pay a raise that the round may ask for, such as a war's
    PassesExposure,
    ReachesTableMaximum,
    PassesTableMaximum,
    PassesSpotMaximum,
    BelowMinimumTotal,
};

struct Refusal {
    Reason reason;
    double limit = 0;  ///< the amount that the text names, if it names one

    bool operator==(const Refusal&) const = default;
};

/// Every check that failed, in order: some rooms show the first and some the last. Empty when all went well.
using Refusals = std::vector<Refusal>;

/// The next chip on a spot takes these messages away.
bool isChipLimit(Reason reason);

/// How a message of the table behaves once shown.
enum class AlertKind {
    Prompt,     ///< hides after the room's time
    ChipLimit,  ///< as Prompt, but the next chip on a spot takes it away
    Network,    ///< ends at the login screen
    Leave,      ///< ends in the lobby
};

/// One check of a room's list for an action: where `reason` holds, the action stops with this text, or silently
/// when there is none.
struct Gate {
    Reason reason;
    std::string_view text;
    AlertKind kind = AlertKind::Prompt;
};

/// The first gate that holds answers.
using Gates = std::vector<Gate>;

/// One line of a room's wording. "{}" stands for the limit, and an empty text refuses silently.
struct RefusalText {
    Reason reason;
    std::optional<Action> action;  ///< none: whatever the action
    std::string_view text;
};

/// The first of the tables that words the refusal, or else nothing.
std::optional<std::string> wordRefusal(std::span<const std::span<const RefusalText>> tables, Action action,
                                       Refusal refusal);

// The limits that a chip and a double keep to.

struct StakeLimits {
    double spotMinimum = 0;
    double spotMaximum = 0;
    double tableMaximum = 0;
    double tableMinimum = 0;  ///< of a round that has stakes
};

/// Where the families' tables differ on a chip.
struct ChipRules {
    /// The four checks of a chip, in the order that the table looks at them: `TableFull`, `ChipAboveBalance`,
    /// `BelowSpotMinimum` (or `ChipAboveBalance` where the minimum is beyond the balance) and `AboveSpotMaximum`
    /// (the spot is full).
    std::vector<Reason> order;
    bool cutsToBalance = false;         ///< a chip above the balance is cut to it before the checks, or else is refused
    bool cutsToSpotMaximum = false;     ///< a chip above a spot's maximum goes down cut to it, or else is refused
    bool raiseCountsSpotTwice = false;  ///< against the table's maximum, a raise counts its spot's stake twice
    bool spotMaximumFirst = false;      ///< a raise is held to its spot's maximum before the table's
};

/// What a chip comes to: the amount that may go down, and every check that failed, in the rules' order.
struct ChipVerdict {
    double staked = 0;
    Refusals refusals;
};

/// The four checks of the rules' order alone: every one that the chip fails. `onSpot`: the spot's stake so far;
/// `total`: all stakes on the table.
Refusals chipChecks(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                    const ChipRules& rules);

/// The four checks, then the cuts and the maximums that a chip that passed them runs into.
ChipVerdict checkChip(double onSpot, double chip, double total, double balance, const StakeLimits& limits,
                      const ChipRules& rules);

/// A chip that passed its checks and then finds less balance than itself (the last round's stakes were paid for again
/// in between): it goes down as the rest of the balance where that leaves the spot above its minimum, and is refused
/// with `ShortOfBalance` otherwise. A chip within the balance goes down whole.
ChipVerdict cutToBalance(double onSpot, double chip, double balance, double spotMinimum);

/// What a server holds a round's stakes to, all that was sent for it together: `spotTotals` has the sum on each spot.
/// Every spot within `BelowSpotMinimum` and `PassesSpotMaximum`, then the whole within `PassesTableMaximum` and
/// `BelowMinimumTotal`; every limit passed, each with its amount. A table whose chips passed `checkChip` passes these.
Refusals roundChecks(std::span<const double> spotTotals, const StakeLimits& limits);

/// Whether a double of every stake runs into `reason`, one of `ShortOfBalance`, `ReachesTableMaximum`,
/// `PassesTableMaximum` and `PassesSpotMaximum`. `largest` is the largest single stake.
bool doubleRunsInto(Reason reason, double total, double largest, double balance, const StakeLimits& limits);

}  // namespace casino
