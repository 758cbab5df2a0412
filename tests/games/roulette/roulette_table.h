// A player seated at one of the roulette tables, in the real app.
#pragma once

#include "drive/seated_player.h"

namespace casino::roulette {

class RouletteTable : public SeatedPlayer {
public:
    using SeatedPlayer::SeatedPlayer;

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

private:
    int handid_ = 100;
};

}  // namespace casino::roulette
