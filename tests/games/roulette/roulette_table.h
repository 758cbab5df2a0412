// A player seated at one of the roulette tables, in the real app.
#pragma once

#include <algorithm>

#include "drive/seated_player.h"
#include "games/roulette/round/timed_roulette.h"

namespace casino::roulette {

class RouletteTable : public SeatedPlayer {
public:
    /// Against the house.
    explicit RouletteTable(const std::string& room, DriverOptions options = {})
        : SeatedPlayer(room, std::move(options)) {}

    /// Against a server that says only what the test pushes, and answers each "GET_TIME" while `answersTime`.
    RouletteTable(const std::string& room, ParamObject usual, const ParamObject& state)
        : SeatedPlayer(room, std::move(usual), state) {
        if (std::ranges::any_of(wiretap().sent, isTimeAsk)) answerTime();
        wiretap().onSend = [this](const ParamObject& message) {
            if (isTimeAsk(message)) answerTime();
        };
    }
    RouletteTable(const RouletteTable&) = delete;
    RouletteTable& operator=(const RouletteTable&) = delete;
    ~RouletteTable() { wiretap().onSend = {}; }

    /// Against a server that says only what the test pushes. `state` adds to the "LR", whose balance is 1000.
    static RouletteTable scripted(const std::string& room, const ParamObject& state = {}) {
        return {room, {{"resultToCome", "0"}, {"timer", 1}, {"pastresults", "1`2`3"}}, state};
    }

    /// The parameters of a good "MR", with the pocket under both of its keys and a new hand id.
    ParamObject result(int pocket, double win, double balance) {
        return {{"comment", "0"},
                {"wheelresult", std::to_string(pocket)},
                {"result", std::to_string(pocket)},
                {"winamount", formatPlain(win)},
                {"realchips", formatPlain(balance)},
                {"handid", std::to_string(++handid_)}};
    }

    /// Sets the clock of a tick-timed room.
    void pushTime(int second) { push("TIME", {{"game_name", scene()}, {"timer", second}}); }

    /// A scripted server answers "GET_TIME" at once with the second that the table counts, as a sound one would; a
    /// test of a lost "TIME" turns this off.
    bool answersTime = true;

private:
    static bool isTimeAsk(const ParamObject& message) { return message.findString("cmd") == "GET_TIME"; }

    /// At once, ahead of anything that the test pushes after the ask.
    void answerTime() {
        if (!answersTime) return;
        const auto* room = engine().root().findComponent<TimedRoulette>();
        if (!room || room->hasExited()) return;
        const ParamObject time{{"game_name", scene()}, {"timer", room->cycleSecond()}};
        wiretap().push({{"type", "response"}, {"cmd", "TIME"}, {"params", time}});
    }

    int handid_ = 100;
};

}  // namespace casino::roulette
