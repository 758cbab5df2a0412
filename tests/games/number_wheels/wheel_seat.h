// A player seated at one of the number wheels, in the real app.
#pragma once

#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/number_wheels/scene/table_view.h"

namespace casino::number_wheels {

using Messages = std::vector<Bets>;
using Rows = std::vector<std::vector<std::string>>;

class WheelSeat : public SeatedPlayer {
public:
    using SeatedPlayer::SeatedPlayer;

    /// Against a server that says only what the test pushes. `state` adds to the "LR", whose balance is 1000.
    static WheelSeat scripted(const std::string& room, const ParamObject& state = {}) {
        return {room, {{"resultToCome", "1"}, {"timer", 2}, {"pastresults", "7-2`x`3-0"}}, state};
    }

    /// Pushes a good "MR" with a new hand id and the result under the room's own key, but for `changes`.
    void pushResult(int result, double win, double balance, const ParamObject& changes = {}) {
        const char* key = scene() == "CardRouletteTimer" ? "result"
                          : scene().ends_with("Timer")   ? "wheelresult"
                                                         : "innerwheelresult";
        ParamObject params{
            {"comment", "0"}, {"handid", std::to_string(++handid_)}, {key, std::to_string(result)},
            {"bonus", "0"},   {"winamount", formatPlain(win)},       {"realchips", formatPlain(balance)}};
        for (const ParamEntry& entry : changes.entries()) params.put(entry.key, entry.value);
        push("MR", params);
    }

    /// Runs until that text is the alert, and the table has been redrawn.
    bool awaitAlert(std::string_view message, double seconds = 60) {
        const bool came = waitUntil([&] { return alert() == message; }, seconds);
        step();
        return came;
    }

    /// Runs until the client sends `cmd`, and leaves it among the sent.
    bool awaitCommand(std::string_view cmd, double seconds = 60) {
        const auto isIt = [&](const ParamObject& message) { return message.findString("cmd") == cmd; };
        return waitUntil([&] { return std::ranges::any_of(wiretap().sent, isIt); }, seconds);
    }

    /// How often a chip has sounded.
    std::ptrdiff_t chipSounds() {
        return std::ranges::count_if(device().audio.played,
                                     [](const std::string& clip) { return clip.starts_with("chip"); });
    }

    bool isLit(std::string_view button) { return shows(button) && find(button)->component<Button>()->interactable(); }

    void useMenu(std::string_view tab) {
        click("menuButton");
        wait(1.1);
        click(tab);
    }

    WheelTableView& view() { return *engine().root().findComponent<WheelTableView>(); }
    GameRoom& room() { return *engine().root().findComponent<GameRoom>(); }
    /// Game seconds until the replies that the room awaits are overdue; none awaited fails.
    double secondsToDeadline() {
        const auto due = room().deadline();
        EXPECT_TRUE(due.has_value()) << "no reply is awaited";
        return due.value_or(0) - engine().clock().gameTime;
    }
    Rows history() { return view().chrome.history.rows(); }

private:
    int handid_ = 100;
};

}  // namespace casino::number_wheels
