// In which order a digit room looks for a reason to refuse the player, and how the family words each reason. The codes
// are the seat's; a room's own lines come before its game's and the family's.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "games/digit_wheels/rules/digit_game.h"
#include "shared/seat/refusals.h"

namespace casino::digit_wheels {

/// Each list is looked at in order, and the first reason that holds stops the action. In `click`, `ShortOfBalance`
/// (a balance of 0 or less) is told and the action goes on.
struct TableChecks {
    std::vector<Reason> click;  ///< a chip, a held touch, a right click or a random set, before anything else
    std::vector<Reason> place;  ///< a chip that is about to change the records
    /// A removal that is about to change the records. The last round's stakes are no reason: until the Rebet button
    /// shows, one of them may come off.
    std::vector<Reason> remove;
    std::vector<Reason> doubling;
    std::vector<Reason> clear;
    std::vector<Reason> rebet;
    std::vector<Reason> spin;
    std::vector<Reason> window;
    /// A press on the random picture beside the random sets, which places nothing: it only tells why the board waits.
    std::vector<Reason> randomImage;
    /// A Rebet that the balance cannot pay for takes the last round's stakes off the table; else they wait there.
    bool shortRebetClears = true;
};

extern const TableChecks kDoubleChanceChecks;
extern const TableChecks kDoubleChanceTimerChecks;
extern const TableChecks kTripleWheelChecks;
extern const TableChecks kTripleWheelTimerChecks;

/// What a press on the random picture tells, for the reason that holds.
std::string_view randomImageText(Reason reason);

/// The room's line for the refusal, else its game's, else the family's; an empty text refuses silently.
std::string refusalText(const DigitGame& game, std::span<const RefusalText> roomTexts, Action action, Refusal refusal);

}  // namespace casino::digit_wheels
