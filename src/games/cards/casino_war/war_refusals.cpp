/*
 * Turns a refusal code and the action that met it into the alert the player sees. The wording
 * comes from rows matched by `wordRefusal`, while title and display time come from a separate
 * switch on the reason, so a change to a refusal may need both places. `CasinoWarTable::refuse`
 * shows whatever comes back and stays quiet on nothing.
 */
#include "games/cards/casino_war/war_refusals.h"

#include <array>
#include <span>

namespace casino::cards::casino_war {
namespace {

using enum Reason;

constexpr std::string_view kInsufficientBalance = "Insufficient Balance!";
constexpr std::string_view kNotEnoughBalance = "You dont have Enough Balance";
constexpr std::string_view kMaxTie = "Max Tie Bet Value is 1000";
constexpr std::string_view kWillReachMaximum = "You will reach max bet value";

// `ChipAboveBalance` also words a war that the balance cannot cover: `WarPressed` passes it with
// `Action::Place`, so its text must suit both.
constexpr RefusalText kTexts[] = {
    {RebetWaiting, {}, "Please Click on Rebet Button!"},
    {NoChip, {}, "Select a chip first!"},
    {ClicksNotYetAllowed, {}, "Place bet first before tie Bet"},
    {ChipAboveBalance, {}, kNotEnoughBalance},
    {AboveSpotMaximum, {}, kMaxTie},
    {RaisePassesSpotMaximum, {}, kMaxTie},
    {RaisePassesTableMaximum, Action::Double, "You will reached max bet value on next Double"},
    {NewBetPassesTableMaximum, {}, kWillReachMaximum},
    {RaisePassesTableMaximum, {}, kWillReachMaximum},
    {ShortOfRaise, {}, "You need to Have twice the Play Amount incase you get cards to go for war!"},
    // The balance left by a chip is below it: the chip's own checks have said what there is to say.
    {ShortOfBalance, Action::Place, ""},
    {ShortOfBalance, Action::Double, kNotEnoughBalance},
    {ShortOfBalance, Action::Rebet, "You dont have balance to rebet previous total chips, Please Update chips!"},
};

// Only for `Action::Place`, so Double keeps its own wording. With a table maximum of 10000, a
// covered chip of 100 on a play of 9950 "will reach" the maximum; on a play of 10000 it "has
// reached" it.
constexpr RefusalText kAtPlayMaximumTexts[] = {
    {NewBetPassesTableMaximum, Action::Place, "You have reached max bet value"},
    {RaisePassesTableMaximum, Action::Place, "You have reached max bet value"},
};

/// The title that a message stands under, and how long it stays.
WarAlert lookOf(Action action, Reason reason) {
    switch (reason) {
        case RebetWaiting: return {"Alert", {}, 1.2};
        case NoChip: return {"SelectChips", {}, 1};
        case ClicksNotYetAllowed: return {"PlaceBet", {}, 1};
        case ChipAboveBalance: return {kInsufficientBalance, {}, 2};
        case ShortOfBalance: return {kInsufficientBalance, {}, action == Action::Rebet ? 2.5 : 1.5};
        case ShortOfRaise: return {"Insufficient Funds!", {}, 2};
        // The spot and table maximums share this look, and so would a new reason without a case
        // here.
        default: return {"Max Bet!", {}, 1.5};
    }
}

}  // namespace

std::optional<WarAlert> warAlertOf(Action action, Refusal refusal, bool playAtMaximum) {
    // Below the play maximum the first table is an empty span, which leaves the general rows alone
    // to match.
    const std::array<std::span<const RefusalText>, 2> tables{
        playAtMaximum ? std::span<const RefusalText>(kAtPlayMaximumTexts) : std::span<const RefusalText>(), kTexts};
    auto message = wordRefusal(tables, action, refusal);
    // An empty message means silence just as a missing one does, and must be ruled out before the
    // dereference below.
    if (!message || message->empty()) return std::nullopt;
    WarAlert alert = lookOf(action, refusal.reason);
    alert.message = std::move(*message);
    return alert;
}

}  // namespace casino::cards::casino_war
