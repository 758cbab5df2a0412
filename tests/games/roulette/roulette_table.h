// A player seated at one of the roulette tables, in the real app.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "drive/driver.h"
#include "platform/core/numbers.h"
#include "shared/table/game_room.h"

namespace casino::roulette {

/// "<bettype>/<betpos>:<amount>" for each record of one "MD".
using Bets = std::vector<std::string>;

class RouletteTable : public Driver {
public:
    /// Against the house, with 10000 chips.
    explicit RouletteTable(const std::string& room, DriverOptions options = {}) : Driver(std::move(options)) {
        login();
        join(room);
        sent();
    }

    /// Against a server that says only what the test pushes. `state` adds to the "LR", whose balance is 1000.
    static RouletteTable scripted(const std::string& room, const ParamObject& state = {}) { return {room, state, 0}; }

    /// Picks the chip and clicks each spot, given as "<bettype>/<betpos>".
    void bet(int chip, std::initializer_list<std::string_view> spots) {
        click("chips/" + std::to_string(chip));
        for (std::string_view spot : spots) click("spots/" + std::string(spot));
    }

    /// Every "MD" since the last call.
    std::vector<Bets> sentBets() {
        std::vector<Bets> messages;
        for (const ParamObject& params : sent("MD")) {
            Bets& bets = messages.emplace_back();
            for (const ParamValue& value : params.getArray("MDOS")) {
                const ParamObject& record = value.object();
                bets.push_back(std::to_string(record.getInt("bettype")) + "/" + record.getString("betpos") + ":" +
                               formatPlain(record.getDouble("betamount")));
            }
        }
        return messages;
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

    void pushTopUp(double amount, double balance) {
        push("refreshChips", {{"realchips", balance}, {"refreshAmount", amount}});
    }

    /// Sets the clock of a tick-timed room.
    void pushTime(int second) { push("TIME", {{"game_name", scene()}, {"timer", second}}); }

    /// Runs until the round that is under way has been settled and drawn.
    void awaitStop() {
        EXPECT_TRUE(waitUntil([this] { return !audit().awaitsResult; }, 90));
        wait(0.1);
    }

    TableAudit audit() {
        const auto* room = engine().root().findComponent<GameRoom>();
        if (!room) throw DriveError("no room is loaded, but " + scene());
        return room->audit();
    }

    std::string balance() { return text("balanceLabel"); }
    std::string alert() { return text("AlertMsg"); }
    bool says(std::string_view label) { return std::ranges::count(texts(), label) > 0; }

private:
    RouletteTable(const std::string& room, const ParamObject& state, int) : Driver({.server = "silent"}) {
        login();
        join(room);
        ParamObject joined{{"realchips", 1000.0}, {"resultToCome", "0"}, {"timer", 1}, {"pastresults", "1`2`3"}};
        for (const ParamEntry& entry : state.entries()) joined.put(entry.key, entry.value);
        push("LR", joined);
    }

    int handid_ = 100;
};

}  // namespace casino::roulette
