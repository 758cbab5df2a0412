#include "games/number_wheels/rules/refusals.h"

#include <array>

namespace casino::number_wheels {
namespace {

using enum Reason;

constexpr std::string_view kDoublePassesMaximum = "Double Bet Can't be done, due to Max Bet Limit ";
constexpr std::string_view kClickRebet = "Please click on Rebet button";

constexpr RefusalText kFamilyTexts[] = {
    {RoundRunning, Action::Place, "Please Wait!"},
    {RoundRunning, Action::Remove, "Please Wait!"},
    {RoundRunning, Action::Spin, ""},
    {RoundRunning, Action::Rebet, ""},
    {RoundRunning, {}, "Please Wait"},
    {TopUpWaits, {}, "Please Accept Refresh Amount"},
    {BettingClosed, {}, "No More Play Please"},
    {RebetWaiting, {}, kClickRebet},
    {RebetOffered, {}, kClickRebet},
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
    {ShortOfBalance, Action::Place, "Insufficient balance to play"},
    {ShortOfBalance, {}, "Insufficient balance to Double"},
    {PassesTableMaximum, Action::GroupBet, "Odd/Even Bet Can't be done, due to Max Bet Limit "},
    {PassesTableMaximum, {}, kDoublePassesMaximum},
    {ReachesTableMaximum, {}, kDoublePassesMaximum},
    {PassesSpotMaximum, {}, "Max Bet limit would be exceeded for one or more bets"},
    {BelowMinimumTotal, {}, "Minimum bet amount is: {}"},
};

std::vector<Reason> orderOfChecks(Action action) {
    switch (action) {
        case Action::Click:
        case Action::RightClick:
        case Action::Place:
        case Action::GroupBet:
            return {RoundRunning, TopUpWaits, BettingClosed, RebetWaiting, NoChip, Confirmed, AutoPlayWaits};
        case Action::Remove:
        case Action::Double: return {RoundRunning, AutoPlayWaits, TopUpWaits, BettingClosed, RebetWaiting, Confirmed};
        case Action::Clear: return {TopUpWaits, BettingClosed, RebetWaiting, Confirmed};
        case Action::Rebet: return {TopUpWaits, BettingClosed, RoundRunning};
        case Action::Spin: return {TopUpWaits, RebetWaiting, RoundRunning};
        case Action::OpenWindow: return {TopUpWaits};
    }
    return {};
}

}  // namespace

std::optional<Reason> firstObstacle(Action action, const TableStatus& status, const SeatFacts& seat) {
    return firstReasonHolding(orderOfChecks(action), status, seat);
}

std::string refusalText(std::span<const RefusalText> roomTexts, Action action, Refusal refusal) {
    const std::array<std::span<const RefusalText>, 2> tables{roomTexts, kFamilyTexts};
    return wordRefusal(tables, action, refusal).value_or("");
}

}  // namespace casino::number_wheels
