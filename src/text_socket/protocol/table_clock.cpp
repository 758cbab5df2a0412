/*
 * Counts a table's rounds as a time value to which the caller's seconds are added. `enter` sets
 * the value from the server's timer, and the setters carry it on into new rounds through `wrap`
 * and `wrapOrBegin`.
 */
#include "text_socket/protocol/table_clock.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/text.h"

namespace casino::text_socket {
namespace {

struct TimerGame {
    std::string_view name;
    int gametime;
};

constexpr std::array kTimerGames{TimerGame{"RealRouletteTimer", 60}, TimerGame{"zivra36minitimer", 40}};
constexpr int kEffectsTime = 9;

bool isTimed(std::string_view room) {
    return std::ranges::any_of(kTimerGames,
                               [room](const TimerGame& game) { return toLower(game.name) == toLower(room); });
}

/// The server's number may be any int.
int saturatingDifference(int from, int amount) {
    using Limits = std::numeric_limits<int>;
    // Subtracting in 64 bits keeps 60 minus the lowest int from overflowing before the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} - amount, Limits::min(), Limits::max()));
}

}  // namespace

bool TableClock::enter(std::string_view room, std::optional<int> timer) {
    if (timer) {
        const auto game = std::ranges::find(kTimerGames, room, &TimerGame::name);
        if (game != kTimerGames.end()) gametime_ = game->gametime;
        effectstime_ = kEffectsTime;
        timeValue_ = saturatingDifference(gametime_, *timer);
        st.restart();
    }
    if (!isTimed(room)) return true;
    // For a game time of 60 the limit is 60 + 9 = 69: a timer of 69 gets in, 70 does not. With no
    // timer ever taken, -1 + 0 is below 0 and a timed room is refused.
    if (gametime_ + effectstime_ < timer.value_or(0)) return false;
    totflag = false;
    return true;
}

void TableClock::wrap(int v, int period) {
    const std::int64_t second = std::int64_t{v} + timeValue_;
    // The seconds past the end carry over: a time value of 45 and 30 more make 75, so with a
    // period of 74 the new round starts at 1.
    if (second >= period) startRoundAt(static_cast<int>(second % period));
}

void TableClock::wrapOrBegin(int v, int period) {
    // A time value of -5 starts a round when `v` is exactly 5; any other sum is left to `wrap`.
    timeValue_ < 0 && std::int64_t{v} + timeValue_ == 0 ? startRoundAt(0) : wrap(v, period);
}

void TableClock::startRoundAt(int second) {
    timeValue_ = second;
    st.restart();
    totflag = false;
}

}  // namespace casino::text_socket
