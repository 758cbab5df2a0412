/*
 * Looks up and resets the records of a mini flush table. Players lie in a vector of key and
 * record, searched from the front, so the first match wins. The lookups return pointers into that
 * vector, which adding or clearing players can leave dangling. The resets build on each other:
 * `reset` calls `resetExceptSelf`, which calls `resetPlayerDetails`.
 */
#include "games/cards/mini_flush/beans.h"

#include <algorithm>
#include <array>

#include "platform/core/text.h"

namespace casino::cards::mini_flush {

// Only the names are carried over to a fresh player, so a field added later is reset without a
// change here. `playChips` goes back to 100, not 0.
void Player::reset() {
    Player fresh;
    fresh.name = std::move(name);
    fresh.displayName = std::move(displayName);
    *this = std::move(fresh);
}

std::string playerKey(std::string_view name) {
    return toLower(trim(name));
}

MiniFlushPlayer* PokerTable::getPlayerInstanceByName(std::string_view name) {
    const std::string key = playerKey(name);
    // This compares the record's `name`, not its key. A name stored with capitals or outer spaces
    // is therefore not found here, though `recordOf` can find it by key.
    const auto found = std::ranges::find(playerDetails, key, [](const auto& entry) { return entry.second.name; });
    return found == playerDetails.end() ? nullptr : &found->second;
}

MiniFlushPlayer* PokerTable::recordOf(std::string_view key) {
    const auto found = std::ranges::find(playerDetails, key, [](const auto& entry) { return entry.first; });
    return found == playerDetails.end() ? nullptr : &found->second;
}

MiniFlushTable::MiniFlushTable() {
    // Copied once, so a later change of `baseTime` does not reach this table. With `baseTime` 0,
    // `TotalTime` gives 15.
    clockTime = baseTime;
    animationTime = 15;
}

std::string MiniFlushTable::getPlayerNameByPosition(int pos) const {
    // A `pos` of -1 finds the first player without a seat, not "".
    const auto found = std::ranges::find(playerDetails, pos, [](const auto& entry) { return entry.second.position; });
    return found == playerDetails.end() ? "" : found->second.name;
}

void MiniFlushTable::reset() {
    // Saved first, because `resetExceptSelf` sets it to -1.
    const int dealer = dealerPositon;  // Only the variant that keeps the own seat forgets the dealer's.
    resetExceptSelf();
    selfPosition = -1;
    dealerPositon = dealer;
}

// `tableid`, the stakes and the clock times keep their values.
void MiniFlushTable::resetExceptSelf() {
    resetPlayerDetails();
    totalBet = 0;
    potValue = 0;
    activePlayer.clear();
    gameStarted = false;
    timerBased = false;
    timerTick = -1;
    tabledId = "NONE";
    firstRoundDone = false;
    wintype = -1;
    handId = "--";
    tablesList.clear();
    dealerPositon = -1;
}

void MiniFlushTable::resetPlayerDetails() {
    playerDetails.clear();
    playersList.clear();
}

namespace MiniFlushActionConstants {
std::string_view getAction(int value) {
    static constexpr std::array<std::string_view, 6> kNames{"NONE", "BLIND", "CALL", "PACK", "SLIDESHOW", "SHOW"};
    // The range test guards the array index: code 2 gives "CALL", while 6 or -1 gives "NONE". A
    // new code needs a name in the array too.
    return value >= PLAY && value <= CLEAR ? kNames[value] : kNames[NONE];
}
}  // namespace MiniFlushActionConstants

}  // namespace casino::cards::mini_flush
