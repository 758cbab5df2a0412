/*
 * Reads the "TAKE" reply and keeps the flags of a win that the player has yet to take, starting
 * from what the session says at joining.
 */
#include "shared/table/take_win.h"

#include <utility>

#include "platform/core/numbers.h"
#include "session/money.h"

namespace casino {
namespace {

bool isSet(std::string_view flag) {
    return parseInt(flag) == 1;
}

}  // namespace

std::optional<WinTakeResult> readWinTakeResult(const ParamObject& params) {
    const auto balance = findMoney(params, "realchips");
    const auto win = findMoney(params, "winamt");
    const auto stake = findMoney(params, "betamt");
    // A missing stake counts as 0, but one that is there and unreadable voids the whole reply.
    if (!balance || !win || (params.contains("betamt") && !stake)) return std::nullopt;
    return WinTakeResult{.balance = *balance,
                         .win = *win,
                         .betsSent = isSet(params.findString("betssent").value_or("")),
                         .stake = stake.value_or(0),
                         .bonus = params.findInt("bonus").value_or(0),
                         .result = params.findString("lastresult").value_or(""),
                         .handId = std::to_string(params.findLong("handid").value_or(0))};
}

// `fromEarlierVisit_` copies `waits_`, which must therefore stay declared before it.
TakeWin::TakeWin(const RoomSession& session)
    : waits_(isSet(session.winTaken())), fromEarlierVisit_(waits_), isBetSent_(isSet(session.betSent())) {}

bool TakeWin::receive(const WinTakeResult& take) {
    isBetSent_ = take.betsSent;
    // Reading the flag spends it: after a join with a win waiting, the first reply gives true and
    // later ones false.
    return std::exchange(fromEarlierVisit_, false);
}

}  // namespace casino
