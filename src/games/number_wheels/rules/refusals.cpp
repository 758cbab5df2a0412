#include "games/number_wheels/rules/refusals.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/numbers.h"

namespace casino::number_wheels {
namespace {

using enum Reason;

constexpr RefusalText kFamilyTexts[] = {
    {RoundRunning, Action::Place, "Please Wait!"},
    {RoundRunning, Action::Remove, "Please Wait!"},
    {RoundRunning, Action::Spin, ""},
    {RoundRunning, Action::Rebet, ""},
    {RoundRunning, {}, "Please Wait"},
    {TopUpPending, {}, "Please Accept Refresh Amount"},
    {BettingClosed, {}, "No More Play Please"},
    {RebetWaiting, {}, "Please click on Rebet button"},
    {NoChip, {}, "Please select a Chip before placing bets!"},
    {Confirmed, Action::Remove, "Bet are confirmed, cant cancel now !"},
    {Confirmed, {}, "Bets already placed"},
    {TableFull, {}, "Total Max Bet Limit Reached!"},
    {ChipAboveBalance, {}, "Insufficient Balance To Place Bet"},
    {BelowSpotMinimum, {}, "Minimum play amount is {} Board Bet position"},
    {AboveSpotMaximum, {}, "Maximum play amount is {} Board Bet position"},
    {NewBetPassesTableMaximum, {}, "Will Reach Max Total Bet Limit With This Chip, So Please Choose Another Chip"},
    {RaisePassesTableMaximum, {}, "Will Reach Total Max Bet Limit With This Chip, So Try With Another Chip!"},
    {RaisePassesSpotMaximum, {}, "Will Reach Max Bet Limit With This Chip, So Try With Another Chip!"},
    {ShortOfRebet, {}, "Insufficient Balance"},
    {ShortOfBalance, Action::Rebet, "Insufficient Balance"},
    {ShortOfBalance, {}, "Insufficient balance to Double"},
    {PassesTableMaximum, Action::OddEven, "Odd/Even Bet Can't be done, due to Max Bet Limit "},
    {PassesTableMaximum, {}, "Double Bet Can't be done, due to Max Bet Limit "},
    {PassesSpotMaximum, {}, "Max Bet limit would be exceeded for one or more bets"},
    {BelowMinimumTotal, {}, "Minimum bet amount is: {}"},
};

std::vector<Reason> orderOfChecks(Action action) {
    switch (action) {
        case Action::Place:
        case Action::OddEven:
            return {RoundRunning, TopUpPending, BettingClosed, RebetWaiting, NoChip, Confirmed, AutoSpinning};
        case Action::Remove:
        case Action::Double: return {RoundRunning, AutoSpinning, TopUpPending, BettingClosed, RebetWaiting, Confirmed};
        case Action::Clear: return {TopUpPending, BettingClosed, RebetWaiting, Confirmed};
        case Action::Rebet: return {TopUpPending, BettingClosed, RoundRunning};
        case Action::Spin: return {TopUpPending, RebetWaiting, RoundRunning};
        case Action::OpenWindow: return {TopUpPending};
    }
    return {};
}

bool holds(Reason reason, const Obstacles& obstacles) {
    switch (reason) {
        case RoundRunning: return obstacles.roundRunning;
        case AutoSpinning: return obstacles.autoSpinning;
        case TopUpPending: return obstacles.topUpPending;
        case BettingClosed: return obstacles.bettingClosed;
        case RebetWaiting: return obstacles.rebetWaiting;
        case NoChip: return obstacles.noChip;
        case Confirmed: return obstacles.confirmed;
        default: return false;
    }
}

std::optional<std::string_view> lookUp(std::span<const RefusalText> texts, Action action, Reason reason) {
    const auto line = std::ranges::find_if(texts, [&](const RefusalText& text) {
        return text.reason == reason && text.action.value_or(action) == action;
    });
    if (line == texts.end()) return std::nullopt;
    return line->text;
}

}  // namespace

bool isChipLimit(Reason reason) {
    return reason >= TableFull && reason <= RaisePassesSpotMaximum;
}

std::optional<Reason> firstObstacle(Action action, const Obstacles& obstacles) {
    for (const Reason reason : orderOfChecks(action)) {
        if (holds(reason, obstacles)) return reason;
    }
    return std::nullopt;
}

std::string refusalText(std::span<const RefusalText> roomTexts, Action action, Refusal refusal) {
    auto text = lookUp(roomTexts, action, refusal.reason);
    if (!text) text = lookUp(kFamilyTexts, action, refusal.reason);
    return fmt::format(fmt::runtime(text.value_or("")), formatPlain(refusal.limit));
}

}  // namespace casino::number_wheels
